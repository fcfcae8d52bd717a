/*
 * Runs a bingo room in the test's own process: an HTTPS server answers the client's calls, a
 * websocket server pushes the room's events, and both work on one State. Install() registers the
 * handlers, which run on server threads and change the round when cards are bought, daubs arrive
 * or a bingo is claimed. The script's methods change the same State from the test's side and then
 * send the matching socket frame. State's mutex guards the round data, and State's helpers, apart
 * from OnClientFrame, expect the caller to hold it. Faults are armed in State beforehand and used
 * up by the request or frame that meets them.
 */
#include "apps/round-loopback/RoundLoopbackBackend.h"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <random>
#include <stdexcept>

#include "net/SocketFrame.h"
#include "net/testing/TestKeyPair.h"
#include "platform/core/Base64.h"
#include "protocol/WireEncoding.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::RoundLoopback {

namespace {

using Net::Testing::RecordedRequest;
using Net::Testing::ScriptedReply;
using Net::Testing::ScriptStep;

// Cells are numbered row by row, five to a row: cell 7 is row 1, column 2, both counted from 0.
constexpr int kCells = 25;
// Row 2, column 2: 2 * 5 + 2 = 12.
constexpr int kCentre = 12;
// Used both for the first round and for the reset in FinishRound, so each round opens with the
// same count.
constexpr int kBingosPerRound = 30;
// The log-in profile, the bingo broadcast and the winners' list all carry this one id, so the
// player's own entries can be told from the "other-<place>" ones.
constexpr const char* kPlayerId = "player-1";
constexpr const char* kPlayerName = "Guest 1";
constexpr int kPlayerLevel = 10;
// The log-in token's end: far beyond any test's clock.
constexpr std::int64_t kTokenValidTo = 4102444800;

// The message is encoded, then put in base64, because the payload travels as a string inside the
// frame's JSON. OnClientFrame undoes the same steps in reverse.
std::string Frame(const std::string& type, const google::protobuf::Message& message) {
    Net::SocketFrame frame;
    frame.type = type;
    frame.payload = Core::Base64::Encode(Api::Encode(message));
    return frame.ToJson();
}

// Cuts the query off: "/a?x=1" gives "/a". Without a '?', find returns npos and substr keeps the
// whole target.
std::string PathOf(const std::string& target) {
    return target.substr(0, target.find('?'));
}

ScriptStep Reply(const google::protobuf::Message& message) {
    return ScriptStep::Answer(ScriptedReply::Protobuf(message));
}

// The title is put into the JSON as it is, so it must be text that needs no escaping. Error(401,
// 1, "unauthorized") gives {"status":401,"title":"unauthorized","code":1}.
ScriptStep Error(int status, int code, const std::string& title) {
    return ScriptStep::Answer(ScriptedReply::Json(status, R"({"status":)" + std::to_string(status) +
                                                              R"(,"title":")" + title + R"(","code":)" +
                                                              std::to_string(code) + "}"));
}

// Sent with the join's round state and again with the next round when one finishes, so the rules
// stay the same from round to round.
Api::RoundRules Rules() {
    Api::RoundRules rules;
    // 75 matches the cards: five columns of fifteen numbers each, as Column draws them.
    rules.set_total_balls_in_play(75);
    rules.set_number_of_bingo_balls(75);
    rules.set_daubs_needed_for_booster(1000);
    rules.set_join_active_round_threshold(75);
    // The purchase handler accepts this id only and deals two cards by a literal loop, so the id
    // and the count here must change together with that handler.
    Api::CardPackage* package = rules.add_card_packages();
    package->set_id("pack-2");
    package->set_cards_count(2);
    package->set_credits_cost(10);
    return rules;
}

// Whether the daubs, all on called numbers (the free centre counts as called), complete a row, a column
// or a diagonal.
bool IsBingo(const Api::Card& card, const std::vector<bool>& daubs, const std::vector<int>& called) {
    // The claim comes from the client, so both sizes are checked before any cell is indexed; a
    // short or empty daub list is simply no bingo.
    if (card.cells_size() != kCells || daubs.size() != static_cast<std::size_t>(kCells)) {
        return false;
    }
    // A cell counts only if the claim daubs it. That holds for the centre too: its number 0 is
    // never looked up among the balls, but its daub must be in the claim.
    auto marked = [&](int cell) {
        if (!daubs[static_cast<std::size_t>(cell)]) {
            return false;
        }
        return cell == kCentre || std::find(called.begin(), called.end(), card.cells(cell)) != called.end();
    };
    // One daub on a number not yet called voids the whole claim, even if another line is complete.
    for (int cell = 0; cell < kCells; ++cell) {
        if (daubs[static_cast<std::size_t>(cell)] && !marked(cell)) {
            return false;
        }
    }
    // Walks five cells from start. A row is step 1, a column step 5: line(10, 1) checks 10 to 14,
    // line(2, 5) checks 2, 7, 12, 17 and 22.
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
    // The two diagonals: 0, 6, 12, 18, 24 and 4, 8, 12, 16, 20.
    return line(0, 6) || line(4, 4);
}

}  // namespace

