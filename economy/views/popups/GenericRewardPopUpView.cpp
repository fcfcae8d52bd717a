/*
 * Fills a bonus-reward pop-up, plays a sound on confirming and picks the animator's layout from
 * the number of rewards shown. Close is routed into Confirm, so both ways out run the same collect
 * path.
 */
#include "economy/views/popups/GenericRewardPopUpView.h"

#include <algorithm>
#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "platform/engine/animation/Animator.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application::Views {

void GenericRewardPopUpView::SetData(const Api::BonusReward& bonusReward) {
    SetPayout({bonusReward.payout().begin(), bonusReward.payout().end()});
    if (_rewardView && !bonusReward.unlockables().empty()) {
        _rewardView->SetUnlockable(&bonusReward.unlockables(0));
    }
}

void GenericRewardPopUpView::Close() {
    Confirm();
}

void GenericRewardPopUpView::Confirm() {
    // Once collecting has started or finished, another press no longer plays the sound, though the
    // base Confirm still runs.
    if (!HasCollected() && !IsCollecting() && AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::RewardPopupAppearance);
    }
    Application::GenericRewardPopUpView::Confirm();
}

int GenericRewardPopUpView::LayoutState(int shownRewards) {
    return std::clamp(shownRewards, 1, MaxLayoutState);
}

void GenericRewardPopUpView::SetPopupActive(bool active) {
    SetInputActive(active);
    if (Engine::Animator* animator = Animator()) {
        // The count is read at this moment, so the payout has to be set first; without a reward
        // view 0 goes in and layout 1 comes out.
        const int shown = _rewardView ? _rewardView->ActiveRewardsCount : 0;
        animator->SetInteger(Engine::Animator::StringToHash(StateParameterName), LayoutState(shown));
    }
}

}  // namespace Tovak::Application::Views
