/*
 * Redraws the whole panel from the boost's view model on each state change, and refreshes the time
 * left once a second while an enabled boost runs. A click on the purchase button goes to the
 * store, with purchasing_ held until the store's callback. A successful purchase asks for an
 * inventory update and leaves the boost's own state alone.
 */
#include "economy/views/daily/PremiumBoostStatePanelView.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/IStoreItem.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {
namespace {

void ShowAll(const std::vector<Engine::Ref<Engine::SceneObject>>& layers, bool shown) {
    for (const Engine::Ref<Engine::SceneObject>& layer : layers) {
        if (layer) {
            layer->SetActive(shown);
        }
    }
}

}  // namespace

// The boost and the store are used unchecked, so they must be set before OnStart; the inventory
// and the time service are checked and may be null.
void PremiumBoostStatePanelView::Init(std::shared_ptr<IPremiumBoostViewModel> premiumBoost,
                                      std::shared_ptr<Framework::IInventoryViewModel> inventory,
                                      std::shared_ptr<IStoreViewModel> store,
                                      std::shared_ptr<Framework::ITimeService> time) {
    premiumBoost_ = std::move(premiumBoost);
    inventory_ = std::move(inventory);
    store_ = std::move(store);
    time_ = std::move(time);
}

void PremiumBoostStatePanelView::OnStart() {
    ADisposableView::OnStart();
    *stateChanged_ = premiumBoost_->StateChanged().Connect([this] { UpdateState(); });
    if (_buttonPurchase) {
        *purchaseClicked_ = _buttonPurchase->OnClick().Connect([this] { OnButtonPurchaseClick(); });
    }
    UpdateState();
}

void PremiumBoostStatePanelView::OnDestroy() {
    stateChanged_->Disconnect();
    oneSecond_->Disconnect();
    purchaseClicked_->Disconnect();
    ADisposableView::OnDestroy();
}

void PremiumBoostStatePanelView::UpdateState() {
    const bool active = premiumBoost_->IsActive();
    const bool enabled = premiumBoost_->IsEnabled();
    ShowAll(_layersActive, active);
    ShowAll(_layersPurchase, enabled && !active);
    // Dropped before the early returns, so a boost that has ended or been turned off stops
    // ticking, and repeated calls never stack up connections.
    oneSecond_->Disconnect();
    if (!enabled) {
        return;
    }
    // The platform's own price text; a boost without one cannot be bought here.
    const std::optional<std::string> price = store_->GetLocalizedPrice(premiumBoost_->ProductId());
    if (_textPrice) {
        _textPrice->SetText(price.value_or(std::string()));
    }
    // While a purchase is pending the button stays off as the click left it; a state change in
    // between must not turn it back on.
    if (_buttonPurchase && !purchasing_) {
        _buttonPurchase->SetInteractable(price.has_value() &&
                                         store_->GetStoreBundleItem(premiumBoost_->ProductId()));
    }
    if (_rewardView) {
        _rewardView->SetPayout(
            std::vector<Api::RewardItem>(premiumBoost_->Payout().begin(), premiumBoost_->Payout().end()));
    }
    if (!active) {
        return;
    }
    if (_textStreak) {
        // A progress of 3 out of 7 reads "Claim Streak: 3/7".
        _textStreak->SetText(
            fmt::format("Claim Streak: {0}/{1}", premiumBoost_->Progress(), premiumBoost_->MaxProgress()));
    }
    if (_progressMegaBonus) {
        _progressMegaBonus->SetValue(premiumBoost_->Progress01());
    }
    if (time_) {
        *oneSecond_ = time_->OneSecondTicked().Connect([this] { UpdateEndTime(); });
    }
    // Shows the time now instead of after the first tick.
    UpdateEndTime();
}

void PremiumBoostStatePanelView::UpdateEndTime() {
    if (_textEndTime) {
        _textEndTime->SetText("Time Left: " + Framework::NumericUtils::GetRemainingShortTime(
                                                  premiumBoost_->EndTime().TimeLeft()));
    }
}

void PremiumBoostStatePanelView::OnButtonPurchaseClick() {
    const auto item = store_->GetStoreBundleItem(premiumBoost_->ProductId());
    // Asked again at the click, since the item or the price may have changed since the last
    // UpdateState.
    if (!item || !store_->GetLocalizedPrice(premiumBoost_->ProductId()) || purchasing_) {
        return;
    }
    // Set before Purchase, so that even a callback run inside that call finds it set and clears it
    // last.
    purchasing_ = true;
    _buttonPurchase->SetInteractable(false);
    store_->Purchase(item, false,
                     [this, alive = Token()](bool success, std::shared_ptr<const IPurchaseResult>) {
                         // The answer may come after the panel is gone, so this is tested before
                         // any member is touched.
                         if (!alive) {
                             return;
                         }
                         if (success && inventory_) {
                             // Destroying the panel drops this subscription.
                             DisposeOnDestroy().Add(inventory_->UpdateInventory(true).Subscribe());
                         }
                         // Cleared after a failure too, so the player can try again.
                         purchasing_ = false;
                         if (_buttonPurchase) {
                             _buttonPurchase->SetInteractable(true);
                         }
                     });
}

}  // namespace Tovak::Application::Views