// Shared by the test's threads and the servers' threads. The mutex is not recursive, so Deal,
// RoundState and FindCard take no lock themselves: their callers already hold it.
struct RoundLoopbackBackend::State {
    mutable std::mutex mutex;
    // Every deal draws from this one generator, so with the same standard library an equal seed
    // and an equal order of purchases give equal cards.
    std::mt19937_64 random;
    // Environment() hands out the public half; the log-in handler decrypts device tokens with the
    // private half.
    Net::Testing::KeyPair serverKey;

    std::string roundId;
    int roundNumber = 1;
    std::string roundStartIso;
    std::vector<int> balls;
    // One counter for the player's and the others' bingos, so no place is given twice in a round.
    int nextPlace = 1;
    // The places the player's own bingos took in the current round.
    std::set<int> playerPlaces;
    int bingoLeft = kBingosPerRound;
    // Cards of finished rounds stay here as a record, which is why Deal and RoundState filter by
    // round id.
    std::vector<Api::Card> cards;
    int cardsDealt = 0;
    // Each daub once, in order of first arrival; arrivals counts the repeats.
    std::vector<HeldDaub> held;
    std::map<HeldDaub, int> arrivals;
    std::size_t daubFrames = 0;
    std::vector<std::string> deviceSecrets;
    std::vector<std::vector<HeldDaub>> joinedWith;

    // Daub frames still to come before the socket drops; 0 means that no drop is armed.
    int dropAfterDaubFrames = 0;
    std::vector<int> ballsWhileAway;
    bool holdNextJoin = false;
    // Holds the lock's end time while a refusal is armed, and is empty otherwise.
    std::optional<std::string> refuseNextBingo;
    std::optional<std::pair<int, int>> failNextBingo;

    explicit State(std::uint64_t seed) : random(seed) {}

    // Five numbers of the column's fifteen, in a random order.
    std::vector<int> Column(int column) {
        // Column 0 draws from 1 to 15, column 2 from 31 to 45, column 4 from 61 to 75. Shuffling
        // all fifteen and keeping the first five rules out duplicates.
        std::vector<int> numbers(15);
        std::iota(numbers.begin(), numbers.end(), column * 15 + 1);
        std::shuffle(numbers.begin(), numbers.end(), random);
        numbers.resize(5);
        return numbers;
    }

    Api::Card Deal(int multiplier) {
        Api::Card card;
        // The counter is not reset between rounds, so a card id stays unique for the back end's
        // whole life and a daub of an old card can't match a new one.
        card.set_card_id("card-" + std::to_string(++cardsDealt));
        card.set_round_id(roundId);
        card.set_multiplier(multiplier);
        card.set_card_state(Api::playable);
        std::vector<std::vector<int>> columns;
        for (int column = 0; column < 5; ++column) {
            columns.push_back(Column(column));
        }
        // Turns the five drawn columns into row order: cell 7 takes columns[2][1]. The centre gets
        // 0, and the number drawn for its spot goes unused.
        for (int cell = 0; cell < kCells; ++cell) {
            card.add_cells(
                cell == kCentre
                    ? 0
                    : columns[static_cast<std::size_t>(cell % 5)][static_cast<std::size_t>(cell / 5)]);
        }
        // As the server deals them, the free centre comes pre-daubed.
        for (int cell = 0; cell < kCells; ++cell) {
            card.mutable_card_features()->add_extra_daubs(cell == kCentre);
        }
        // The index counts within the current round. It is worked out before the card is added, so
        // the card does not count itself: the first card gets 0, the second 1.
        int index = 0;
        for (const Api::Card& dealt : cards) {
            index += dealt.round_id() == roundId ? 1 : 0;
        }
        card.set_index(index);
        cards.push_back(card);
        return card;
    }

