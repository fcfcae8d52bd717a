/*
 * Stands in front of the bingo API service and plays boosters on the client: it chooses the next
 * booster from the inventory, places its effect on the cards and stores the outcome so that a
 * rejoin can restore it. Joining a round or buying cards fills the card map with pointers into the
 * received message, so marks made here show in that message too. The called balls, the round and
 * its custom shape are shared state read by placement, bingo checks and booster choice. When a
 * round finishes, its cards and rules are set aside for the lucky daub.
 */
#include "bingo/ClientBoostersBingoApiDecorator.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "bingo/Bingo75Utils.h"
#include "bingo/BitArrayExtensions.h"
#include "bingo/RandomBoosterPlacement.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/Base64.h"
#include "platform/core/Random.h"
#include "protocol/CardExtensions.h"
#include "protocol/CellPrizeExtensions.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/RoundRulesExtensions.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient {

namespace {

// The card's cards as pointers that share the message holding them.
template <class TOwner>
std::vector<std::shared_ptr<Api::Card>> SharedCards(const std::shared_ptr<TOwner>& owner,
                                                    google::protobuf::RepeatedPtrField<Api::Card>& cards) {
    // The aliasing constructor of shared_ptr is used: each pointer addresses one card inside the
    // message but counts as a reference to the whole message. One held card therefore keeps all of
    // it alive, and an edit through the pointer changes the message itself.
    std::vector<std::shared_ptr<Api::Card>> shared;
    for (Api::Card& card : cards) {
        shared.emplace_back(owner, &card);
    }
    return shared;
}

// The first prize of the card that carries a collection item, null for none.
const Api::CellPrize* FirstCollectionPrize(const Api::Card& card) {
    for (const Api::CellPrize& prize : card.card_features().cell_prizes()) {
        if (Api::CellPrizeExtensions::HasCollection(&prize)) {
            return &prize;
        }
    }
    return nullptr;
}

// Returns a copy of the flags, so the caller still has the state from before a merge when it asks
// NewlyExtraDaubed for the difference.
Api::BitArray ExtraDaubs(const Api::Card& card) {
    return {card.card_features().extra_daubs().begin(), card.card_features().extra_daubs().end()};
}

}  // namespace

// A null placement is replaced by RandomBoosterPlacement, so the placing methods can use
// placement_ without a check.
ClientBoostersBingoApiDecorator::ClientBoostersBingoApiDecorator(
    std::shared_ptr<Net::IBingoApiService> bingoApiService,
    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
    std::shared_ptr<Application::ICollectionsService> collectionsService,
    std::shared_ptr<Framework::IApplicationService> applicationService,
    std::shared_ptr<const IBoosterPlacement> placement)
    : bingoApiService_(std::move(bingoApiService)),
      inventoryViewModel_(std::move(inventoryViewModel)),
      keyValueStorage_(std::move(keyValueStorage)),
      collectionsService_(std::move(collectionsService)),
      applicationService_(std::move(applicationService)),
      placement_(placement ? std::move(placement) : std::make_shared<RandomBoosterPlacement>()) {
    // Joined, ball and finished events update the state here before they are raised again, while
    // bingo calls and start time changes pass straight through. The handlers capture a plain this,
    // so the connections must end before the object does.
    Net::IBingoApiService& api = *bingoApiService_;
    connections_.push_back(api.GameJoined().Connect([this](const auto& state) { OnGameJoined(state); }));
    connections_.push_back(api.BallCalled().Connect([this](const auto& ball) { OnBallCalled(ball); }));
    connections_.push_back(
        api.BingoCalled().Connect([this](const auto& calls) { bingoCalled_.Raise(calls); }));
    connections_.push_back(
        api.RoundFinished().Connect([this](const auto& finished) { OnRoundFinished(finished); }));
    connections_.push_back(api.RoundStartTimeChanged().Connect(
        [this](const auto& change) { roundStartTimeChanged_.Raise(change); }));
}

ClientBoostersBingoApiDecorator::~ClientBoostersBingoApiDecorator() {
    Dispose();
}

// Cancels the collection count whose timer was stored last.
void ClientBoostersBingoApiDecorator::Dispose() {
    daubCellDispose_.Dispose();
}

// --- The round events --------------------------------------------------------------------------------

