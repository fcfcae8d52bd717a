/*
 * Turns consumed ball numbers into booster progress and trades a full meter for a booster fired at
 * the server. Progress builds in AdvanceBoosterProgress. ApplyBooster sends the known next
 * booster, and its reply resets the meter, starts the cooldown, merges the effects into the cards
 * and names the following booster. A failed request leaves meter and cooldown alone and asks the
 * server for the next booster again. The cards, the called numbers and the round's rules live in
 * the shared round state, while the meter and the next booster are kept here and announced through
 * events.
 */
#include "bingo/RoundBoosters.h"

#include <algorithm>

#include "bingo/Bingo75Utils.h"
#include "bingo/CardViewModel.h"
#include "bingo/RoundCellPrizes.h"
#include "framework/ServiceLifetime.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/IEventService.h"
#include "net/IBingoApiService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/FrameLoop.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"
#include "protocol/common/Booster.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::BingoClient {

RoundBoosters::RoundBoosters(BingoRoundState& state, Framework::ServiceLifetime& owner,
                             RoundCellPrizes& cellPrizes, RoundBoostersDependencies dependencies)
    : state_(state), owner_(owner), cellPrizes_(cellPrizes), services_(std::move(dependencies)) {}

// The number is recorded before the other checks, so one consumed without a booster or during the
// cooldown cannot count later. With 3 daubs needed, the third counting number lifts the meter from
// 2 to 3 and reports the booster ready; a fourth stops at the full-meter check, and listeners hear
// nothing.
void RoundBoosters::AdvanceBoosterProgress(int number) {
    // A number counts once per round, on whichever card, and is used up even when it does not count.
    if (!state_.ConsumedBallCallsMap.insert(number).second) {
        return;
    }
    if (services_.Inventory->GetBoosterQuantity() < 1) {
        return;
    }
    if (Core::FrameLoop::Main().Clock().UtcNow() < progress_.boosterCoolDownEndTime) {
        return;
    }
    // Without a round the need is 0, which a meter at 0 already meets, so nothing is counted.
    const int needed = state_.Round ? state_.Round->round_rules().daubs_needed_for_booster() : 0;
    if (progress_.daubsDoneForBooster >= needed) {
        return;
    }
    ++progress_.daubsDoneForBooster;
    // Equality holds just on the step that fills the meter, so readiness is reported once per
    // filling.
    if (progress_.daubsDoneForBooster == needed) {
        services_.PostTutorial->SetBoosterReady(true);
    }
    boosterProgressUpdated_.Raise();
}

// Counts the cells where a booster could still put something: not the star cell, not a 0, not
// daubed by an extra daub, not a called number, and holding no prize. A card of 25 cells with 3
// numbers called, 1 other cell extra-daubed and 2 others holding prizes gives 25 - 1 - 3 - 1 - 2 =
// 18. A missing card or one no longer playable gives 0.
int RoundBoosters::GetFreeCellsCount(int cardIndex) const {
    const std::shared_ptr<CardViewModel> card = state_.CardModelAt(cardIndex);
    if (!card || card->CardState() != Api::playable) {
        return 0;
    }
    const Api::CardFeatures& features = card->CardFeatures();
    const std::vector<int>& cells = card->Cells();
    int count = 0;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // The list of extra daubs may be shorter than the card; cells past its end count as not
        // daubed.
        const bool extraDaubed = i < features.extra_daubs_size() && features.extra_daubs(i);
        const bool hasPrize =
            std::any_of(features.cell_prizes().begin(), features.cell_prizes().end(),
                        [i](const Api::CellPrize& prize) { return prize.cell_index() == i; });
        if (i != Bingo75Utils::StarCellIndex && cells[static_cast<std::size_t>(i)] != 0 && !extraDaubed &&
            !state_.BallCallsMap.contains(cells[static_cast<std::size_t>(i)]) && !hasPrize) {
            ++count;
        }
    }
    return count;
}

bool RoundBoosters::IsBoosterApplicable(Api::ItemId item, int cardIndex) {
    return services_.BingoApi->IsBoosterApplicable(item, cardIndex);
}

// The order of the checks decides which reason is shown: owning no booster comes before not
// knowing the next one, and the cards are searched only when both are in place. One free cell on
// one card is enough for Available.
BoosterState RoundBoosters::GetBoosterState() const {
    if (services_.Inventory->GetBoosterQuantity() == 0) {
        return BoosterState::NoBoosters;
    }
    if (!nextBooster_) {
        return BoosterState::Unavailable;
    }
    const bool anyFree = std::any_of(state_.Cards.begin(), state_.Cards.end(), [this](const auto& card) {
        return GetFreeCellsCount(card->Index()) > 0;
    });
    return anyFree ? BoosterState::Available : BoosterState::NoFreeSpace;
}