    // Builds the snapshot for a join, and purchases take their card list from it too. Balls called
    // while the client was away reach it through this list.
    Api::RoundState RoundState() const {
        Api::RoundState state;
        state.mutable_round()->set_round_id(roundId);
        *state.mutable_round()->mutable_round_rules() = Rules();
        state.set_round_start_time(roundStartIso);
        for (int ball : balls) {
            state.add_ball_calls(ball);
        }
        state.set_bingo_left(bingoLeft);
        state.set_active_round_entry_allowed(true);
        for (const Api::Card& dealt : cards) {
            if (dealt.round_id() != roundId) {
                continue;
            }
            // Adds a copy and keeps a reference to it, so the daubs below go into the reply and
            // the dealt card stays as it was.
            Api::Card& card = *state.add_cards() = dealt;
            // Writes one flag for each cell, in cell order, so the position in the list is the
            // cell's index.
            for (int cell = 0; cell < kCells; ++cell) {
                card.add_card_daubs(std::find(held.begin(), held.end(), HeldDaub{dealt.card_id(), cell}) !=
                                    held.end());
            }
        }
        return state;
    }

    const Api::Card* FindCard(const std::string& id) const {
        // The pointer returned leads into the vector, and a later Deal may move its elements. Use
        // it only while the lock taken for the search is still held.
        auto found = std::find_if(cards.begin(), cards.end(),
                                  [&](const Api::Card& card) { return card.card_id() == id; });
        return found != cards.end() ? &*found : nullptr;
    }

    // Server thread: a client frame; true when the socket is to drop.
    bool OnClientFrame(const std::string& text) {
        // Frames of other types and those that fail to decode are passed over: they are not
        // counted, hold no daub and do not bring an armed drop nearer.
        const std::optional<Net::SocketFrame> frame = Net::SocketFrame::Parse(text);
        if (!frame || frame->type != "daub") {
            return false;
        }
        Api::DaubWebsocketNotification daubs;
        const std::optional<std::string> payload = Core::Base64::Decode(frame->payload);
        if (!payload || !Api::Parse(*payload, daubs)) {
            return false;
        }
        // Taken only after parsing, which works on local data alone.
        std::lock_guard lock(mutex);
        ++daubFrames;
        for (const Api::DaubCellRequest& daub : daubs.daubs()) {
            const HeldDaub one{daub.card_id(), daub.cell_index()};
            // A new key starts at 0, so the test is true on the first arrival only. A daub sent
            // again after a reconnect raises the count but is not held twice.
            if (arrivals[one]++ == 0) {
                held.push_back(one);
            }
        }
        // Runs after the daubs are stored, so the frame that triggers the drop is still held. With
        // a count of 2, the first frame leaves 1 and the second reaches 0 and drops. The first
        // check keeps a disarmed counter at 0.
        if (dropAfterDaubFrames > 0 && --dropAfterDaubFrames == 0) {
            // No ball frame is sent for these numbers; they only join the list that the next round
            // state reports.
            balls.insert(balls.end(), ballsWhileAway.begin(), ballsWhileAway.end());
            ballsWhileAway.clear();
            return true;
        }
        return false;
    }
};

RoundLoopbackBackend::RoundLoopbackBackend() : RoundLoopbackBackend(Options{}) {}

RoundLoopbackBackend::RoundLoopbackBackend(Options options)
    : options_(std::move(options)), state_(std::make_unique<State>(options_.seed)) {
    // The round id is set and both servers exist before Install() runs, since it registers
    // handlers on both of them.
    state_->roundId = options_.firstRoundId;
    https_ = std::make_unique<Net::Testing::LoopbackHttpsServer>();
    socket_ = std::make_unique<Net::Testing::LoopbackWebSocketServer>();
    Install();
}

