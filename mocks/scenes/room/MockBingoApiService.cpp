/*
 * Plays a scripted bingo room out of timers and canned messages. A join builds the round's state,
 * records it, raises it and starts the ball script, which leads to a winner's bingo and a finished
 * round. A purchase replaces the cards held here, and boosters later write into those same card
 * records, guided by the called balls and the round that the join recorded. Delayed replies ask a
 * liveness token before they touch the service, while the ball script is owned by
 * DisposeWithService.
 */
#include "mocks/scenes/room/MockBingoApiService.h"

#include <optional>

#include "bingo/Bingo75Utils.h"
#include "bingo/aimed/AimedPlacement.h"
#include "framework/Config.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/FrameLoop.h"
#include "protocol/CardFeaturesExtensions.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/api/GameRestartNotification.pb.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/MutePlayerRequest.pb.h"
#include "protocol/api/MutePlayerResponse.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RemovePlayerMessagesRequest.pb.h"
#include "protocol/api/RemovePlayerMessagesResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/api/StartStreamHostNotification.pb.h"
#include "protocol/api/StopStreamHostNotification.pb.h"
#include "protocol/api/StreamEntryHostNotification.pb.h"
#include "protocol/api/StreamQueuePositionChangeNotification.pb.h"
#include "protocol/api/VideoRoundBreakListChangedNotification.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/ChatMute.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/PlayerJoinedNotification.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::Mock {

namespace {

// The joined round and the canned cards both carry this id. PlaceBooster compares the two, so a
// card made with another id would get no booster.
constexpr const char* RoundId = "RoundId";
constexpr const char* NextRoundId = "NextRoundId";
constexpr const char* ScheduledRoundId = "ScheduledRoundId";
const Core::TimeSpan JoinDelay = Core::TimeSpan::FromSeconds(0.25);
// Serves as the wait before the first ball, the gap between balls and the pause between the last
// ball and the round's end.
const Core::TimeSpan BallPeriod = Core::TimeSpan::FromSeconds(4);
const Core::TimeSpan ReplyDelay = Core::TimeSpan::FromSeconds(0.5);

// Every purchased card's numbers, row by row.
constexpr int CannedCells[25] = {13, 17, 34, 51, 66, 11, 29, 41, 46, 72, 2,  18, 32,
                                 58, 67, 14, 28, 39, 54, 73, 4,  22, 44, 48, 65};
// The middle of five rows of five, counted row by row: 2 * 5 + 2 = 12. The number 32 stands there
// and stays; the cell is marked by an extra daub instead.
constexpr int CentreCell = 12;

// The scene clock's UTC time plus the offset, in the server's ISO text.
std::string IsoFromNow(Core::TimeSpan offset) {
    return Framework::DateTimeUtils::GetIsoFromDateTime(Core::FrameLoop::Main().Clock().UtcNow() + offset);
}

Api::Booster BoosterOf(Api::ItemId item) {
    Api::Booster booster;
    booster.set_item_id(item);
    return booster;
}

// The rules of the joined round and of the next one: 75 balls, packages 1 to packageCount of n cards at
// n credits, coin boosters worth 1, 2 and 3.
void FillRules(Api::RoundRules& rules, int packageCount) {
    rules.set_number_of_bingo_balls(75);
    for (int n = 1; n <= packageCount; ++n) {
        // The new package belongs to the rules message, so the setters below write straight into
        // it.
        Api::CardPackage& package = *rules.add_card_packages();
        package.set_cards_count(n);
        package.set_credits_cost(n);
        package.set_id(std::to_string(n));
    }
    for (int value : {1, 2, 3}) {
        rules.add_coin_booster_values(value);
    }
}

Api::Card CannedCard(int index) {
    Api::Card card;
    card.set_index(index);
    // Ids count from one while indexes count from zero: index 1 gives "CardId-2", the card that
    // LuckyBingoCall names.
    card.set_card_id("CardId-" + std::to_string(index + 1));
    card.set_round_id(RoundId);
    for (int number : CannedCells) {
        card.add_cells(number);
    }
    // One flag per cell, in the order of the numbers, so position 12 in this list speaks for
    // position 12 in the cells. Only that flag is true.
    for (int cell = 0; cell < 25; ++cell) {
        card.mutable_card_features()->add_extra_daubs(cell == CentreCell);
    }
    return card;
}

// The guest name of the canned winner: "Guest" and four capital letters.
std::string GuestName(Core::Random& random) {
    std::string name = "Guest";
    for (int letter = 0; letter < 4; ++letter) {
        // The drawn number is an offset from 'A': 0 gives 'A' and 25 gives 'Z'.
        name += static_cast<char>('A' + random.Next(26));
    }
    return name;
}

}  // namespace

