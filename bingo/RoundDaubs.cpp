// The player's daubs: a tap toggles a cell; the first daub on a called number is consumed (experience,
// booster progress, prizes, the daub request); a daub on an uncalled number is taken back shortly after
// unless its ball comes in time.
#include <fmt/format.h>

#include <algorithm>

#include "bingo/CardViewModel.h"
#include "bingo/RoundBoosters.h"
#include "bingo/RoundCellPrizes.h"
#include "bingo/RoundClientData.h"
#include "bingo/RoundDaubs.h"
#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/ServiceLifetime.h"
#include "framework/analytics/AnalyticsData.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "net/IBingoApiService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/Round.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient {

namespace {

// An uncalled daub stays this long, waiting for its ball.
const Core::TimeSpan UncalledDaubLifetime = Core::TimeSpan::FromSeconds(0.3);
// A daubed collection item is counted this long after the daub, when its animation has landed.
const Core::TimeSpan CollectionCountDelay = Core::TimeSpan::FromSeconds(3.0);

// An index outside the array reads as not set, so an array shorter than the card needs no check by
// the caller: cell 12 of an empty array gives false.
bool Bit(const Api::BitArray& bits, int index) {
    return index >= 0 && index < static_cast<int>(bits.size()) && bits[index];
}

// A write outside the array is dropped; the array is never grown to fit.
void SetBit(Api::BitArray& bits, int index, bool value) {
    if (index >= 0 && index < static_cast<int>(bits.size())) {
        bits[index] = value;
    }
}

}  // namespace

// The state, the owner and the four round parts are held by reference and must outlive this
// object; the services are shared and moved in.
RoundDaubs::RoundDaubs(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundBoosters& boosters,
                       RoundCellPrizes& cellPrizes, RoundClientData& clientData,
                       RoundDaubsDependencies dependencies)
    : state_(state),
      owner_(owner),
      boosters_(boosters),
      cellPrizes_(cellPrizes),
      clientData_(clientData),
      services_(std::move(dependencies)) {}

void RoundDaubs::DaubCell(int cardIndex, int cellIndex) {
    const int count = state_.Cards.Count();
    if (cardIndex < 0 || cardIndex >= count) {
        // The first card is read for the log only when there is one.
        const std::string cardRound = count > 0 ? state_.Cards[0]->RoundId() : std::string("N/A");
        Framework::Log::Error(fmt::format("Invalid DaubCell call \u2013 index {0} out of range (count {1}). ",
                                          cardIndex, count) +
                              "Current roundId: " + state_.RoundId().value_or("") +
                              ". Existed card's roundId: " + cardRound);
        return;
    }
    const std::shared_ptr<ICardViewModel>& card = state_.Cards[cardIndex];
    // Taps reach only cards still in play and not locked. The round's finish locks its cards, so a
    // late tap on them ends here without a sound or a log line.
    if (card->CardState() != Api::playable || card->IsLocked()) {
        return;
    }
    if (!card->IsBuddy()) {
        // The tutorial hears of the tap before the daub is judged, so also of taps that change
        // nothing below. Buddy cards are left out.
        services_.PostTutorial->DaubCellOnCard(cardIndex, cellIndex);
    }
    DaubCell(card->CardId(), cellIndex);
}

void RoundDaubs::DaubCell(const std::string& cardId, int cellIndex) {
    const auto found = state_.CardsMap.find(cardId);
    if (found == state_.CardsMap.end() || cellIndex < 0 ||
        cellIndex >= static_cast<int>(found->second->Cells().size())) {
        Framework::Log::Error(fmt::format("DaubCell(): no cell {0} on card '{1}'", cellIndex, cardId));
        return;
    }
    // A copy of the pointer, so the card lives through the calls below even if the map drops it
    // meanwhile.
    const std::shared_ptr<CardViewModel> card = found->second;
    const int number = card->Cells()[cellIndex];
    const bool called = state_.BallCallsMap.contains(number);
    const bool daubed = Bit(card->Daubs(), cellIndex);
    const bool consumed = Bit(card->ConsumedDaubs(), cellIndex);
    const bool extra =
        cellIndex < card->CardFeatures().extra_daubs_size() && card->CardFeatures().extra_daubs(cellIndex);
    // A consumed daub is final, and an extra daub is not the player's to toggle. A daubed cell
    // whose number is called but which was not consumed passes: this tap clears it, and the next
    // one finds it empty and consumes it.
    if ((called && daubed && consumed) || extra) {
        return;
    }
    // The bit flips at once, while the local daubed keeps the value from before the tap; the
    // branches below rely on that old value.
    SetBit(card->Daubs(), cellIndex, !daubed);
    services_.Audio->PlaySound(Framework::AudioItem::Daub);

    if (called && !daubed) {
        // ConsumeDaub updates the cell and saves by itself, also when the daub is refused, hence
        // the early return.
        ConsumeDaub(card, cellIndex, number);
        return;
    }
    if (!called && !daubed) {
        // Only a new daub on an uncalled number starts the timer. Taking such a daub back by hand
        // just updates the cell and saves.
        UndoUncalledDaubLater(card, cellIndex, number);
    }
    card->UpdateCell(cellIndex);
    clientData_.Save();
}