RoundLoopbackBackend::~RoundLoopbackBackend() {
    // The servers stop first: their threads call into the state.
    socket_.reset();
    https_.reset();
}

Framework::TestEnvironment RoundLoopbackBackend::Environment(const std::string& name) const {
    Framework::TestEnvironment environment;
    environment.Name = name;
    environment.ApiEndpointUri = https_->BaseUrl();
    // The fallback is the same server, so a client that falls back still lands in the same request
    // records.
    environment.FallbackApiEndpointUri = https_->BaseUrl();
    environment.PublicClientConfigEndpointUri = https_->BaseUrl();
    environment.DevicePublicKey = state_->serverKey.PublicXml();
    return environment;
}

const std::string& RoundLoopbackBackend::CertificatePem() const {
    return https_->CertificatePem();
}

const std::string& RoundLoopbackBackend::GameId() const {
    return options_.gameId;
}

const std::string& RoundLoopbackBackend::SessionToken() const {
    return options_.sessionToken;
}

std::string RoundLoopbackBackend::SocketUrl() const {
    return socket_->BaseUrl() + "socket";
}

void RoundLoopbackBackend::Install() {
    // The handlers keep this reference after Install() returns. It names the object that state_
    // owns, which outlives both servers because the destructor stops them first.
    State& s = *state_;
    Answer("/authorization/public-config",
           [](const RecordedRequest&) { return Reply(Api::PublicConfigResponse()); });
    Answer("/authorization/v2", [this, &s](const RecordedRequest& request) {
        Api::AuthorizationRequest asked;
        request.ParseBody(asked);
        // Two ways in: a client that already has the session token is accepted by its header, any
        // other must send a device token that decrypts to a non-empty secret.
        const bool bearer = request.Header("authorization") == "Bearer " + options_.sessionToken;
        if (!bearer) {
            // A device guest proves itself with its secret, sealed with the server's public key.
            try {
                const std::string secret =
                    asked.device_token().empty() ? std::string() : s.serverKey.Decrypt(asked.device_token());
                if (secret.empty()) {
                    return Error(401, 1, "unauthorized");
                }
                // Only log-ins by device token are recorded; one with the bearer token adds no
                // secret.
                std::lock_guard lock(s.mutex);
                s.deviceSecrets.push_back(secret);
            } catch (const std::exception&) {
                return Error(401, 1, "unauthorized");
            }
        }
        Api::AuthorizationResponseV2 reply;
        Api::AuthorizationResponse& response = *reply.mutable_authorization_response();
        response.set_token(options_.sessionToken);
        response.set_token_valid_to(kTokenValidTo);
        response.set_tutorial_finished(true);
        Api::PlayerProfile& profile = *response.mutable_player_profile();
        profile.set_id(kPlayerId);
        profile.set_name(kPlayerName);
        Api::ClientConfig& configs = *response.mutable_configs();
        // Calling the mutable accessor is enough to mark a sub-message as present, so the client
        // receives these two, though empty.
        configs.mutable_ftue();
        configs.mutable_slots_config();
        configs.set_game_websocket_url(SocketUrl());
        return Reply(reply);
    });
    Answer("/inventory/v2", [](const RecordedRequest&) {
        Api::PlayerInventoryResponse inventory;
        // The reply is fixed: purchases and bingos do not change the wallet shown here.
        inventory.mutable_inventory()->mutable_wallet()->set_bc(500);
        inventory.mutable_inventory()->mutable_stats()->set_level(kPlayerLevel);
        // A few power-ups, so that the round's end has no prompt to buy them.
        Api::PlayerBooster& boosters = *inventory.mutable_inventory()->add_boosters();
        boosters.set_item_id(Api::DoubleDaubBooster);
        boosters.set_remaining_uses(3);
        return Reply(inventory);
    });
    Answer("/events/status-and-balances",
           [](const RecordedRequest&) { return Reply(Api::EventsStatusResponse()); });
    Answer("/games/" + options_.gameId + "/join", [this, &s](const RecordedRequest&) {
        std::lock_guard lock(s.mutex);
        // One-shot: the flag is cleared at once, so the client's retry is answered. A held join
        // adds nothing to joinedWith.
        if (s.holdNextJoin) {
            s.holdNextJoin = false;
            return ScriptStep::Hold();
        }
        Api::JoinGameNotificationV2 reply;
        reply.set_game_id(options_.gameId);
        *reply.mutable_round_state() = s.RoundState();
        s.joinedWith.push_back(s.held);
        return Reply(reply);
    });
    // Every round's purchase and bingo call: the round id is the middle segment.
    for (int round = 1; round <= 5; ++round) {
        const std::string id = round == 1 ? options_.firstRoundId : "round-" + std::to_string(round);
        Answer("/rounds/" + id + "/purchase-card-package", [&s, id](const RecordedRequest& request) {
            Api::PurchaseCardRequest asked;
            request.ParseBody(asked);
            std::lock_guard lock(s.mutex);
            // The paths of finished rounds stay registered, so the id is compared with the current
            // round and a late purchase gets a 400.
            if (id != s.roundId || asked.card_package_id() != "pack-2") {
                return Error(400, 5, "no such package");
            }
            for (int card = 0; card < 2; ++card) {
                // A multiplier left out of the request parses as 0 and is dealt as 1.
                s.Deal(std::max(1, asked.multiplier()));
            }
            // The reply holds every card the player has in the round, as the client replaces its cards.
            Api::PurchaseCardResponse reply;
            *reply.mutable_cards() = s.RoundState().cards();
            // The power-up the meter fires first.
            reply.mutable_boosters_config()->add_prioritized_boosters()->set_item_id(Api::DoubleDaubBooster);
            return Reply(reply);
        });
        Answer("/rounds/" + id + "/bingo-call", [this, &s, id](const RecordedRequest& request) {
            Api::BingoCallRequest asked;
            request.ParseBody(asked);
            std::lock_guard lock(s.mutex);
            // Checked before the refusal: with both armed, the first call gets the error and the
            // next one the refusal. The pair is copied out before reset() clears it.
            if (s.failNextBingo) {
                const auto [status, code] = *s.failNextBingo;
                s.failNextBingo.reset();
                return Error(status, code, "bingo call failed");
            }
            Api::BingoCallResponse reply;
            // The number of balls called so far, not the last ball's number.
            reply.set_ball_call(static_cast<int>(s.balls.size()));
            // An armed refusal wins even over a valid bingo, and takes no place.
            if (s.refuseNextBingo) {
                reply.set_bingo(false);
                reply.set_timeout_end(*s.refuseNextBingo);
                s.refuseNextBingo.reset();
                return Reply(reply);
            }
            const Api::Card* card = s.FindCard(asked.card_id());
            const std::vector<bool> daubs(asked.daubs().begin(), asked.daubs().end());
            // A claim that fails here still gets a normal reply, without a place and without a
            // lock time. The round check turns down claims sent to a finished round's path.
            if (card != nullptr && id == s.roundId && IsBingo(*card, daubs, s.balls)) {
                reply.set_bingo(true);
                reply.set_place(s.nextPlace++);
                // Remembered for FinishRound, which uses it to decide which winners carry the
                // player's id.
                s.playerPlaces.insert(reply.place());
                s.bingoLeft = std::max(0, s.bingoLeft - 1);
                // The room hears of it as of anyone's bingo.
                Api::BatchedNotification batched;
                Api::BingoCallNotification& calls = *batched.mutable_bingo_call_notification();
                Api::BingoCall& call = *calls.add_bingo_calls();
                call.set_display_name(kPlayerName);
                call.set_place(reply.place());
                call.set_player_id(kPlayerId);
                call.set_player_level(kPlayerLevel);
                calls.set_bingo_left(s.bingoLeft);
                calls.set_round_id(s.roundId);
                // The frame goes to the socket before the HTTP reply is returned.
                socket_->Send(Frame("batched", batched));
            }
            return Reply(reply);
        });
    }
    socket_->DropOnClientFrame([&s](const std::string& text) { return s.OnClientFrame(text); });
}