void RoundBoosters::ApplyBooster() {
    if (!state_.Round) {
        Framework::Log::Error("ApplyBooster(): no round");
        return;
    }
    Api::ApplyBoosterRequest request;
    if (nextBooster_) {
        *request.mutable_booster() = *nextBooster_;
    }
    // The id is taken now and handed to the reply callback, because the next booster may have been
    // replaced by the time the answer comes.
    const Api::ItemId fired = request.booster().item_id();
    // Readiness is withdrawn when the request goes out, not when the answer comes.
    services_.PostTutorial->SetBoosterReady(false);
    services_.BingoApi->ApplyBooster(state_.Round->round_id(), request)
        .Subscribe(
            [this, fired](const std::shared_ptr<Api::ApplyBoosterResponse>& reply) {
                OnBoosterApplied(*reply, fired);
            },
            [this](std::exception_ptr error) { OnBoosterFailed(error); })
        .AddTo(*owner_.DisposeWithService);
}

void RoundBoosters::OnBoosterApplied(const Api::ApplyBoosterResponse& reply, Api::ItemId fired) {
    const CardEffects effects(reply.booster_effect().begin(), reply.booster_effect().end());
    // The listeners get a pointer to a local map, valid only while the event is being raised;
    // whoever needs the effects later must copy them.
    applyBoosterToCards_.Raise(&effects);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::power_up_used,
                                    Framework::AnalyticsData{{"balls_called", state_.BallCalls.Count()},
                                                             {"type", Api::ItemIdExtensions::ToText(fired)}},
                                    {"round_id"});
    progress_.daubsDoneForBooster = 0;
    // The cooldown runs from the moment the reply is handled: with a cooldown of 30 seconds,
    // numbers consumed in the next 30 seconds are used up without moving the meter.
    progress_.boosterCoolDownEndTime =
        Core::FrameLoop::Main().Clock().UtcNow() +
        Core::TimeSpan::FromSeconds(state_.Round ? state_.Round->round_rules().booster_cool_down() : 0);
    for (const auto& [cardId, effect] : effects) {
        // An effect for a card that is not among the round's cards is passed over.
        if (const auto found = state_.CardsMap.find(cardId); found != state_.CardsMap.end()) {
            // The bingo API may have merged the effect into the same card already: each prize shows once.
            Bingo75Utils::MergeEffectOnce(found->second->CardFeatures(), effect);
            cellPrizes_.ClaimEventAndGoldenBallItemIfAny(found->second, effect);
        }
    }
    // The new booster is in place before the events below are raised, so a handler that reads
    // NextBooster or the progress sees the state after the firing.
    nextBooster_ = reply.has_next_booster() ? std::make_unique<Api::Booster>(reply.next_booster()) : nullptr;
    boosterFired_.Raise();
    nextBoosterUpdated_.Raise();
    services_.Events->TrackPlayerEvent(Api::play_power_ups);
}

void RoundBoosters::OnBoosterFailed(std::exception_ptr error) {
    Framework::Log::Error("ApplyBooster failed", error);
    // A null pointer, in place of the effects, tells the listeners that the firing came to
    // nothing.
    applyBoosterToCards_.Raise(nullptr);
    services_.GenericPopUps
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                         {"Bingo Service -> Apply Booster Exception"})
        .Subscribe()
        .AddTo(*owner_.DisposeWithService);
    // Progress and cooldown stay; the booster the server did not take may be next again.
    nextBooster_.reset();
    // This call returns at once while a next booster is known, so the reset has to come before it.
    OnInventoryChanged();
}

void RoundBoosters::OnInventoryChanged() {
    if (nextBooster_) {
        return;
    }
    services_.BingoApi->GetNextBooster()
        .Subscribe(
            [this](const std::shared_ptr<Api::GetNextBoosterResponse>& reply) {
                // A reply that names no booster leaves the next one null, and a later inventory
                // change asks again.
                nextBooster_ = reply->has_next_booster()
                                   ? std::make_unique<Api::Booster>(reply->next_booster())
                                   : nullptr;
                nextBoosterUpdated_.Raise();
            },
            [](std::exception_ptr error) { Framework::Log::Error("GetNextBooster failed", error); }, [] {})
        .AddTo(*owner_.DisposeWithService);
}

Rx::Observable<Rx::Unit> RoundBoosters::AnimateItemOnCell(int cardIndex, int cellIndex, Api::ItemId item) {
    const std::shared_ptr<CardViewModel> card = state_.CardModelAt(cardIndex);
    if (!card) {
        // Emits one unit even without a card, so a caller waiting for the animation still goes on.
        return Rx::Observable<>::ReturnUnit();
    }
    return card->AnimateItemOnCell(cellIndex, item)
        .Do([this, alive = alive_.Token(), weakCard = std::weak_ptr(card), cellIndex, item](const Rx::Unit&) {
            // The stream holds the card weakly and does not prolong its life. If the card or this
            // object is gone when the animation reports, the event is not raised.
            const std::shared_ptr<CardViewModel> held = weakCard.lock();
            if (alive && held) {
                // A handler that throws is reported and skipped; the others still run.
                boosterAppliedToCardCell_.RaiseSafe(item, held, cellIndex);
            }
        });
}

void RoundBoosters::SetNextBooster(const Api::Booster* booster) {
    // Takes its own copy, so the message passed in, such as part of a purchase reply, need not
    // outlive the call.
    nextBooster_ = booster != nullptr ? std::make_unique<Api::Booster>(*booster) : nullptr;
}

void RoundBoosters::ClearNextBooster() {
    // With the next booster null, the following inventory change asks the server for one.
    nextBooster_.reset();
    nextBoosterUpdated_.Raise();
}

}  // namespace Tovak::BingoClient