void RoundDaubs::ConsumeDaub(const std::shared_ptr<CardViewModel>& card, int cellIndex, int number) {
    // Counted before the analytics are built, so their daub_count includes this daub: the first
    // one of a round reports 1.
    ++numbersDaubed_;
    const auto position = std::find(state_.Cards.begin(), state_.Cards.end(), card);
    // Read once, so the analytics and the inventory reward below carry the same amount.
    const int xp = services_.Multipliers->CurrentMultiplier().daub_xp();
    Framework::AnalyticsData analytics{
        {"round_id", state_.RoundId().value_or("")},
        {"balls_called", state_.BallCalls.Count()},
        {"card", static_cast<int>(position - state_.Cards.begin()) + 1},
        {"daub_count", numbersDaubed_},
        {"player_xp_amount", xp},
    };

    // The hint and consumed bits are set before the cell is updated, so the update already finds
    // the final state. The hint bit records whether auto daub was active at this moment.
    SetBit(card->HintedDaubs(), cellIndex, services_.AutoDaub->IsActive());
    SetBit(card->ConsumedDaubs(), cellIndex, true);
    card->UpdateCell(cellIndex);
    services_.Inventory->AddDaubRewardWithMultiplier(card->CardId(), cellIndex, xp);
    // Daubs on a buddy's card earn experience and prizes but do not move the player's booster
    // meter.
    if (!card->IsBuddy()) {
        boosters_.AdvanceBoosterProgress(number);
    }
    cellPrizes_.ClaimPrizes(card, cellIndex);
    // The prize points into the card's data, so its id and rarity are copied out here; the timer
    // below, which fires seconds later, captures the copies and never the pointer.
    const Api::CellPrize* collectionPrize = FindItemForCollection(*card, cellIndex);
    const std::string collectionItemId = collectionPrize ? collectionPrize->collection_item_id() : "";
    const Api::CollectionItemRarity rarity =
        collectionPrize ? collectionPrize->collection_item_rarity() : Api::rarity_plain;
    cellPrizes_.ClaimEventItem(card, cellIndex, collectionItemId);
    cellPrizes_.ClaimGoldenBall(card, cellIndex);

    Api::DaubCellRequest request;
    request.set_card_id(card->CardId());
    request.set_cell_index(cellIndex);
    request.set_booster_daub(false);
    request.set_balls_called(state_.BallCalls.Count());
    request.set_cell_number(number);
    // The request goes out last, after the local bits and rewards. A false result means it was not
    // queued, and the method ends before the collection count is scheduled and leaves the save to
    // the undo.
    if (!services_.BingoApi->DaubCell(request, std::move(analytics), collectionPrize != nullptr)) {
        UndoRefusedDaub(*card, cellIndex);
        return;
    }
    if (collectionPrize != nullptr) {
        // The most recent count is kept for the service's end; earlier ones run on, as they touch only the
        // collections service they hold.
        daubCellDispose_ =
            Rx::Observable<>::Timer(CollectionCountDelay, Core::TimeKind::Scaled)
                .Subscribe([collections = services_.Collections, collectionItemId, rarity](std::int64_t) {
                    collections->AddCollectedCountForItemId(collectionItemId, rarity, true);
                });
    }
    clientData_.Save();
}