void RoundLoopbackBackend::ScheduleRound(const std::string& startTimeIso) {
    std::lock_guard lock(state_->mutex);
    // Sets the time only: balls, places and cards stay, and no frame is sent.
    state_->roundStartIso = startTimeIso;
}

const std::string& RoundLoopbackBackend::RoundId() const {
    return state_->roundId;
}

void RoundLoopbackBackend::CallBall(int number) {
    Api::BallCallNotification ball;
    {
        std::lock_guard lock(state_->mutex);
        state_->balls.push_back(number);
        ball.set_ball_call(number);
        ball.set_round_id(state_->roundId);
        ball.set_bingo_left(state_->bingoLeft);
        // The five called before it, newest first.
        const std::vector<int>& balls = state_->balls;
        // The new ball is already the last element, so the size is at least 1 and the subtraction
        // can't wrap. After 7, 12 and 30, calling 41 lists 30, 12, 7; the first ball of a round
        // lists none.
        for (std::size_t i = balls.size() - 1; i > 0 && ball.last_5_balls_size() < 5; --i) {
            ball.add_last_5_balls(balls[i - 1]);
        }
    }
    socket_->Send(Frame("ball_call", ball));
}

std::vector<int> RoundLoopbackBackend::BallsCalled() const {
    std::lock_guard lock(state_->mutex);
    // The copy is made while the lock is held, so the caller gets a consistent snapshot. The other
    // record getters that lock do the same.
    return state_->balls;
}