MockBingoApiService::MockBingoApiService(std::shared_ptr<Core::Random> random) : random_(std::move(random)) {}

Rx::Observable<Rx::Unit> MockBingoApiService::JoinGame(const std::string& gameId) {
    // Recorded by the call itself, whereas everything below waits for a subscription.
    gameId_ = gameId;
    // The lambda gets its own copy of the token, so that it can ask whether the service still
    // exists without reading a member of it.
    const Core::LivenessToken alive = liveness_.Token();
    return Rx::Observable<>::Timer(JoinDelay).SelectMany([this, alive](std::int64_t) {
        if (!alive) {
            // An empty stream completes with no value, so a subscriber left over from a destroyed
            // service sees neither a join nor an error.
            return Rx::Observable<>::Empty<Rx::Unit>();
        }
        auto state = std::make_shared<Api::RoundState>();
        state->mutable_round()->set_round_id(RoundId);
        FillRules(*state->mutable_round()->mutable_round_rules(), 4);
        *state->mutable_next_booster() = BoosterOf(Api::CoinBooster);
        // The next round has just its id here; its rules come with the finished notification.
        state->mutable_next_round()->set_round_id(NextRoundId);
        // Counted from the moment the timer fires, not from the call to JoinGame.
        state->set_round_start_time(IsoFromNow(Core::TimeSpan::FromSeconds(1)));
        state->set_active_round_entry_allowed(true);
        // Taken in before the event is raised, so that a GameJoined handler which asks for the
        // cards or applies a booster already meets the new round.
        TakeInJoinedState(state);
        gameJoined_.Raise(state);
        // A handler of the event may have destroyed the service, so the token is asked again
        // before a member is used.
        if (alive) {
            StartBallScript();
        }
        return Rx::Observable<>::ReturnUnit();
    });
}

void MockBingoApiService::TakeInJoinedState(const std::shared_ptr<Api::RoundState>& state) {
    // The balls are added to those already in the set, which is not emptied by a join. The state
    // built by JoinGame lists no balls and no cards, so here the insert adds nothing and the next
    // call leaves the card map empty.
    calledBalls_.insert(state->ball_calls().begin(), state->ball_calls().end());
    ReplaceCards(state);
    // A copy, so that a receiver changing the message does not change the round that boosters are
    // checked against.
    currentRound_ = std::make_shared<Api::Round>(state->round());
}

template <class TOwner>
void MockBingoApiService::ReplaceCards(const std::shared_ptr<TOwner>& owner) {
    // The old pointers lead into the message that cardsOwner_ still holds, so they are dropped
    // before that message is released below.
    cards_.clear();
    for (Api::Card& card : *owner->mutable_cards()) {
        // The address is that of the card inside the message, not of a copy, so a booster placed
        // later shows on the card the receiver holds. Of two cards with the same id, the later one
        // stays.
        cards_[card.card_id()] = &card;
    }
    // Without this the message could die with its last receiver and leave the pointers dangling. A
    // shared pointer to void takes either kind of message and still destroys it as its real type.
    cardsOwner_ = owner;
}

