/*
 * Stores the milestone, sets the badge from its payout count, then hands its payout and unlockable
 * to the inherited reward view.
 */
#include "liveops/views/pulltab/PullTabMilestoneRewardView.h"

#include <string>
#include <vector>

#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Views {

void PullTabMilestoneRewardView::SetMilestone(const std::optional<Api::PullTabMilestone>& milestone) {
    if (!milestone) {
        return;
    }
    // Stored first, since UpdateDisplay reads the member and not the argument.
    _currentMilestone = milestone;
    UpdateDisplay();
    SetPayout(std::vector<Api::RewardItem>(milestone->payout().begin(), milestone->payout().end()));
    SetUnlockable(milestone->has_unlockable() ? &milestone->unlockable() : nullptr);
}

void PullTabMilestoneRewardView::UpdateDisplay() {
    // Only payout entries count, not the unlockable: three entries show the badge with "3" and
    // hide the single-reward container, while one entry does the reverse.
    const int count = _currentMilestone ? _currentMilestone->payout_size() : 0;
    const bool badge = count > 1;
    if (_badgeContainer) {
        _badgeContainer->SetActive(badge);
    }
    if (_badgeText) {
        _badgeText->SetText(_currentMilestone ? std::to_string(count) : "");
    }
    if (_rewardsContainer) {
        _rewardsContainer->SetActive(!badge);
    }
}

}  // namespace Tovak::Views