void ClientBoostersBingoApiDecorator::OnGameJoined(const std::shared_ptr<Api::RoundState>& state) {
    // The joined round's balls are the whole set: an earlier round's never stay.
    ballCallsMap_ = std::set<int>(state->ball_calls().begin(), state->ball_calls().end());
    // The order of these steps matters. The shape is computed from round_, and RestoreRoundData
    // needs the cards to merge into as well as the shape, which IsBoosterApplicable reads when it
    // judges the stored booster.
    SetCardsMap(SharedCards(state, *state->mutable_cards()));
    round_ = state->has_round() ? std::make_unique<Api::Round>(state->round()) : nullptr;
    SetCustomBingoPattern();
    RestoreRoundData();
    // A booster restored from storage, or still held from before the join, is kept. Only when
    // there is neither is a new one drawn.
    if (!nextBooster_) {
        std::optional<Api::Booster> next = GetNextBoosterInternal();
        nextBooster_ = next ? std::make_unique<Api::Booster>(*next) : nullptr;
    }
    // The state is rewritten before it is raised, so listeners get the booster chosen here in
    // place of the server's. The consumed balls become all balls of the joined round, without
    // duplicates.
    if (nextBooster_) {
        *state->mutable_next_booster() = *nextBooster_;
    } else {
        state->clear_next_booster();
    }
    state->clear_consumed_ball_calls();
    for (int ball : ballCallsMap_) {
        state->add_consumed_ball_calls(ball);
    }
    gameJoined_.Raise(state);
}

// Reads back the record that StoreRoundData writes: an encoded ApplyBoosterResponse in Base64. A
// missing or empty text returns without a log; one that does not decode or parse is logged, and
// cards and booster stay as they were.
void ClientBoostersBingoApiDecorator::RestoreRoundData() {
    const std::optional<std::string> stored = keyValueStorage_->LoadText(ClientBoostersDataKey);
    if (!stored || stored->empty()) {
        return;
    }
    const std::optional<std::string> bytes = Core::Base64::Decode(*stored);
    Api::ApplyBoosterResponse data;
    if (!bytes) {
        Framework::Log::Error(fmt::format("{0} is not base64; ignored", ClientBoostersDataKey));
        return;
    }
    if (const Api::ParseResult parsed = Api::Parse(*bytes, data); !parsed) {
        Framework::Log::Error(
            fmt::format("{0} does not parse: {1}; ignored", ClientBoostersDataKey, parsed.Error()));
        return;
    }
    // The effects come back whatever the stored next booster: the cells they marked stay marked.
    for (const auto& [cardId, features] : data.booster_effect()) {
        // Effects are matched by card id, and an entry whose card is not in the map is skipped.
        // With a record for cards A and B and only B joined, B alone is merged.
        if (const auto found = cardsMap_.find(cardId); found != cardsMap_.end()) {
            Bingo75Utils::MergeEffectOnce(*found->second->mutable_card_features(), features);
        }
    }
    // The stored booster must still pass the rules of the present room and round. If it does not,
    // nextBooster_ is left alone, and OnGameJoined draws one if it is null.
    if (data.has_next_booster() && IsBoosterApplicable(data.next_booster().item_id())) {
        nextBooster_ = std::make_unique<Api::Booster>(data.next_booster());
    }
}

void ClientBoostersBingoApiDecorator::OnBallCalled(
    const std::shared_ptr<Api::BallCallNotification>& notification) {
    // A notification without a round id counts for the current round. One that names another round
    // is still raised, but its ball is not recorded and so cannot support a bingo here.
    if (notification->round_id().empty() || notification->round_id() == CurrentRoundId()) {
        ballCallsMap_.insert(notification->ball_call());
    }
    ballCalled_.Raise(notification);
}

void ClientBoostersBingoApiDecorator::OnRoundFinished(
    const std::shared_ptr<Api::RoundFinishedNotification>& notification) {
    // Must run while round_ is still the finished round, because the cards are picked by its id.
    // The round itself is then kept beside them, since ApplyLuckyDaub needs its rules after round_
    // has moved on.
    DiscardRoundCards();
    luckyDaubRound_ = std::move(round_);
    round_ =
        notification->has_next_round() ? std::make_unique<Api::Round>(notification->next_round()) : nullptr;
    SetCustomBingoPattern();
    ballCallsMap_.clear();
    nextBooster_.reset();
    if (!notification->server_time().empty()) {
        if (const auto serverTime = Framework::DateTimeUtils::TryParseFromIso(notification->server_time())) {
            Framework::Config::SetServerTime(*serverTime);
        } else {
            Framework::Log::Error("RoundFinished: unreadable server_time " + notification->server_time());
        }
    }
    // Raised last, when the state already belongs to the next round. A handler that calls
    // GetNextBooster gets a fresh draw under that round's rules.
    roundFinished_.Raise(notification);
}