void MockBingoApiService::StartBallScript() {
    // With nothing to own the subscription the script does not start: the join still completes,
    // but no ball is called and the round does not finish.
    if (DisposeWithService == nullptr) {
        return;
    }
    const std::vector<int> balls{ScriptedBall};
    const int count = static_cast<int>(balls.size());
    // The count ends the first timer after the last ball, which keeps the tick a valid index into
    // balls. The balls are handled in Do, because Subscribe gets the tick of the second timer, the
    // one that ends the round.
    DisposeWithService->Add(Rx::Observable<>::Timer(BallPeriod, BallPeriod, count)
                                .Do([this, balls, count](std::int64_t tick) {
                                    auto call = std::make_shared<Api::BallCallNotification>();
                                    call->set_ball_call(balls[static_cast<std::size_t>(tick)]);
                                    // Balls still to come after this one: with a single ball it is
                                    // 1 - 1 - 0 = 0, with two it would be 1 and then 0.
                                    call->set_bingo_left(count - 1 - static_cast<int>(tick));
                                    // Without a round id it counts for the current round.
                                    calledBalls_.insert(call->ball_call());
                                    // Raised after the insert, so that a handler which places a
                                    // booster works with this ball already counted as called.
                                    ballCalled_.Raise(call);
                                })
                                .ContinueWith(Rx::Observable<>::Timer(BallPeriod))
                                .Subscribe([this](std::int64_t) {
                                    // Built once for both events, because the winner's name is
                                    // drawn at random: building it again could give the bingo and
                                    // the round's end different names.
                                    const std::shared_ptr<Api::RoundFinishedNotification> finished =
                                        BuildRoundFinished();
                                    // The winner's bingo first, as a live room tells it, so that the room's
                                    // winners panel shows the round's winner.
                                    bingoCalled_.Raise(WinnerBingo(finished->winners(0)));
                                    roundFinished_.Raise(finished);
                                }));
}

std::shared_ptr<Api::BingoCallNotification> MockBingoApiService::WinnerBingo(
    const Api::RewardWinner& winner) {
    auto notification = std::make_shared<Api::BingoCallNotification>();
    // The values are taken from the winner itself, so the bingo and the finished round agree on
    // name, place and level. The amount is not carried over.
    Api::BingoCall& call = *notification->add_bingo_calls();
    call.set_display_name(winner.display_name());
    call.set_profile_picture(winner.profile_picture());
    call.set_place(winner.place());
    call.set_player_id(winner.player_id());
    call.set_frame(winner.frame());
    call.set_player_level(winner.player_level());
    return notification;
}

std::shared_ptr<Api::RoundFinishedNotification> MockBingoApiService::BuildRoundFinished() {
    auto finished = std::make_shared<Api::RoundFinishedNotification>();
    // The ball script reads winners(0), so at least one winner has to be added here.
    Api::RewardWinner& winner = *finished->add_winners();
    winner.set_display_name(GuestName(*random_));
    winner.set_profile_picture("profile://2");
    winner.set_frame(Api::PlayerFrameWhite);
    winner.set_amount(1120);
    winner.set_place(2);
    winner.set_player_id("PlayerId");
    winner.set_player_level(WinnerLevel);
    finished->mutable_next_round()->set_round_id(NextRoundId);
    // Two packages, where the joined round offers four.
    FillRules(*finished->mutable_next_round()->mutable_round_rules(), 2);
    finished->mutable_scheduled_round()->set_round_id(ScheduledRoundId);
    finished->set_round_start_time(IsoFromNow(Core::TimeSpan::FromSeconds(30)));
    return finished;
}

Rx::Observable<Rx::Unit> MockBingoApiService::CloseSocketAsync() {
    // Gives no value, no completion and no error, so a caller that waits on it goes on waiting
    // until it disposes of the subscription.
    return Rx::Observable<>::Never<Rx::Unit>();
}

Net::ApiReply<Api::MutePlayerResponse> MockBingoApiService::SendMutePlayerRequest(
    const Api::MutePlayerRequest&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::MutePlayerResponse>>();
}

Net::ApiReply<Api::RemovePlayerMessagesResponse> MockBingoApiService::RemovePlayerMessagesRequest(
    const Api::RemovePlayerMessagesRequest&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::RemovePlayerMessagesResponse>>();
}