void RoundLoopbackBackend::CallOthersBingo(const std::string& displayName, int level) {
    Api::BatchedNotification batched;
    {
        std::lock_guard lock(state_->mutex);
        Api::BingoCallNotification& calls = *batched.mutable_bingo_call_notification();
        Api::BingoCall& call = *calls.add_bingo_calls();
        call.set_display_name(displayName);
        // Takes the next place from the counter the player's bingos use: after a player's bingo at
        // place 1, this one gets place 2 and the id "other-2".
        call.set_place(state_->nextPlace++);
        call.set_player_id("other-" + std::to_string(call.place()));
        call.set_player_level(level);
        // Stops at 0, so further scripted bingos never report a negative count.
        state_->bingoLeft = std::max(0, state_->bingoLeft - 1);
        calls.set_bingo_left(state_->bingoLeft);
        calls.set_round_id(state_->roundId);
    }
    socket_->Send(Frame("batched", batched));
}

void RoundLoopbackBackend::FinishRound(const std::vector<ScriptedWinner>& winners,
                                       const std::string& nextRoundStartIso) {
    Api::RoundFinishedNotification finished;
    {
        std::lock_guard lock(state_->mutex);
        State& s = *state_;
        // The finished round's id and the player's places are read here, before the lines below
        // replace them with the next round's.
        finished.set_round_id(s.roundId);
        for (const ScriptedWinner& winner : winners) {
            Api::RewardWinner& added = *finished.add_winners();
            added.set_display_name(winner.displayName);
            added.set_place(winner.place);
            added.set_amount(winner.amount);
            added.set_player_level(winner.level);
            // A place the player's bingo took is the player's, as the others' are theirs.
            added.set_player_id(
                s.playerPlaces.count(winner.place) > 0 ? kPlayerId : "other-" + std::to_string(winner.place));
            Api::RewardItem& credits = *added.add_rewards();
            credits.set_item_id(Api::BingoCredits);
            credits.set_amount(winner.amount);
        }
        // Numbering starts from 1 whatever the first round's id was, so the second round is always
        // "round-2", which matches the paths registered in Install().
        s.roundId = "round-" + std::to_string(++s.roundNumber);
        s.roundStartIso = nextRoundStartIso;
        // Only the round's own progress is reset. Cards, held daubs and arrival counts stay as
        // records across rounds.
        s.balls.clear();
        s.nextPlace = 1;
        s.playerPlaces.clear();
        s.bingoLeft = kBingosPerRound;
        finished.mutable_next_round()->set_round_id(s.roundId);
        *finished.mutable_next_round()->mutable_round_rules() = Rules();
        finished.set_round_start_time(nextRoundStartIso);
    }
    socket_->Send(Frame("round_finished", finished));
}

void RoundLoopbackBackend::SendChatLine(const std::string& displayName, const std::string& text) {
    Api::BatchedNotification batched;
    Api::ChatMessage& line = *batched.add_chat_messages();
    line.set_name(displayName);
    line.set_message(text);
    // The id is made from the name, so lines under one name come from one sender.
    line.set_player_id("chat-" + displayName);
    socket_->Send(Frame("batched", batched));
}

