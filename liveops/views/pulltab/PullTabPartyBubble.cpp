/*
 * Passes rewards to the bubble's reward view and connects a tap to Hide. The tap connection lasts
 * from OnStart to OnDestroy, and a missing reward view counts as zero rewards.
 */
#include "liveops/views/pulltab/PullTabPartyBubble.h"

#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Views {

void PullTabPartyBubble::SetData(const std::vector<Api::RewardItem>& rewards,
                                 const Api::Unlockable* unlockable) {
    if (_rewardView) {
        _rewardView->SetPayout(rewards);
        _rewardView->SetUnlockable(unlockable);
    }
}

int PullTabPartyBubble::ActiveRewardsCount() const {
    return _rewardView ? _rewardView->ActiveRewardsCount : 0;
}

void PullTabPartyBubble::OnStart() {
    ATimedBubble::OnStart();
    if (_clickButton) {
        *click_ = _clickButton->OnClick().Connect([this] { Hide(); });
    }
}

void PullTabPartyBubble::OnDestroy() {
    // Disconnected before the base is torn down, so a late tap cannot call Hide on it.
    click_->Disconnect();
    ATimedBubble::OnDestroy();
}

}  // namespace Tovak::Views