Net::ApiReply<Api::PurchaseCardResponse> MockBingoApiService::PurchaseCardPackage(
    const std::string&, const Api::PurchaseCardRequest&) {
    // Neither argument is read, so the package asked for makes no difference to the reply.
    const Core::LivenessToken alive = liveness_.Token();
    return Rx::Observable<>::Timer(ReplyDelay).SelectMany([this, alive](std::int64_t) {
        if (!alive) {
            return Rx::Observable<>::Empty<std::shared_ptr<Api::PurchaseCardResponse>>();
        }
        auto reply = std::make_shared<Api::PurchaseCardResponse>();
        // Indexes 0 to 3 give the ids "CardId-1" to "CardId-4".
        for (int index = 0; index < 4; ++index) {
            *reply->add_cards() = CannedCard(index);
        }
        *reply->mutable_next_booster() = BoosterOf(Api::CoinBooster);
        // The booster it names comes first, so that the round engine's client boosters, which choose among
        // the configured boosters the inventory holds, choose it too (the round's rules weigh none).
        *reply->mutable_boosters_config()->add_prioritized_boosters() = BoosterOf(Api::CoinBooster);
        // CannedCard leaves the daubs empty, so each card gets 25 false flags here, one per cell,
        // and code that looks up a daub by cell finds an entry.
        for (Api::Card& card : *reply->mutable_cards()) {
            if (card.card_daubs_size() == 0) {
                for (int cell = 0; cell < card.cells_size(); ++cell) {
                    card.add_card_daubs(false);
                }
            }
        }
        // Done before the reply is returned, so a receiver that applies a booster at once reaches
        // the new cards. The cards of an earlier purchase drop out of the map.
        ReplaceCards(reply);
        return Rx::Observable<>::Return(reply);
    });
}

Net::ApiReply<Api::BingoCallResponse> MockBingoApiService::BingoCall(const std::string&,
                                                                     const Api::BingoCallRequest&) {
    // Defer builds a new message for each subscription, so two subscribers do not share a reply.
    return Rx::Observable<>::Defer([] {
        auto reply = std::make_shared<Api::BingoCallResponse>();
        reply->set_bingo(true);
        return Rx::Observable<>::Return(reply);
    });
}

Net::ApiReply<Api::ApplyLuckyRocketResponse> MockBingoApiService::LuckyBingoCall(
    const std::string&, const Api::ApplyLuckyRocketRequest&) {
    return Rx::Observable<>::Defer([] {
        auto reply = std::make_shared<Api::ApplyLuckyRocketResponse>();
        Api::LuckyRocketCallResult& result = *reply->add_call_results();
        // Fixed, whatever the request says; a card with this id is held only after a purchase.
        result.set_card_id("CardId-2");
        result.set_place(1);
        result.set_is_bingo(true);
        return Rx::Observable<>::Return(reply);
    });
}

Net::ApiReply<Api::ApplyBoosterResponse> MockBingoApiService::ApplyBooster(
    const std::string&, const Api::ApplyBoosterRequest& request) {
    // Read now, as the request is only borrowed and may be gone when the timer fires.
    const Api::ItemId item = request.booster().item_id();
    const Core::LivenessToken alive = liveness_.Token();
    return Rx::Observable<>::Timer(ReplyDelay).SelectMany([this, alive, item](std::int64_t) {
        if (!alive) {
            return Rx::Observable<>::Empty<std::shared_ptr<Api::ApplyBoosterResponse>>();
        }
        // The placement runs when the delay ends, so it sees the cards and balls of that moment,
        // not those of the request.
        return Rx::Observable<>::Return(PlaceBooster(item));
    });
}