// Replaces the whole map, so cards missing from the new list are dropped. Of two cards with the
// same id, the later one stays.
void ClientBoostersBingoApiDecorator::SetCardsMap(std::vector<std::shared_ptr<Api::Card>> cards) {
    cardsMap_.clear();
    for (std::shared_ptr<Api::Card>& card : cards) {
        Api::CardExtensions::FillEmptyCardDaubs(*card);
        const std::string cardId = card->card_id();
        cardsMap_.insert_or_assign(cardId, std::move(card));
    }
}

void ClientBoostersBingoApiDecorator::SetCustomBingoPattern() {
    // The value -1 stands for a round without a shape of its own, and for no round at all. It is
    // set first so that the shape of an earlier round cannot survive, which is also why this
    // method must run each time round_ changes.
    currentCustomShape_ = -1;
    if (!round_) {
        return;
    }
    const Api::RoundRules& rules = round_->round_rules();
    switch (Api::RoundRulesExtensions::GetWinningShape(rules)) {
        case Api::WinningShape::Blackout:
            currentCustomShape_ = Bingo75Utils::GetBlackoutPattern();
            break;
        case Api::WinningShape::Custom:
            currentCustomShape_ = BitArrayExtensions::ToInt32(
                Api::BitArray(rules.custom_bingo_pattern().begin(), rules.custom_bingo_pattern().end()));
            break;
        case Api::WinningShape::Standard:
            break;
    }
}