void RoundDaubs::UndoUncalledDaubLater(const std::shared_ptr<CardViewModel>& card, int cellIndex,
                                       int number) {
    Rx::Observable<>::Timer(UncalledDaubLifetime, Core::TimeKind::Scaled)
        .Subscribe(
            [this, alive = alive_.Token(), weakCard = std::weak_ptr(card), cellIndex, number](std::int64_t) {
                // The timer holds the card weakly, so a pending undo does not keep a dropped card
                // alive.
                const std::shared_ptr<CardViewModel> held = weakCard.lock();
                // The daub stays if its ball was called in the meantime. The token comes before
                // every use of state_, as the timer may outlast this object.
                if (!alive || !held || state_.BallCallsMap.contains(number)) {
                    return;
                }
                // Clears rather than toggles: if the player has already taken the daub back, this
                // must not put it on again.
                SetBit(held->Daubs(), cellIndex, false);
                held->UpdateCell(cellIndex);
                clientData_.Save();
            })
        .AddTo(*owner_.DisposeWithService);
}

// The bingo API queued nothing: the daub is taken back rather than shown as done.
void RoundDaubs::UndoRefusedDaub(CardViewModel& card, int cellIndex) {
    Framework::Log::Error(fmt::format("DaubCell(): the daub of cell {0} on card '{1}' was not queued; undone",
                                      cellIndex, card.CardId()));
    // Clears each of the three bits the tap may have set. With the consumed bit left on, the cell
    // could not be consumed by a later tap.
    SetBit(card.Daubs(), cellIndex, false);
    SetBit(card.ConsumedDaubs(), cellIndex, false);
    SetBit(card.HintedDaubs(), cellIndex, false);
    card.UpdateCell(cellIndex);
    clientData_.Save();
}

// Walks the server's cards and compares them with the local ones, which should already hold the
// daubs read back from the device. With cells 3 and 7 daubed locally and only 3 known to the
// server, one request goes out, for cell 7. No experience, prize or booster progress is given
// here, and the daub counter stays as it is.
void RoundDaubs::SendRestoredDaubs(const Api::RoundState& state) {
    for (int position = 0; position < state.cards_size(); ++position) {
        const Api::Card& card = state.cards(position);
        const auto found = state_.CardsMap.find(card.card_id());
        // A card the server lists but the local map lacks has no daubs to send.
        if (found == state_.CardsMap.end()) {
            continue;
        }
        const Api::BitArray& daubs = found->second->Daubs();
        // Bounded by both arrays, since card.cells is read below with the same index.
        for (std::size_t cell = 0; cell < daubs.size() && cell < static_cast<std::size_t>(card.cells_size());
             ++cell) {
            const int index = static_cast<int>(cell);
            // A server array too short for this cell counts as the server not having the daub.
            const bool serverHasIt = index < card.card_daubs_size() && card.card_daubs(index);
            if (!daubs[cell] || serverHasIt) {
                continue;
            }
            Api::DaubCellRequest request;
            request.set_card_id(card.card_id());
            request.set_cell_index(index);
            request.set_cell_number(card.cells(index));
            request.set_balls_called(state_.BallCalls.Count());
            request.set_booster_daub(false);
            Framework::AnalyticsData analytics{
                {"round_id", state_.Round->round_id()},
                {"balls_called", state_.BallCalls.Count()},
                {"card", position + 1},
                {"daub_count", numbersDaubed_},
                {"player_xp_amount", services_.Multipliers->CurrentMultiplier().daub_xp()}};
            services_.BingoApi->DaubCell(request, std::move(analytics), false);
        }
    }
}

// Builds the set afresh from the cards, so it can run again at no harm. If 12 is called and daubed
// on two cards, it enters once; a daubed 40 that is not called stays out.
void RoundDaubs::CalculateConsumedBallCalls() {
    state_.ConsumedBallCallsMap.clear();
    for (const auto& [id, card] : state_.CardsMap) {
        const Api::BitArray& daubs = card->Daubs();
        for (std::size_t cell = 0; cell < daubs.size() && cell < card->Cells().size(); ++cell) {
            const int number = card->Cells()[cell];
            if (daubs[cell] && state_.BallCallsMap.contains(number)) {
                state_.ConsumedBallCallsMap.insert(number);
            }
        }
    }
}

// The result points into the card's own features and holds only as long as these stay unchanged.
const Api::CellPrize* RoundDaubs::FindItemForCollection(const CardViewModel& card, int cellIndex) {
    for (const Api::CellPrize& prize : card.CardFeatures().cell_prizes()) {
        // One cell can carry several prizes, so those without a collection item are passed over.
        if (prize.cell_index() == cellIndex && !prize.collection_item_id().empty()) {
            return &prize;
        }
    }
    return nullptr;
}

}  // namespace Tovak::BingoClient