std::shared_ptr<Api::ApplyBoosterResponse> MockBingoApiService::PlaceBooster(Api::ItemId item) {
    auto reply = std::make_shared<Api::ApplyBoosterResponse>();
    *reply->mutable_next_booster() = BoosterOf(Api::TripleDaubBooster);
    // Before the first join there is no round, so default rules and an empty id stand in; cards of
    // "RoundId" would then fail the check below.
    const Api::RoundRules rules = currentRound_ ? currentRound_->round_rules() : Api::RoundRules();
    const std::string currentRoundId = currentRound_ ? currentRound_->round_id() : std::string();
    for (auto& [cardId, card] : cards_) {
        // Cards of another round and cards that already have their bingo are left unchanged and
        // out of the reply.
        if (card->round_id() != currentRoundId || card->card_state() == Api::bingo) {
            continue;
        }
        // The first prize with a collection item is taken and later ones are not looked at. The
        // pointer leads into the card's own features, so it is used before Append changes them.
        const Api::CellPrize* collectionPrize = nullptr;
        for (const Api::CellPrize& prize : card->card_features().cell_prizes()) {
            if (!prize.collection_item_id().empty()) {
                collectionPrize = &prize;
                break;
            }
        }
        std::optional<Api::CardFeatures> made;
        // Aiming at the prize's cell takes both a collection prize and a development environment;
        // otherwise the usual placement runs. A canned card starts with no cell prizes, so its
        // first booster goes the usual way.
        if (collectionPrize != nullptr && Framework::Config::IsDevelopmentEnvironment()) {
            made = BingoClient::AimedPlacement::CreateCheatedBoosterForCard(item, calledBalls_, *card, rules,
                                                                            collectionPrize->cell_index());
        } else {
            made = BingoClient::Bingo75Utils::CreateBoosterForCard(item, calledBalls_, *card, rules);
        }
        // A card given no features gets no entry: the reply's map takes no empty one.
        if (!made) {
            continue;
        }
        // The card gathers the features of every booster so far, which the next placement then
        // takes into account, while the reply tells just what this booster gave.
        Api::CardFeaturesExtensions::Append(*card->mutable_card_features(), *made);
        (*reply->mutable_booster_effect())[cardId] = *made;
    }
    return reply;
}

Net::ApiReply<Api::ApplyLuckyRocketResponse> MockBingoApiService::ApplyLuckyDaub(
    const std::string&, const Api::ApplyLuckyRocketRequest&) {
    // Only the token is captured, since the answer needs nothing from the service; it carries no
    // call results.
    const Core::LivenessToken alive = liveness_.Token();
    return Rx::Observable<>::Timer(ReplyDelay).SelectMany([alive](std::int64_t) {
        if (!alive) {
            return Rx::Observable<>::Empty<std::shared_ptr<Api::ApplyLuckyRocketResponse>>();
        }
        return Rx::Observable<>::Return(std::make_shared<Api::ApplyLuckyRocketResponse>());
    });
}

Net::ApiReply<Api::GetNextBoosterResponse> MockBingoApiService::GetNextBooster() {
    // Made on the first call and then handed to every caller as the same object, so a change made
    // by one receiver is seen by the next.
    if (nextBooster_ == nullptr) {
        nextBooster_ = std::make_shared<Api::GetNextBoosterResponse>();
        *nextBooster_->mutable_next_booster() = BoosterOf(Api::CoinBooster);
    }
    return Rx::Observable<>::Return(nextBooster_);
}

Net::ApiReply<Api::CollectRewardsResponse> MockBingoApiService::ExecuteCoinBooster(const std::string&,
                                                                                   const std::string&,
                                                                                   const Api::BitArray&) {
    return Rx::Observable<>::Defer(
        [] { return Rx::Observable<>::Return(std::make_shared<Api::CollectRewardsResponse>()); });
}

Net::ApiReply<Api::BingoCallResponse> MockBingoApiService::ExecuteInstantWinBooster(const std::string&,
                                                                                    const std::string&,
                                                                                    const Api::BitArray&) {
    // The bingo flag is left at its default, unlike in BingoCall, which sets it.
    return Rx::Observable<>::Defer(
        [] { return Rx::Observable<>::Return(std::make_shared<Api::BingoCallResponse>()); });
}

std::vector<std::string> MockBingoApiService::CardIds() const {
    std::vector<std::string> ids;
    // The map is sorted by id, so the list is too. It is empty after a join, until a purchase
    // brings cards.
    for (const auto& [id, card] : cards_) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace Tovak::Mock