// Moves only the current round's cards to the lucky daub map. If round A ends while cards for
// round B are already held, A's cards move and B's stay in cardsMap_. The cards set aside earlier
// are dropped first, so the lucky daub map holds one round at a time.
void ClientBoostersBingoApiDecorator::DiscardRoundCards() {
    luckyDaubCardsMap_.clear();
    for (auto it = cardsMap_.begin(); it != cardsMap_.end();) {
        if (it->second->round_id() == CurrentRoundId()) {
            luckyDaubCardsMap_.insert(*it);
            // erase returns the iterator after the removed entry, so the loop advances by itself
            // only when a card is kept.
            it = cardsMap_.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns a reference, hence the static empty string when there is no round. Otherwise it points
// into round_ and must not be used after round_ is replaced.
const std::string& ClientBoostersBingoApiDecorator::CurrentRoundId() const {
    static const std::string none;
    return round_ ? round_->round_id() : none;
}

// --- Calls -------------------------------------------------------------------------------------------

Net::ApiReply<Api::PurchaseCardResponse> ClientBoostersBingoApiDecorator::PurchaseCardPackage(
    const std::string& roundId, const Api::PurchaseCardRequest& request) {
    // The step works on the reply on its way to the caller, who thus receives the booster chosen
    // here instead of the server's. It needs this object to be owned by a shared_ptr; once the
    // object is gone, the reply passes through unchanged.
    return bingoApiService_->PurchaseCardPackage(roundId, request)
        .Do([weak = weak_from_this()](const std::shared_ptr<Api::PurchaseCardResponse>& reply) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            // The reply's cards replace the map and do not add to it.
            self->SetCardsMap(SharedCards(reply, *reply->mutable_cards()));
            // The config is set before the draw, which reads its prioritized and active boosters.
            // Storing comes last, so the record holds the new booster together with the new cards.
            self->boostersConfig_ = std::make_unique<Api::BoostersConfig>(reply->boosters_config());
            std::optional<Api::Booster> next = self->GetNextBoosterInternal();
            self->nextBooster_ = next ? std::make_unique<Api::Booster>(*next) : nullptr;
            if (next) {
                *reply->mutable_next_booster() = *next;
            } else {
                reply->clear_next_booster();
            }
            self->StoreRoundData();
        });
}

Net::ApiReply<Api::BingoCallResponse> ClientBoostersBingoApiDecorator::BingoCall(
    const std::string& roundId, const Api::BingoCallRequest& request) {
    const auto found = cardsMap_.find(request.card_id());
    // An unknown card is answered with a failed stream, not a thrown exception, and no request
    // goes out.
    if (found == cardsMap_.end()) {
        return Rx::Observable<>::Throw<std::shared_ptr<Api::BingoCallResponse>>(
            std::logic_error(fmt::format("Cards Map does not contain the card id: {0}, Cards Count is {1}",
                                         request.card_id(), cardsMap_.size())));
    }
    Api::Card& card = *found->second;
    const Api::BitArray daubs(request.daubs().begin(), request.daubs().end());
    // The win is judged on the daubs returned by this check, which weighs the claimed ones against
    // the card's cells, its features and the balls recorded here.
    const Api::BitArray valid = Bingo75Utils::CalculateValidDaubs(
        std::span<const int>(card.cells().data(), static_cast<std::size_t>(card.cells_size())), daubs,
        card.card_features(), ballCallsMap_);
    const int mask = BitArrayExtensions::ToInt32(valid);
    // A round with its own shape is matched against that single mask. For -1, and also for 0, the
    // standard winning patterns are tried instead.
    const bool won =
        currentCustomShape_ > 0
            ? Bingo75Utils::MatchBingoAgainstPattern(mask, currentCustomShape_)
            : Bingo75Utils::MatchBingoAgainstPatterns(mask, Bingo75Utils::BinaryWinningPatterns());
    // The card's state is set before the request goes out, without waiting for the answer.
    // PlaceBooster passes over a card in the bingo state, and ApplyLuckyDaub takes only cards that
    // are still playable.
    card.set_card_state(won ? Api::bingo : Api::bad_bingo);
    // The daubs sent are the union of the claimed and the valid ones: claimed 1,0,0 with valid
    // 0,1,0 goes out as 1,1,0. The list keeps the request's length, and positions beyond the valid
    // list stay as claimed.
    Api::BingoCallRequest completed = request;
    for (int i = 0; i < completed.daubs_size() && i < static_cast<int>(valid.size()); ++i) {
        completed.set_daubs(i, completed.daubs(i) || valid[static_cast<std::size_t>(i)]);
    }
    return bingoApiService_->BingoCall(roundId, completed);
}

Net::ApiReply<Api::ApplyLuckyRocketResponse> ClientBoostersBingoApiDecorator::LuckyBingoCall(
    const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) {
    return bingoApiService_->LuckyBingoCall(roundId, request);
}

Rx::Observable<Rx::Unit> ClientBoostersBingoApiDecorator::UpdatePlayerState() {
    return bingoApiService_->UpdatePlayerState();
}

bool ClientBoostersBingoApiDecorator::DaubCell(const Api::DaubCellRequest& request,
                                               std::optional<Framework::AnalyticsData> analytics,
                                               bool forceSend) {
    Framework::Log::Info(
        fmt::format("DaubCell CardId: {0} CellIndex: {1}", request.card_id(), request.cell_index()));
    // Only cards in cardsMap_ can be daubed. For any other, such as one set aside when its round
    // finished, the answer is false and no request is sent.
    const auto found = cardsMap_.find(request.card_id());
    if (found == cardsMap_.end()) {
        return false;
    }
    Api::Card& card = *found->second;
    // Only the first prize listed for the cell is marked as collected.
    for (Api::CellPrize& prize : *card.mutable_card_features()->mutable_cell_prizes()) {
        if (prize.cell_index() == request.cell_index()) {
            prize.set_is_collected(true);
            break;
        }
    }
    // The bounds check guards the local mark alone. An index outside card_daubs changes no daub
    // here, yet the request is still passed on.
    if (request.cell_index() >= 0 && request.cell_index() < card.card_daubs_size()) {
        card.set_card_daubs(request.cell_index(), true);
    }
    return bingoApiService_->DaubCell(request, std::move(analytics), forceSend);
}

Net::ApiReply<Api::ApplyBoosterResponse> ClientBoostersBingoApiDecorator::ApplyBooster(
    const std::string& roundId, const Api::ApplyBoosterRequest& request) {
    // The server's answer, or none for a stream that failed or ended without one.
    struct Answer {
        bool confirmed = false;
        std::exception_ptr error;
    };
    const Api::ItemId item = request.booster().item_id();
    const std::weak_ptr<ClientBoostersBingoApiDecorator> weak = weak_from_this();
    // Reduces the refresh to one bool: true at the first value, false if the stream ends without
    // any.
    const auto refreshed = [inventory = inventoryViewModel_] {
        return inventory->UpdateInventory(false)
            .Select([](const Rx::Unit&) { return true; })
            .FirstOrDefault(false);
    };
    // The server's reply serves only as a confirmation; the effect itself is computed by
    // PlaceBooster. A null reply, an empty stream and an error all become an unconfirmed Answer,
    // so the inventory is refreshed in those cases too before the failure is reported.
    return bingoApiService_->ApplyBooster(roundId, request)
        .Select([](const std::shared_ptr<Api::ApplyBoosterResponse>& reply) {
            return Answer{reply != nullptr, {}};
        })
        .FirstOrDefault(Answer{})
        .Catch([](std::exception_ptr error) {
            return Rx::Observable<>::Return(Answer{false, error});
        })
        .SelectMany([weak, item, refreshed](const Answer& answer) {
            return refreshed().SelectMany([weak, item, answer](bool inventoryRefreshed) {
                // The object is locked only after both waits. If it has gone in the meantime, the
                // stream ends with neither a value nor an error.
                const auto self = weak.lock();
                if (!self) {
                    return Rx::Observable<>::Empty<std::shared_ptr<Api::ApplyBoosterResponse>>();
                }
                // An error from the request is passed on as it came. A null or missing reply
                // brings no exception, so one is made for it.
                if (!answer.confirmed) {
                    return self->FailBooster(answer.error ? answer.error
                                                          : std::make_exception_ptr(std::runtime_error(
                                                                "ApplyBooster ended without a reply")));
                }
                // Without a refresh the spent booster may still be counted in the inventory, and
                // the draw for the next booster would rest on old amounts.
                if (!inventoryRefreshed) {
                    return self->FailBooster(std::make_exception_ptr(
                        std::runtime_error("ApplyBooster: the inventory could not be refreshed")));
                }
                // A throw during placement is turned into an error on the stream. Cards merged
                // before the throw keep their effect, and FailBooster stores them with the rest.
                try {
                    return Rx::Observable<>::Return(self->PlaceBooster(item));
                } catch (...) {
                    return self->FailBooster(std::current_exception());
                }
            });
        });
}

// A failure still draws a next booster from the inventory as it now stands and stores it before
// the error goes on, so a rejoin finds that same choice.
Net::ApiReply<Api::ApplyBoosterResponse> ClientBoostersBingoApiDecorator::FailBooster(
    std::exception_ptr error) {
    Framework::Log::Error("ApplyBooster", error);
    std::optional<Api::Booster> next = GetNextBoosterInternal();
    nextBooster_ = next ? std::make_unique<Api::Booster>(*next) : nullptr;
    StoreRoundData();
    return Rx::Observable<>::Throw<std::shared_ptr<Api::ApplyBoosterResponse>>(error);
}

// Applies one booster to each eligible card and collects the effects by card id. The reply has the
// same form as a server reply, so the caller of ApplyBooster need not know that it was built here.
std::shared_ptr<Api::ApplyBoosterResponse> ClientBoostersBingoApiDecorator::PlaceBooster(Api::ItemId item) {
    auto reply = std::make_shared<Api::ApplyBoosterResponse>();
    for (const auto& [cardId, shared] : cardsMap_) {
        Api::Card& card = *shared;
        // Cards bought for another round and cards that already have a bingo are left untouched.
        if (!round_ || card.round_id() != round_->round_id() || card.card_state() == Api::bingo) {
            continue;
        }
        // Taken before the merge, because afterwards the new extra daubs could not be told from
        // the old ones.
        const Api::BitArray before = ExtraDaubs(card);
        const Api::CellPrize* const noted = FirstCollectionPrize(card);
        // The noted prize is read before the merge may add prizes to the list.
        const std::optional<Api::CellPrize> prize = noted ? std::optional(*noted) : std::nullopt;
        std::optional<Api::CardFeatures> delta =
            placement_->PlaceBooster(item, ballCallsMap_, card, round_->round_rules());
        // No effect for this card: it is left out of the reply, and the other cards are still
        // tried.
        if (!delta) {
            continue;
        }
        Bingo75Utils::MergeEffectOnce(*card.mutable_card_features(), *delta);
        Framework::Log::Debug(
            fmt::format("#collection cardFeatures {0} API Booster Catch", delta->ShortDebugString()));
        // This runs while cardsMap_ is being walked. DaubCell edits the card in place, but nothing
        // called from here may add or remove map entries.
        for (int index : NewlyExtraDaubed(before, card)) {
            CatchCollectionPrizeWithBoosterIfAny(prize ? &*prize : nullptr, card, index);
        }
        (*reply->mutable_booster_effect())[cardId] = std::move(*delta);
    }
    // The draw and the merges come before storing, so the record holds this booster's effects as
    // well as the next booster.
    std::optional<Api::Booster> next = GetNextBoosterInternal();
    nextBooster_ = next ? std::make_unique<Api::Booster>(*next) : nullptr;
    if (next) {
        *reply->mutable_next_booster() = *next;
    }
    StoreRoundData();
    return reply;
}

// Lists the cells whose extra daub is set now but was not before. The earlier flags may be shorter
// or empty, and a missing one counts as unset: with 3 set before and 3 and 7 now, the result is 7;
// with nothing before, it is 3 and 7.
std::vector<int> ClientBoostersBingoApiDecorator::NewlyExtraDaubed(const Api::BitArray& before,
                                                                   const Api::Card& card) {
    std::vector<int> changed;
    const auto& after = card.card_features().extra_daubs();
    for (int i = 0; i < after.size(); ++i) {
        const bool was = i < static_cast<int>(before.size()) && before[static_cast<std::size_t>(i)];
        if (after.Get(i) && !was) {
            changed.push_back(i);
        }
    }
    return changed;
}

// Each new cell is sent as a booster daub, but only the one holding the noted prize is sent with
// force and counted. With the prize on cell 7 and new cells 3 and 7, both are daubed and only 7
// adds to the collection.
void ClientBoostersBingoApiDecorator::CatchCollectionPrizeWithBoosterIfAny(const Api::CellPrize* prize,
                                                                           const Api::Card& card, int index) {
    const bool caught = prize != nullptr && prize->cell_index() == index;
    Api::DaubCellRequest daub;
    daub.set_booster_daub(true);
    daub.set_card_id(card.card_id());
    daub.set_cell_index(index);
    DaubCell(daub, std::nullopt, caught);
    if (!caught) {
        return;
    }
    // Earlier pending counts still run: each holds only the collections service.
    daubCellDispose_ =
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(CollectionCountDelaySeconds),
                                Core::TimeKind::Scaled)
            .Subscribe([collections = collectionsService_, itemId = prize->collection_item_id(),
                        rarity = prize->collection_item_rarity()](std::int64_t) {
                // Runs after the delay, when the prize passed in no longer exists, as it points to
                // a local copy in PlaceBooster. The id and rarity were therefore copied into the
                // callback.
                collections->AddCollectedCountForItemId(itemId, rarity, true);
            });
}

// Unlike the booster path, this sends no daub and adds the count at once instead of after a timer.
void ClientBoostersBingoApiDecorator::CatchCollectionPrizeWithLuckyDaubIfAny(const Api::CellPrize* prize,
                                                                             int index) {
    if (prize != nullptr && prize->cell_index() == index) {
        // Counted as caught mid-round, so that the catch is announced.
        collectionsService_->AddCollectedCountForItemId(prize->collection_item_id(),
                                                        prize->collection_item_rarity(), true);
    }
}

Net::ApiReply<Api::ApplyLuckyRocketResponse> ClientBoostersBingoApiDecorator::ApplyLuckyDaub(
    const std::string&, const Api::ApplyLuckyRocketRequest&) {
    // No request goes out and both arguments are ignored: the effects come from the cards and
    // rules that OnRoundFinished set aside. A second call starts from the cards as the first one
    // left them.
    auto reply = std::make_shared<Api::ApplyLuckyRocketResponse>();
    for (const auto& [cardId, shared] : luckyDaubCardsMap_) {
        Api::Card& card = *shared;
        // Only the cards still playable: the ones the offer prices and the lucky bingo call names.
        if (!luckyDaubRound_ || card.round_id() != luckyDaubRound_->round_id() ||
            card.card_state() != Api::playable) {
            continue;
        }
        const Api::BitArray before = ExtraDaubs(card);
        const Api::CellPrize* const noted = FirstCollectionPrize(card);
        const std::optional<Api::CellPrize> prize = noted ? std::optional(*noted) : std::nullopt;
        std::optional<Api::CardFeatures> delta =
            placement_->PlaceLuckyRocket(card, luckyDaubRound_->round_rules());
        if (!delta) {
            continue;
        }
        Bingo75Utils::MergeEffectOnce(*card.mutable_card_features(), *delta);
        Framework::Log::Debug(fmt::format("#collection cardFeatures {0} API Lucky Daub Booster Catch",
                                          delta->ShortDebugString()));
        // Only the collection is updated for the new cells. DaubCell looks cards up in cardsMap_,
        // which these cards have left.
        for (int index : NewlyExtraDaubed(before, card)) {
            CatchCollectionPrizeWithLuckyDaubIfAny(prize ? &*prize : nullptr, index);
        }
        (*reply->mutable_booster_effect())[cardId] = std::move(*delta);
    }
    return Rx::Observable<>::Return(reply);
}

// The first call draws and later calls return the same booster, until something such as a
// purchase, a placement or the end of the round replaces it. With no booster to offer,
// next_booster stays unset and the following call tries again.
Net::ApiReply<Api::GetNextBoosterResponse> ClientBoostersBingoApiDecorator::GetNextBooster() {
    if (!nextBooster_) {
        std::optional<Api::Booster> next = GetNextBoosterInternal();
        nextBooster_ = next ? std::make_unique<Api::Booster>(*next) : nullptr;
    }
    auto reply = std::make_shared<Api::GetNextBoosterResponse>();
    if (nextBooster_) {
        *reply->mutable_next_booster() = *nextBooster_;
    }
    return Rx::Observable<>::Return(reply);
}

Net::ApiReply<Api::CollectRewardsResponse> ClientBoostersBingoApiDecorator::ExecuteCoinBooster(
    const std::string& roundId, const std::string& cardId, const Api::BitArray& daubs) {
    return bingoApiService_->ExecuteCoinBooster(roundId, cardId, daubs);
}

Net::ApiReply<Api::BingoCallResponse> ClientBoostersBingoApiDecorator::ExecuteInstantWinBooster(
    const std::string& roundId, const std::string& cardId, const Api::BitArray& daubs) {
    return bingoApiService_->ExecuteInstantWinBooster(roundId, cardId, daubs);
}

// This form accepts every item. The rules of the room and the round are applied by the overload
// below, which filters the draw.
bool ClientBoostersBingoApiDecorator::IsBoosterApplicable(Api::ItemId, int) {
    return true;
}

// --- Choosing the next booster -----------------------------------------------------------------------

bool ClientBoostersBingoApiDecorator::IsBoosterApplicable(Api::ItemId item) const {
    // The room is checked first. In a speed bingo room only TripleDaubBooster is refused, and the
    // round's shape is not looked at.
    const std::optional<Framework::ShowGameModel> room = applicationService_->CurrentRoomGame();
    if (room && room->GameType == Api::game_type_speed_bingo) {
        return item != Api::TripleDaubBooster;
    }
    // In a round with its own shape and without blackout mode, the round's flag decides on the
    // instant win booster: with the flag off it is refused, while other items still pass. This
    // relies on SetCustomBingoPattern having run for the present round.
    if (round_ && currentCustomShape_ >= 0 && !round_->round_rules().blackout_mode_enabled() &&
        item == Api::InstantWinBooster) {
        return round_->round_rules().custom_bingo_instant_win_enabled();
    }
    return true;
}

std::optional<Api::Booster> ClientBoostersBingoApiDecorator::GetNextBoosterInternal() const {
    const std::vector<Framework::InventoryItem> candidates =
        inventoryViewModel_->GetItemsList([this](const Framework::InventoryItem& item) {
            return item.ItemId != Api::None && item.IsBooster() && item.Amount > 0 &&
                   IsBoosterApplicable(item.ItemId);
        });
    if (candidates.empty()) {
        return std::nullopt;
    }
    // Three attempts, from strict to loose: the config's priority list, a weighted draw among its
    // active boosters, then a weighted draw among all candidates.
    std::optional<Api::ItemId> chosen = GetPrioritizedBoosterInternal(candidates);
    if (!chosen) {
        chosen = GetActiveBoosterInternal(candidates, true);
    }
    if (!chosen) {
        chosen = GetActiveBoosterInternal(candidates, false);
    }
    // Reached when there are candidates but none is prioritized and all weigh 0, for example when
    // the round has no rules. An empty candidate list has already returned without a log.
    if (!chosen) {
        Framework::Log::Error(fmt::format("No Booster found, boosters.Count={0}", candidates.size()));
        return std::nullopt;
    }
    Api::Booster booster;
    booster.set_item_id(*chosen);
    return booster;
}

std::optional<Api::ItemId> ClientBoostersBingoApiDecorator::GetPrioritizedBoosterInternal(
    const std::vector<Framework::InventoryItem>& candidates) const {
    // The config arrives with a card purchase. Until then this step and the draw among active
    // boosters find nothing, and the choice falls to the draw among all candidates.
    if (!boostersConfig_) {
        return std::nullopt;
    }
    // The order of the config's list decides, not the order or amounts of the inventory: with the
    // list C, A and both in stock, C is chosen.
    for (const Api::Booster& prioritized : boostersConfig_->prioritized_boosters()) {
        for (const Framework::InventoryItem& candidate : candidates) {
            if (candidate.ItemId == prioritized.item_id()) {
                return candidate.ItemId;
            }
        }
    }
    return std::nullopt;
}

// The weight is the amount owned times the round's weight for the item: 3 owned at weight 20 give
// 60. Zero keeps an item out of the draw, and results from missing round rules, from an item
// absent from the weights, or, in the active pass, from an item that is not active.
int ClientBoostersBingoApiDecorator::BoosterWeight(const Framework::InventoryItem& candidate,
                                                   bool isActiveBoosterOnly) const {
    if (isActiveBoosterOnly) {
        if (!boostersConfig_) {
            return 0;
        }
        bool active = false;
        for (const Api::Booster& booster : boostersConfig_->active_boosters()) {
            active = active || booster.item_id() == candidate.ItemId;
        }
        if (!active) {
            return 0;
        }
    }
    if (!round_ || !round_->has_round_rules()) {
        return 0;
    }
    const auto& weights = round_->round_rules().booster_selection_weights();
    const auto found = weights.find(Api::ItemIdExtensions::ToText(candidate.ItemId));
    return found == weights.end() ? 0 : candidate.Amount * found->second;
}

std::optional<Api::ItemId> ClientBoostersBingoApiDecorator::GetActiveBoosterInternal(
    const std::vector<Framework::InventoryItem>& candidates, bool isActiveBoosterOnly) const {
    std::vector<int> weights;
    long long sum = 0;
    for (const Framework::InventoryItem& candidate : candidates) {
        // A negative weight is raised to 0, so the running sum below never falls.
        weights.push_back(std::max(0, BoosterWeight(candidate, isActiveBoosterOnly)));
        sum += weights.back();
    }
    // Nothing weighs anything: no draw from an empty range.
    if (sum <= 0) {
        return std::nullopt;
    }
    // The limit of one below the largest int keeps top + 1 from overflowing.
    const int top = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max() - 1));
    const int r = Bingo75Utils::GetRandom().Next(1, top + 1);
    long long running = 0;
    // The first candidate whose running sum reaches r wins. Weights 2, 0, 3 give the first for r
    // of 1 or 2 and the third for 3 to 5; the second cannot win, because the sum does not grow
    // there.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        running += weights[i];
        if (running >= r) {
            return candidates[i].ItemId;
        }
    }
    return std::nullopt;
}

void ClientBoostersBingoApiDecorator::StoreRoundData() {
    // An ApplyBoosterResponse doubles as the storage format. It holds the full features of each
    // card of the current round, not just the latest effect, so one record is enough for a
    // restore. Cards of other rounds are left out, and without a round at most the booster is
    // stored.
    Api::ApplyBoosterResponse data;
    if (nextBooster_) {
        *data.mutable_next_booster() = *nextBooster_;
    }
    for (const auto& [cardId, card] : cardsMap_) {
        if (round_ && card->round_id() == round_->round_id()) {
            (*data.mutable_booster_effect())[cardId] = card->card_features();
        }
    }
    keyValueStorage_->StoreText(ClientBoostersDataKey, Core::Base64::Encode(Api::Encode(data)));
}

}  // namespace Tovak::BingoClient
