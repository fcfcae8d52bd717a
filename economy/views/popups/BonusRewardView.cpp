/*
 * Turns each value of the pending rewards count into the icon's text and visibility, and a tap
 * into a request for the next reward.
 */
#include "economy/views/popups/BonusRewardView.h"

#include <string>

namespace Tovak::Application::Views {

void BonusRewardView::IconStart() {
    if (rewardViewModel_ == nullptr) {
        // Without a view model the icon goes through the zero case and hides.
        OnPendingRewardsCountUpdated(0);
        return;
    }
    const Rx::ReadOnlyReactiveProperty<int> count = rewardViewModel_->PendingRewardsCount();
    // Tied to the view's life, because the callback holds a bare pointer to it.
    count.Subscribe([this](int value) { OnPendingRewardsCountUpdated(value); }).AddTo(DisposeOnDestroy());
}

void BonusRewardView::OnPendingRewardsCountUpdated(int count) {
    if (_countText) {
        _countText->SetText(std::to_string(count));
    }
    SetActive(count > 0);
}

void BonusRewardView::OnIconPressed() {
    if (rewardViewModel_ != nullptr) {
        rewardViewModel_->ShowNextPendingFriendInviteReward().Subscribe().AddTo(DisposeOnDestroy());
    }
}

}  // namespace Tovak::Application::Views
