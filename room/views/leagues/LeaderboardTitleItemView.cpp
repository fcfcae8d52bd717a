/*
 * Switches a tile between its finished look and its active parts; with activeState false, the
 * claimed mark and the rewards are hidden whatever the other flags say.
 */
#include "room/views/leagues/LeaderboardTitleItemView.h"

#include "framework/utils/SceneObjectExtensions.h"

namespace Tovak::Application::Views {

void LeaderboardTitleItemView::SetData(bool activeState, bool claimed, bool showReward) {
    Framework::SafeSetActive(_eventFinished, !activeState);
    Framework::SafeSetActive(_rewardClaimedState, activeState && claimed);
    if (_rewards) {
        // Does not look at claimed: the caller decides through showReward.
        _rewards->Object().SetActive(activeState && showReward);
    }
}

void LeaderboardTitleItemView::SetReward(const std::vector<Api::RewardItem>& rewards) {
    if (_rewards) {
        _rewards->SetPayout(rewards);
    }
}

}  // namespace Tovak::Application::Views
