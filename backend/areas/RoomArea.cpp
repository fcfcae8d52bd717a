/*
 * Plays the server side of an endless chain of bingo rounds: clients join, buy cards, send daubs
 * and claim bingos, while scripted calls announce balls, others' bingos and the round's end.
 * Requests arrive through the routes registered at install, daubs arrive over the socket, and what
 * happens in the round is pushed back to the room's sockets. Both sides meet in one Round object,
 * guarded by the state's lock: the scripting methods take it, while the route handlers run with it
 * already held. One-shot switches in the same object make a coming join, purchase or bingo call
 * fail, stall or be refused. Finishing a round moves straight on to the next, for which cards may
 * already have been sold.
 */
#include "backend/areas/RoomArea.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <numeric>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/SlotRoomArea.h"
#include "backend/areas/VideoArea.h"
#include "net/SocketFrame.h"
#include "net/testing/LoopbackWebSocketServer.h"
#include "platform/core/Base64.h"
#include "platform/core/Digest.h"
#include "platform/url/UrlText.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BatchedNotification.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/DaubWebsocketNotification.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::Backend {

namespace {

using Net::Testing::ScriptStep;

constexpr int kCells = 25;
// The middle of the row-by-row layout: row 2, column 2, so 2 * 5 + 2 = 12.
constexpr int kCentre = 12;
constexpr const char* kPackageId = "pack-2";
constexpr int kPackageCards = 2;
// The price at multiplier 1; the purchase handler multiplies it.
constexpr int kPackageCredits = 10;

// The defaults that each round starts from. Callers pass the result through the state's FillRules
// afterwards, so whatever that writes is laid over these values.
Api::RoundRules Rules() {
    Api::RoundRules rules;
    rules.set_total_balls_in_play(75);
    rules.set_number_of_bingo_balls(75);
    rules.set_daubs_needed_for_booster(1000);
    rules.set_join_active_round_threshold(75);
    // How the power-up meter draws among the power-ups a player holds when no config names one first.
    auto& weights = *rules.mutable_booster_selection_weights();
    // The weights add up to 10, so drawn in proportion among all five, the first comes up 4 times
    // in 10 and the last two once each.
    weights[Api::ItemIdExtensions::ToText(Api::DoubleDaubBooster)] = 4;
    weights[Api::ItemIdExtensions::ToText(Api::SingleDaubBooster)] = 2;
    weights[Api::ItemIdExtensions::ToText(Api::CoinBooster)] = 2;
    weights[Api::ItemIdExtensions::ToText(Api::TripleDaubBooster)] = 1;
    weights[Api::ItemIdExtensions::ToText(Api::InstantWinBooster)] = 1;
    Api::CardPackage* package = rules.add_card_packages();
    package->set_id(kPackageId);
    package->set_cards_count(kPackageCards);
    package->set_credits_cost(kPackageCredits);
    return rules;
}

// The player id of another player's bingo at the place.
std::string OthersId(int place) {
    // Built from the place alone, so the bingo push, a later join and the round's end name the
    // same winner with the same id.
    return "other-" + std::to_string(place);
}

// Whether the daubs, all on called numbers (the free centre counts as called), complete a row, a column
// or a diagonal.
bool IsBingo(const Api::Card& card, const std::vector<bool>& daubs, const std::vector<int>& called) {
    // The lambdas below index both lists without checking, so anything but exactly 25 cells and 25
    // flags is turned down here. A claim without daubs ends here too.
    if (card.cells_size() != kCells || daubs.size() != static_cast<std::size_t>(kCells)) {
        return false;
    }
    // A cell counts when it is daubed and its number was called. The centre holds 0, which is no
    // ball, so it is let through by position, but it still has to be daubed.
    auto marked = [&](int cell) {
        if (!daubs[static_cast<std::size_t>(cell)]) {
            return false;
        }
        return cell == kCentre || std::find(called.begin(), called.end(), card.cells(cell)) != called.end();
    };
    // One daub on an uncalled number spoils the whole claim, even beside a complete line: with
    // cells 0 to 4 daubed and called, a daub on an uncalled cell 7 still gives false.
    for (int cell = 0; cell < kCells; ++cell) {
        if (daubs[static_cast<std::size_t>(cell)] && !marked(cell)) {
            return false;
        }
    }
    // Checks five cells from start, step apart: step 1 walks along a row, step 5 down a column.
    auto line = [&](int start, int step) {
        for (int k = 0; k < 5; ++k) {
            if (!marked(start + k * step)) {
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < 5; ++i) {
        if (line(i * 5, 1) || line(i, 5)) {
            return true;
        }
    }
    // The diagonals: step 6 from cell 0 visits 0, 6, 12, 18, 24, and step 4 from cell 4 visits 4,
    // 8, 12, 16, 20.
    return line(0, 6) || line(4, 4);
}

}  // namespace

// What the area knows of its rounds, read and changed under the state's lock. FinishRound resets
// the id, start time, balls, bingos and bingos left; cards, daubs, counters and scripted switches
// carry over from round to round.
struct RoomArea::Round {
    std::string roundId;
    // Counts rounds from 1 whatever the configured first id is, so the round after the first is
    // "round-2".
    int roundNumber = 1;
    std::string roundStartIso;
    std::vector<int> balls;
    std::vector<RoundBingo> bingos;
    int bingoLeft = BingosPerRound;
    // Cards of the current round, of the next one, and of rounds already finished; each is told
    // apart by its round id.
    std::vector<Api::Card> cards;
    // Not reset between rounds, so a card id is not dealt twice.
    int cardsDealt = 0;
    // Each different daub once, in order of first arrival; a repeated one raises its count in the
    // arrivals and is not added here again.
    std::vector<HeldDaub> held;
    std::map<HeldDaub, int> arrivals;
    std::size_t daubFrames = 0;
    // A copy of the held daubs for each join that was answered in full, showing what had reached
    // the server by then.
    std::vector<std::vector<HeldDaub>> joinedWith;
    std::vector<std::vector<ScriptedWinner>> finished;

    // Daub frames still to come before the socket is dropped; 0 means no drop is scripted.
    int dropAfterDaubFrames = 0;
    std::vector<int> ballsWhileAway;
    bool holdNextJoin = false;
    // The lock's end time for the next bingo call to be refused with; empty when none is scripted.
    std::optional<std::string> refuseNextBingo;
    // The status and error code for the next bingo call; used once.
    std::optional<std::pair<int, int>> failNextBingo;
    bool delayNextBingoReply = false;
    bool delayNextPurchaseReply = false;
    std::deque<int> failNextPurchases;
    std::deque<int> failNextJoins;
    int purchasesPaid = 0;
    // The bearers whose last join was the slot room's: their sockets hear none of the round's frames until
    // they join this room again.
    std::set<std::string> bearersElsewhere;

    // The next status to answer with alone; none once they are used up.
    static std::optional<int> TakeFailure(std::deque<int>& failures) {
        if (failures.empty()) {
            return std::nullopt;
        }
        const int status = failures.front();
        failures.pop_front();
        return status;
    }

    // Places follow from the number of bingos recorded, so this has to be read before the new
    // bingo is pushed: with three recorded it gives 4, and after the push it would give 5.
    int NextPlace() const { return static_cast<int>(bingos.size()) + 1; }
    // The round after the current one, on sale with it.
    std::string NextRoundId() const { return "round-" + std::to_string(roundNumber + 1); }

    // How many balls had been called when the place was won. For a place nobody took in this round
    // it falls back on the number called so far.
    int BallCallOf(int place) const {
        for (const RoundBingo& bingo : bingos) {
            if (bingo.place == place) {
                return bingo.ballCall;
            }
        }
        return static_cast<int>(balls.size());
    }

    // The highest multiplier of the player's cards in this round.
    int PlayerMultiplier() const {
        // Starts at 1, so a round without cards counts as unmultiplied. Cards already bought for
        // the next round are passed over: a x5 card for it leaves this round's x2 at 2.
        int multiplier = 1;
        for (const Api::Card& card : cards) {
            if (card.round_id() == roundId) {
                multiplier = std::max(multiplier, card.multiplier());
            }
        }
        return multiplier;
    }

    bool PlayerHolds(int place) const {
        return std::any_of(bingos.begin(), bingos.end(),
                           [place](const RoundBingo& bingo) { return bingo.player && bingo.place == place; });
    }

    // The player's cards of that round, each with the daubs held on it.
    void AddCardsOf(const std::string& id, google::protobuf::RepeatedPtrField<Api::Card>& into) const {
        // The daub flags go onto the copy in the reply and not onto the stored card, so every
        // reply builds them afresh from the daubs held at that moment.
        for (const Api::Card& dealt : cards) {
            if (dealt.round_id() != id) {
                continue;
            }
            Api::Card& card = *into.Add() = dealt;
            for (int cell = 0; cell < kCells; ++cell) {
                card.add_card_daubs(std::find(held.begin(), held.end(), HeldDaub{dealt.card_id(), cell}) !=
                                    held.end());
            }
        }
    }

    // The pointer leads into the cards vector, so it must not be kept across a purchase, which may
    // move the elements. Null for an unknown id.
    const Api::Card* FindCard(const std::string& id) const {
        auto found = std::find_if(cards.begin(), cards.end(),
                                  [&](const Api::Card& card) { return card.card_id() == id; });
        return found != cards.end() ? &*found : nullptr;
    }
};

RoomArea::RoomArea(BackendState& state) : state_(state), round_(std::make_unique<Round>()) {
    // Only the first round takes its id from the options; FinishRound names the later ones by
    // number.
    round_->roundId = state_.options.firstRoundId;
}

RoomArea::~RoomArea() = default;

// Takes no lock itself, so the caller must hold the state's lock. The join handler sends the
// result as the round state.
Api::RoundState RoomArea::CurrentRoundState() const {
    const Round& r = *round_;
    Api::RoundState state;
    state.mutable_round()->set_round_id(r.roundId);
    *state.mutable_round()->mutable_round_rules() = Rules();
    state_.FillRules(r.roundId, *state.mutable_round()->mutable_round_rules());
    state.set_round_start_time(r.roundStartIso);
    for (int ball : r.balls) {
        state.add_ball_calls(ball);
    }
    // The round's bingos so far, in place order, as their pushes named them: a join into a running round
    // shows its winners in their places.
    for (const RoundBingo& bingo : r.bingos) {
        Api::BingoCall& call = *state.add_bingo_calls();
        call.set_display_name(bingo.displayName);
        call.set_place(bingo.place);
        call.set_player_id(bingo.player ? state_.player.id : OthersId(bingo.place));
        call.set_player_level(bingo.level);
    }
    state.set_bingo_left(r.bingoLeft);
    // The pool is the round's whole, which the bingos left count down from: the base of the late join's,
    // the autoplay's and the host's break thresholds, whenever the client joins.
    state.set_bingo_pool(BingosPerRound);
    state.set_active_round_entry_allowed(true);
    // The room runs rounds without end: the next one is on sale already.
    state.mutable_next_round()->set_round_id(r.NextRoundId());
    *state.mutable_next_round()->mutable_round_rules() = Rules();
    state_.FillRules(r.NextRoundId(), *state.mutable_next_round()->mutable_round_rules());
    // Cards bought ahead for the next round go into the same list, so a client that joins again
    // finds them too; their round ids keep the two sets apart.
    r.AddCardsOf(r.roundId, *state.mutable_cards());
    r.AddCardsOf(r.NextRoundId(), *state.mutable_cards());
    return state;
}

namespace {

// Five numbers of the column's fifteen, in a random order.
std::vector<int> Column(int column, std::mt19937_64& random) {
    std::vector<int> numbers(15);
    // Column 0 holds 1 to 15 and column 4 holds 61 to 75, so no number can appear twice on a card.
    // Shuffling all fifteen and keeping five draws without repeats.
    std::iota(numbers.begin(), numbers.end(), column * 15 + 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    numbers.resize(5);
    return numbers;
}

}  // namespace

ScriptStep RoomArea::Join(Round& r, const std::string& gameId, const BackendRequest& request) {
    // A scripted hold comes before a scripted failure and leaves the failure queue alone. Both
    // return before anything is recorded, so such a join neither moves the bearer back into this
    // room nor adds to the joins seen.
    if (r.holdNextJoin) {
        r.holdNextJoin = false;
        return ScriptStep::Hold();
    }
    if (const std::optional<int> status = Round::TakeFailure(r.failNextJoins)) {
        return ScriptStep::Answer(*status);
    }
    Api::JoinGameNotificationV2 reply;
    reply.set_game_id(gameId);
    *reply.mutable_round_state() = CurrentRoundState();
    // The cards are the player's: any other bearer (a host watching the room) joins without them.
    const std::string bearer = BearerOf(request);
    // Clearing happens after the state is built, so the watcher still gets the balls, bingos and
    // rules.
    if (bearer != state_.options.sessionToken) {
        reply.mutable_round_state()->clear_cards();
    }
    // Joining here undoes an earlier slot room join; from now on RoomOf sends the bearer's sockets
    // this room's frames again.
    r.bearersElsewhere.erase(bearer);
    // The main room's live show: the viewer's video token and user, and the break clips it plays.
    reply.set_live_show(true);
    reply.set_agora_token(ViewerToken);
    reply.set_agora_uid(ViewerUid);
    Api::RoundBreak& clips = *reply.mutable_round_state()->mutable_round_break();
    for (const char* clip : VideoArea::BreakClips) {
        clips.add_videos(VideoArea::ClipAddress(request, clip));
    }
    // Called once the reply is otherwise complete, so it sees the finished reply and what it sets
    // stays.
    state_.FillJoin(reply);
    r.joinedWith.push_back(r.held);
    return Reply(reply);
}

void RoomArea::Install(BackendRoutes& routes) {
    // The handlers keep this reference. It stays good because round_ is created in the constructor
    // and not replaced afterwards; a new round changes the object in place.
    Round& r = *round_;
    state_.SetRoomRule([this](const std::string& socketTarget) { return RoomOf(socketTarget); });
    // The coded room plays the same round: its code is the lobby's to check.
    for (const std::string& gameId : {state_.options.gameId, state_.options.codedGameId}) {
        routes.Answer("/games/" + gameId + "/join",
                      [this, &r, gameId](const BackendRequest& request) { return Join(r, gameId, request); });
    }
    // Each bearer's sockets hear the room the bearer is in, as a server routes its frames by room.
    routes.Complete(std::string("/games/") + SlotRoomArea::GameId + "/join",
                    [&r](const BackendRequest& request, const ScriptStep& step) {
                        // A slot room join that was not answered with 200 leaves the bearer where
                        // it was.
                        if (step.reply.status == 200) {
                            r.bearersElsewhere.insert(BearerOf(request));
                        }
                    });
    // Every round's purchase and bingo call: the round id is the middle segment.
    routes.Answer("/rounds/{}/purchase-card-package", [this, &r](const BackendRequest& request) {
        const std::string& id = request.segments.at(0);
        Api::PurchaseCardRequest asked;
        request.recorded.ParseBody(asked);
        // A scripted failure answers before any check or payment, so the client can try again with
        // its credits untouched.
        if (const std::optional<int> status = Round::TakeFailure(r.failNextPurchases)) {
            return ScriptStep::Answer(*status);
        }
        // Cards are sold for the running round and the one after it. While "round-3" runs,
        // "round-4" is accepted and "round-2" is refused.
        if ((id != r.roundId && id != r.NextRoundId()) || asked.card_package_id() != kPackageId) {
            return Error(400, 5, "no such package");
        }
        // An absent or zero multiplier buys at x1, so a purchase cannot come out free or negative.
        const int multiplier = std::max(1, asked.multiplier());
        // Paid before any card is dealt, so a refusal leaves no cards behind. At x3 the package
        // costs 10 * 3 = 30 credits; the product is worked out in 64 bits, so a huge multiplier
        // does not overflow.
        if (!state_.player.Spend(Api::BingoCredits,
                                 static_cast<std::int64_t>(kPackageCredits) * multiplier)) {
            return Error(400, 6, "not enough credits");
        }
        ++r.purchasesPaid;
        for (int dealt = 0; dealt < kPackageCards; ++dealt) {
            Api::Card card;
            card.set_card_id("card-" + std::to_string(++r.cardsDealt));
            card.set_round_id(id);
            card.set_multiplier(multiplier);
            card.set_card_state(Api::playable);
            std::vector<std::vector<int>> columns;
            for (int column = 0; column < 5; ++column) {
                columns.push_back(Column(column, state_.random));
            }
            for (int cell = 0; cell < kCells; ++cell) {
                // Cells run row by row while the numbers were drawn by column, so cell 7 takes
                // columns[2][1]. The number drawn for the centre is dropped in favour of 0.
                card.add_cells(
                    cell == kCentre
                        ? 0
                        : columns[static_cast<std::size_t>(cell % 5)][static_cast<std::size_t>(cell / 5)]);
            }
            // As the server deals them, the free centre comes pre-daubed.
            for (int cell = 0; cell < kCells; ++cell) {
                card.mutable_card_features()->add_extra_daubs(cell == kCentre);
            }
            // Counted before the card is stored, so indexes start at 0 within each round: the
            // first package gets 0 and 1, a second one 2 and 3.
            card.set_index(static_cast<int>(std::count_if(
                r.cards.begin(), r.cards.end(), [&](const Api::Card& c) { return c.round_id() == id; })));
            // Has to come before the push, which stores a copy: anything added to the card
            // afterwards would be lost to later joins.
            state_.FillCard(card);
            r.cards.push_back(card);
        }
        // The reply holds every card the player has in the round, as the client replaces its cards.
        Api::PurchaseCardResponse reply;
        r.AddCardsOf(id, *reply.mutable_cards());
        // The power-up the meter fires first.
        reply.mutable_boosters_config()->add_prioritized_boosters()->set_item_id(Api::DoubleDaubBooster);
        // Held only now, with the credits spent and the cards dealt, so a client that gives up
        // waiting finds its cards at the next join. The exchange clears the switch, so one
        // purchase is affected.
        if (std::exchange(r.delayNextPurchaseReply, false)) {
            return ScriptStep::Hold();
        }
        return Reply(reply);
    });
    routes.Answer("/rounds/{}/bingo-call", [this, &r](const BackendRequest& request) {
        const std::string& id = request.segments.at(0);
        Api::BingoCallRequest asked;
        request.recorded.ParseBody(asked);
        // Comes before the round check, so the scripted failure is used up even by a call for a
        // finished round.
        if (r.failNextBingo) {
            const auto [status, code] = *r.failNextBingo;
            r.failNextBingo.reset();
            return Error(status, code, "bingo call failed");
        }
        // A round whose bingos are all won is over, though its end has not been sent yet.
        if (id != r.roundId || r.bingoLeft == 0) {
            return Error(400, Api::bingo_round_not_active, "round finished");
        }
        Api::BingoCallResponse reply;
        reply.set_ball_call(static_cast<int>(r.balls.size()));
        // The refusal comes without looking at the card, so a valid bingo can be turned down as
        // well; it records nothing and uses up no place.
        if (r.refuseNextBingo) {
            reply.set_bingo(false);
            reply.set_timeout_end(*r.refuseNextBingo);
            r.refuseNextBingo.reset();
            return Reply(reply);
        }
        // The claim is judged by the daubs in the request, not by those that came over the socket,
        // so it does not depend on daub frames having arrived.
        const Api::Card* card = r.FindCard(asked.card_id());
        const std::vector<bool> daubs(asked.daubs().begin(), asked.daubs().end());
        if (card != nullptr && id == r.roundId && IsBingo(*card, daubs, r.balls)) {
            reply.set_bingo(true);
            reply.set_place(r.NextPlace());
            // A join later in the round carries the card's place.
            for (Api::Card& dealt : r.cards) {
                if (dealt.card_id() == card->card_id()) {
                    dealt.set_place(reply.place());
                    dealt.set_card_state(Api::bingo);
                }
            }
            // Keeps the number of balls called at this moment; FinishRound puts it into the win
            // through BallCallOf, however many balls follow.
            r.bingos.push_back(RoundBingo{state_.player.name, reply.place(), state_.player.Level(), true,
                                          static_cast<int>(r.balls.size())});
            --r.bingoLeft;
            // The room hears of it as of anyone's bingo.
            Api::BatchedNotification batched;
            Api::BingoCallNotification& calls = *batched.mutable_bingo_call_notification();
            Api::BingoCall& call = *calls.add_bingo_calls();
            call.set_display_name(state_.player.name);
            call.set_place(reply.place());
            call.set_player_id(state_.player.id);
            call.set_player_level(state_.player.Level());
            // Set after the count went down, so the push already allows for this bingo: from 10
            // left it says 9.
            calls.set_bingo_left(r.bingoLeft);
            calls.set_round_id(r.roundId);
            state_.SendToRoom("batched", batched);
        }
        // By now the bingo is recorded and pushed, so the client can hear of its own bingo over
        // the socket while its request goes unanswered.
        if (std::exchange(r.delayNextBingoReply, false)) {
            return ScriptStep::Hold();
        }
        return Reply(reply);
    });
    state_.Socket().DropOnClientFrame([this](const std::string& text) { return OnClientFrame(text); });
}

// The answer tells the socket server whether to drop the connection. A frame that cannot be read
// is ignored and does not count towards a scripted drop.
bool RoomArea::OnClientFrame(const std::string& text) {
    const std::optional<Net::SocketFrame> frame = Net::SocketFrame::Parse(text);
    if (!frame) {
        return false;
    }
    // Other frames go to whichever area handles their type, with the payload passed on as it came.
    if (frame->type != "daub") {
        const std::lock_guard lock(state_.mutex);
        state_.DispatchClientFrame(frame->type, frame->payload);
        return false;
    }
    Api::DaubWebsocketNotification daubs;
    const std::optional<std::string> payload = Core::Base64::Decode(frame->payload);
    if (!payload || !Api::Parse(*payload, daubs)) {
        return false;
    }
    std::lock_guard lock(state_.mutex);
    Round& r = *round_;
    ++r.daubFrames;
    for (const Api::DaubCellRequest& daub : daubs.daubs()) {
        const HeldDaub one{daub.card_id(), daub.cell_index()};
        // A client that reconnects may send its daubs again. The first arrival is held and told
        // on; a second one only raises the count to 2, so nothing that hangs on a daub happens
        // twice.
        if (r.arrivals[one]++ == 0) {
            r.held.push_back(one);
            const auto card = std::find_if(r.cards.begin(), r.cards.end(),
                                           [&](const Api::Card& c) { return c.card_id() == one.cardId; });
            // A daub on an unknown card is still held and counted, but nobody is told of it.
            if (card != r.cards.end()) {
                state_.TellDaub(*card, one.cellIndex, r.balls);
            }
        }
    }
    // Set to 2, the first frame brings it to 1 and the second to 0, which drops the socket. That
    // frame's daubs are already held by then.
    if (r.dropAfterDaubFrames > 0 && --r.dropAfterDaubFrames == 0) {
        // These balls are added without a push, so the client learns of them from the ball calls
        // of its next join.
        r.balls.insert(r.balls.end(), r.ballsWhileAway.begin(), r.ballsWhileAway.end());
        r.ballsWhileAway.clear();
        return true;
    }
    return false;
}

void RoomArea::ScheduleRound(const std::string& startTimeIso) {
    std::lock_guard lock(state_.mutex);
    round_->roundStartIso = startTimeIso;
}

std::string RoomArea::RoundStartIso() const {
    std::lock_guard lock(state_.mutex);
    return round_->roundStartIso;
}

std::string RoomArea::RoundId() const {
    std::lock_guard lock(state_.mutex);
    return round_->roundId;
}

void RoomArea::CallBall(int number) {
    std::lock_guard lock(state_.mutex);
    Round& r = *round_;
    r.balls.push_back(number);
    Api::BallCallNotification ball;
    ball.set_ball_call(number);
    ball.set_round_id(r.roundId);
    ball.set_bingo_left(r.bingoLeft);
    // The five called before it, newest first.
    for (std::size_t i = r.balls.size() - 1; i > 0 && ball.last_5_balls_size() < 5; --i) {
        ball.add_last_5_balls(r.balls[i - 1]);
    }
    state_.SendToRoom("ball_call", ball);
}

std::vector<int> RoomArea::BallsCalled() const {
    std::lock_guard lock(state_.mutex);
    return round_->balls;
}

void RoomArea::CallOthersBingo(const std::string& displayName, int level) {
    std::lock_guard lock(state_.mutex);
    Round& r = *round_;
    // Once the places are gone nothing is recorded or pushed, so the count left stays at 0.
    if (r.bingoLeft == 0) {
        return;
    }
    Api::BatchedNotification batched;
    Api::BingoCallNotification& calls = *batched.mutable_bingo_call_notification();
    Api::BingoCall& call = *calls.add_bingo_calls();
    call.set_display_name(displayName);
    // The place comes from the same count as the player's bingos, so both share one run of places
    // in the order they were called.
    call.set_place(r.NextPlace());
    call.set_player_id(OthersId(call.place()));
    call.set_player_level(level);
    r.bingos.push_back(RoundBingo{displayName, call.place(), level, false});
    --r.bingoLeft;
    calls.set_bingo_left(r.bingoLeft);
    calls.set_round_id(r.roundId);
    state_.SendToRoom("batched", batched);
}

int RoomArea::BingosLeft() const {
    std::lock_guard lock(state_.mutex);
    return round_->bingoLeft;
}

std::vector<RoundBingo> RoomArea::RoundBingos() const {
    std::lock_guard lock(state_.mutex);
    return round_->bingos;
}

// Ends the current round and opens the next in one step. The wins, the round-end notice and the
// finished message need the old round's id, bingos and balls, so they are dealt with before the
// reset.
void RoomArea::FinishRound(const std::vector<ScriptedWinner>& winners, const std::string& nextRoundStartIso) {
    std::lock_guard lock(state_.mutex);
    Round& r = *round_;
    Api::RoundFinishedNotification finished;
    finished.set_round_id(r.roundId);
    for (const ScriptedWinner& winner : winners) {
        Api::RewardWinner& added = *finished.add_winners();
        added.set_display_name(winner.displayName);
        added.set_place(winner.place);
        added.set_amount(winner.amount);
        added.set_player_level(winner.level);
        // A place the player's bingo took is the player's, as the others' are theirs.
        const bool player = r.PlayerHolds(winner.place);
        added.set_player_id(player ? state_.player.id : OthersId(winner.place));
        Api::RewardItem& credits = *added.add_rewards();
        credits.set_item_id(Api::BingoCredits);
        credits.set_amount(winner.amount);
        if (player) {
            // Paid when the player collects the round's reward ("rewards/").
            state_.roundWins.push_back(RoundWin{r.roundId, winner.place, r.BallCallOf(winner.place),
                                                winner.amount, r.PlayerMultiplier()});
        }
    }
    r.finished.push_back(winners);
    const bool played = std::any_of(r.cards.begin(), r.cards.end(),
                                    [&r](const Api::Card& card) { return card.round_id() == r.roundId; });
    // Told while the id is still the ended round's, and after the wins are stored, so a listener
    // can already find them. A player with cards for the next round only did not play.
    state_.TellRoundEnd(r.roundId, played);
    // Cards stay as they are: those sold ahead under this id now belong to the running round.
    // After the first round the id is "round-2" and the scheduled one "round-3".
    r.roundId = "round-" + std::to_string(++r.roundNumber);
    r.roundStartIso = nextRoundStartIso;
    r.balls.clear();
    r.bingos.clear();
    r.bingoLeft = BingosPerRound;
    finished.mutable_next_round()->set_round_id(r.roundId);
    *finished.mutable_next_round()->mutable_round_rules() = Rules();
    state_.FillRules(r.roundId, *finished.mutable_next_round()->mutable_round_rules());
    finished.mutable_scheduled_round()->set_round_id(r.NextRoundId());
    *finished.mutable_scheduled_round()->mutable_round_rules() = Rules();
    state_.FillRules(r.NextRoundId(), *finished.mutable_scheduled_round()->mutable_round_rules());
    finished.set_round_start_time(nextRoundStartIso);
    state_.SendToRoom("round_finished", finished);
}

void RoomArea::SendChatLine(const std::string& displayName, const std::string& text) {
    Api::BatchedNotification batched;
    Api::ChatMessage& line = *batched.add_chat_messages();
    line.set_name(displayName);
    line.set_message(text);
    line.set_player_id("chat-" + displayName);
    std::lock_guard lock(state_.mutex);
    state_.SendToRoom("batched", batched);
}

// Tells which room's frames a socket hears, from the game its address names and the room its
// bearer joined last. If the two disagree on the slot room, it hears neither.
std::optional<BackendState::Room> RoomArea::RoomOf(const std::string& socketTarget) const {
    const std::string named = Url::UrlText::QueryValue(socketTarget, "game_id").value_or("");
    const bool inSlotRoom = round_->bearersElsewhere.contains(state_.SocketBearer(socketTarget));
    if (inSlotRoom) {
        // A socket that names no game follows its bearer into the slot room.
        if (named.empty() || named == SlotRoomArea::GameId) {
            return BackendState::Room::Slots;
        }
        return std::nullopt;
    }
    if (named == SlotRoomArea::GameId) {
        return std::nullopt;
    }
    // Any other name, or none, counts as this room, so the coded room's sockets hear the same
    // round.
    return BackendState::Room::Bingo;
}

void RoomArea::SendRaw(const std::string& text) {
    state_.SendRaw(text);
}

void RoomArea::DropSocketAfterDaubFrames(int count, std::vector<int> ballsWhileAway) {
    std::lock_guard lock(state_.mutex);
    round_->dropAfterDaubFrames = count;
    // Kept aside until the drop, so joins and bingo calls before it do not see these balls.
    round_->ballsWhileAway = std::move(ballsWhileAway);
}

void RoomArea::HoldNextJoin() {
    std::lock_guard lock(state_.mutex);
    round_->holdNextJoin = true;
}

void RoomArea::RefuseNextBingo(const std::string& lockEndIso) {
    std::lock_guard lock(state_.mutex);
    round_->refuseNextBingo = lockEndIso;
}

std::vector<std::uint16_t> RoomArea::ClientCloseCodes() const {
    return state_.Socket().ClientCloseCodes();
}

void RoomArea::CloseSocketThenDrop(int code) {
    state_.Socket().CloseThenReset(static_cast<std::uint16_t>(code), "");
}

void RoomArea::SendFrameOverLimit() {
    state_.Socket().SendOversizedFrameHeader();
}

void RoomArea::RefuseUpgrades(int count, int status, int code) {
    // The refusal is set before the steps that use it. Codes 31 and 32 bring their own message,
    // any other the general one.
    state_.Socket().SetRefusal(status, "application/json; charset=utf-8",
                               ErrorBody(status, code,
                                         code == 31   ? "game not found"
                                         : code == 32 ? "game closed"
                                                      : "service unavailable"));
    std::vector<Net::Testing::UpgradeStep> steps(static_cast<std::size_t>(count),
                                                 Net::Testing::UpgradeStep::Refuse);
    // A count of 2 gives refuse, refuse, accept, so the client's third attempt gets through.
    steps.push_back(Net::Testing::UpgradeStep::Accept);
    state_.Socket().ScriptUpgrades(std::move(steps));
}

void RoomArea::DelayNextBingoReply() {
    std::lock_guard lock(state_.mutex);
    round_->delayNextBingoReply = true;
}

void RoomArea::DelayNextPurchaseReply() {
    std::lock_guard lock(state_.mutex);
    round_->delayNextPurchaseReply = true;
}

void RoomArea::FailNextPurchases(std::vector<int> statuses) {
    std::lock_guard lock(state_.mutex);
    // Replaces whatever was still queued. Each purchase takes one status from the front, so 500
    // then 503 fails two purchases and the third goes through.
    round_->failNextPurchases.assign(statuses.begin(), statuses.end());
}

void RoomArea::FailNextJoins(std::vector<int> statuses) {
    std::lock_guard lock(state_.mutex);
    round_->failNextJoins.assign(statuses.begin(), statuses.end());
}

int RoomArea::PurchasesPaid() const {
    std::lock_guard lock(state_.mutex);
    return round_->purchasesPaid;
}

void RoomArea::FailNextBingo(int status, int code) {
    std::lock_guard lock(state_.mutex);
    round_->failNextBingo = std::pair{status, code};
}

std::vector<std::vector<HeldDaub>> RoomArea::JoinedWithDaubs() const {
    std::lock_guard lock(state_.mutex);
    return round_->joinedWith;
}

std::vector<Api::Card> RoomArea::Cards() const {
    std::lock_guard lock(state_.mutex);
    return round_->cards;
}

std::vector<HeldDaub> RoomArea::HeldDaubs() const {
    std::lock_guard lock(state_.mutex);
    return round_->held;
}

std::map<HeldDaub, int> RoomArea::DaubArrivals() const {
    std::lock_guard lock(state_.mutex);
    return round_->arrivals;
}

std::size_t RoomArea::DaubFrameCount() const {
    std::lock_guard lock(state_.mutex);
    return round_->daubFrames;
}

std::vector<std::vector<ScriptedWinner>> RoomArea::FinishedRounds() const {
    std::lock_guard lock(state_.mutex);
    return round_->finished;
}

}  // namespace Tovak::Backend
