// The booster meter, the button's state, the free cells and firing the next booster.
#include <algorithm>

#include "bingo/Bingo75Utils.h"
#include "bingo/BingoService.h"
#include "bingo/CardViewModel.h"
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
#include "protocol/common/Round.pb.h"

namespace Tovak::BingoClient {

// Moves the meter by one for a new number, provided the player owns a booster, the cooldown is
// over and the meter is not full. With 3 daubs needed and 2 done, the next new number fills it and
// marks the booster ready; a fourth changes nothing.
void BingoService::AdvanceBoosterProgress(int number) {
    // A number counts once per round, on whichever card, and is used up even when it does not count.
    if (!state_.ConsumedBallCallsMap.insert(number).second) {
        return;
    }
    if (services_.Inventory->GetBoosterQuantity() < 1) {
        return;
    }
    if (Core::FrameLoop::Main().Clock().UtcNow() < boosterCoolDownEndTime_) {
        return;
    }
    // Without a round the need is 0, so the test below returns and the meter stays put.
    const int needed = state_.Round ? state_.Round->round_rules().daubs_needed_for_booster() : 0;
    if (daubsDoneForBooster_ >= needed) {
        return;
    }
    ++daubsDoneForBooster_;
    // Reached once per filling, since a full meter returns above until OnBoosterApplied sets it
    // back to 0.
    if (daubsDoneForBooster_ == needed) {
        services_.PostTutorial->SetBoosterReady(true);
    }
    boosterProgressUpdated_.Raise();
}

// Counts the cells a booster could still use; an unknown card or one not playable has none. If
// five cells include the star, one whose number has been called and one with a prize, 2 are left.
int BingoService::GetFreeCellsCount(int cardIndex) const {
    const std::shared_ptr<CardViewModel> card = CardModelAt(cardIndex);
    if (!card || card->CardState() != Api::playable) {
        return 0;
    }
    const Api::CardFeatures& features = card->CardFeatures();
    const std::vector<int>& cells = card->Cells();
    int count = 0;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // The daub list may be shorter than the card; a cell beyond its end counts as not daubed.
        const bool extraDaubed = i < features.extra_daubs_size() && features.extra_daubs(i);
        const bool hasPrize =
            std::any_of(features.cell_prizes().begin(), features.cell_prizes().end(),
                        [i](const Api::CellPrize& prize) { return prize.cell_index() == i; });
        // A called number rules its cell out whether or not the player has daubed it.
        if (i != Bingo75Utils::StarCellIndex && cells[static_cast<std::size_t>(i)] != 0 && !extraDaubed &&
            !state_.BallCallsMap.contains(cells[static_cast<std::size_t>(i)]) && !hasPrize) {
            ++count;
        }
    }
    return count;
}

bool BingoService::IsBoosterApplicable(Api::ItemId item, int cardIndex) {
    return services_.BingoApi->IsBoosterApplicable(item, cardIndex);
}

// The order sets which reason wins: owning no boosters hides a missing next booster, and that
// hides full cards. One free cell on one card is enough for Available.
BoosterState BingoService::GetBoosterState() const {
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

void BingoService::ApplyBooster() {
    if (!state_.Round) {
        Framework::Log::Error("ApplyBooster(): no round");
        return;
    }
    Api::ApplyBoosterRequest request;
    if (nextBooster_) {
        *request.mutable_booster() = *nextBooster_;
    }
    // Copied now for the analytics, because the next booster is replaced when the reply is
    // handled.
    const Api::ItemId fired = request.booster().item_id();
    services_.PostTutorial->SetBoosterReady(false);
    services_.BingoApi->ApplyBooster(state_.Round->round_id(), request)
        .Subscribe(
            [this, fired](const std::shared_ptr<Api::ApplyBoosterResponse>& reply) {
                OnBoosterApplied(*reply, fired);
            },
            [this](std::exception_ptr error) { OnBoosterFailed(error); })
        .AddTo(*DisposeWithService);
}

// Shows the effect, restarts the meter and its cooldown, merges the effect into the cards, then
// takes over the next booster from the reply.
void BingoService::OnBoosterApplied(const Api::ApplyBoosterResponse& reply, Api::ItemId fired) {
    const CardEffects effects(reply.booster_effect().begin(), reply.booster_effect().end());
    // The listeners get a pointer to a local, valid only during this call; one that needs the
    // effects later must copy them.
    applyBoosterToCards_.Raise(&effects);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::power_up_used,
                                    Framework::AnalyticsData{{"balls_called", state_.BallCalls.Count()},
                                                             {"type", Api::ItemIdExtensions::ToText(fired)}},
                                    {"round_id"});
    daubsDoneForBooster_ = 0;
    // A cooldown of 10 in the round's rules blocks progress for 10 seconds from now; without a
    // round it is 0 and progress can start at once.
    boosterCoolDownEndTime_ =
        Core::FrameLoop::Main().Clock().UtcNow() +
        Core::TimeSpan::FromSeconds(state_.Round ? state_.Round->round_rules().booster_cool_down() : 0);
    for (const auto& [cardId, effect] : effects) {
        // Effects for cards no longer in the map are skipped.
        if (const auto found = state_.CardsMap.find(cardId); found != state_.CardsMap.end()) {
            // The bingo API may have merged the effect into the same card already: each prize shows once.
            Bingo75Utils::MergeEffectOnce(found->second->CardFeatures(), effect);
            ClaimEventAndGoldenBallItemIfAny(found->second, effect);
        }
    }
    // A reply without a next booster clears it, and GetBoosterState then reports Unavailable while
    // boosters are still owned.
    nextBooster_ = reply.has_next_booster() ? std::make_unique<Api::Booster>(reply.next_booster()) : nullptr;
    // Saved once the meter, cooldown, cards and next booster all have their new values; listeners
    // are told after that.
    SaveClientRoundData();
    nextBoosterUpdated_.Raise();
    services_.Events->TrackPlayerEvent(Api::play_power_ups);
}

void BingoService::OnBoosterFailed(std::exception_ptr error) {
    Framework::Log::Error("ApplyBooster failed", error);
    // Null tells the listeners that no effect is coming for the booster just fired.
    applyBoosterToCards_.Raise(nullptr);
    // Nothing waits for this pop-up to close: the next booster is dealt with at once, unlike the
    // card after a failed bingo call.
    services_.GenericPopUps
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                         {"Bingo Service -> Apply Booster Exception"})
        .Subscribe()
        .AddTo(*DisposeWithService);
    // Progress and cooldown stay; the booster the server did not take may be next again.
    nextBooster_.reset();
    // Called after the reset, so it runs with no next booster set.
    OnInventoryChanged();
}

}  // namespace Tovak::BingoClient
