/*
 * Reads the welcome bonus on opening, takes it off the local inventory and shows the same list as
 * the payout. Using one copy for both steps keeps the lowered amounts equal to those displayed.
 */
#include "economy/views/popups/WelcomeBonusPopupView.h"

#include "protocol/ItemIdExtensions.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {

void WelcomeBonusPopupView::Open() {
    Application::WelcomeBonusPopupView::Open();
    std::vector<Api::RewardItem> reward;
    // Without the service the list stays empty: no balance is lowered and an empty payout is set.
    if (postTutorialService_ != nullptr) {
        const auto& items = postTutorialService_->OnboardingFunnelConfig().welcome_bonus_reward();
        reward.assign(items.begin(), items.end());
    }
    SinkReward(reward);
    SetPayout(reward);
}

void WelcomeBonusPopupView::SinkReward(const std::vector<Api::RewardItem>& reward) {
    if (InventoryViewModel == nullptr) {
        return;
    }
    for (const Api::RewardItem& item : reward) {
        if (Api::ItemIdExtensions::IsCurrency(item.item_id())) {
            InventoryViewModel->SinkCurrency(item.item_id(), item.amount());
        } else {
            InventoryViewModel->SinkItem(item.item_id(), item.amount());
        }
    }
}

}  // namespace Tovak::Application::Views