void RoundLoopbackBackend::SendRaw(const std::string& text) {
    // Sent without the envelope Frame() builds, so a script can send text that does not parse.
    socket_->Send(text);
}

void RoundLoopbackBackend::DropSocketAfterDaubFrames(int count, std::vector<int> ballsWhileAway) {
    std::lock_guard lock(state_->mutex);
    // Replaces an earlier arming together with its balls; a count of 0 disarms it.
    state_->dropAfterDaubFrames = count;
    state_->ballsWhileAway = std::move(ballsWhileAway);
}

void RoundLoopbackBackend::HoldNextJoin() {
    std::lock_guard lock(state_->mutex);
    state_->holdNextJoin = true;
}

std::size_t RoundLoopbackBackend::HeldJoins() const {
    // The join handler is the only one here that holds a request, so the count of all held
    // requests is the count of held joins.
    return https_->HeldCount();
}

void RoundLoopbackBackend::ForgetHeldRequests() {
    https_->Release(ScriptedReply{404, {}, {}});
}

std::size_t RoundLoopbackBackend::HeldRequests() const {
    return https_->HeldCount();
}

void RoundLoopbackBackend::RefuseNextBingo(const std::string& lockEndIso) {
    std::lock_guard lock(state_->mutex);
    // Kept as text and sent back unchanged as the reply's timeout end. Arming again before a bingo
    // call replaces the earlier time.
    state_->refuseNextBingo = lockEndIso;
}

void RoundLoopbackBackend::FailNextBingo(int status, int code) {
    std::lock_guard lock(state_->mutex);
    state_->failNextBingo = std::pair{status, code};
}

std::vector<std::string> RoundLoopbackBackend::DeviceSecrets() const {
    std::lock_guard lock(state_->mutex);
    return state_->deviceSecrets;
}

std::vector<std::vector<HeldDaub>> RoundLoopbackBackend::JoinedWithDaubs() const {
    std::lock_guard lock(state_->mutex);
    return state_->joinedWith;
}

std::vector<Api::Card> RoundLoopbackBackend::Cards() const {
    std::lock_guard lock(state_->mutex);
    return state_->cards;
}

std::vector<HeldDaub> RoundLoopbackBackend::HeldDaubs() const {
    std::lock_guard lock(state_->mutex);
    return state_->held;
}

std::map<HeldDaub, int> RoundLoopbackBackend::DaubArrivals() const {
    std::lock_guard lock(state_->mutex);
    return state_->arrivals;
}

std::size_t RoundLoopbackBackend::DaubFrameCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->daubFrames;
}

std::vector<Net::Testing::RecordedRequest> RoundLoopbackBackend::RequestsTo(const std::string& path) const {
    return https_->RequestsTo(path);
}

std::vector<Net::Testing::RecordedRequest> RoundLoopbackBackend::Requests() const {
    return https_->Requests();
}

std::size_t RoundLoopbackBackend::RequestCount() const {
    return https_->RequestCount();
}

void RoundLoopbackBackend::Answer(const std::string& path,
                                  Net::Testing::LoopbackHttpsServer::Handler handler) {
    // Recorded along with the handler, so a path registered through here is never listed as
    // unknown. Paths are given without a query, as UnknownRequests() compares them.
    answered_.insert(path);
    https_->Handle(path, std::move(handler));
}

std::vector<std::string> RoundLoopbackBackend::UnknownRequests() const {
    std::vector<std::string> unknown;
    for (const RecordedRequest& request : https_->Requests()) {
        const std::string path = PathOf(request.target);
        if (answered_.count(path) == 0) {
            // Gives entries such as "GET /some/path", one per request, so a call repeated by the
            // client is listed each time.
            unknown.push_back(request.method + " " + path);
        }
    }
    return unknown;
}

std::vector<std::string> RoundLoopbackBackend::UpgradeTargets() const {
    return socket_->UpgradeTargets();
}

std::vector<std::string> RoundLoopbackBackend::Frames() const {
    return socket_->Frames();
}

std::size_t RoundLoopbackBackend::OpenSockets() const {
    return socket_->OpenCount();
}

}  // namespace Tovak::RoundLoopback
