/*
 * Writes a bonus reward into the pop-up: the converted points as decimal text, and a copy of the
 * payout list into the reward view. Either reference may be unset, and its part is then skipped.
 */
#include "liveops/views/goldenball/GoldenBallEventFinishedPopupView.h"

#include <string>
#include <vector>

#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/GoldenBallEventFinishedRewardData.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Views {

void GoldenBallEventFinishedPopupView::SetData(const Api::BonusReward& bonusReward) {
    if (_convertedPointsCount) {
        _convertedPointsCount->SetText(
            std::to_string(bonusReward.golden_ball_event_finished_reward_data().converted_points()));
    }
    if (_rewardView) {
        _rewardView->SetPayout(
            std::vector<Api::RewardItem>(bonusReward.payout().begin(), bonusReward.payout().end()));
    }
}

// Without a reward view a single unit is returned at once, so whoever waits for the animation
// still goes on.
Rx::Observable<Rx::Unit> GoldenBallEventFinishedPopupView::PlayCollectAnimation() {
    return _rewardView ? _rewardView->Collect() : Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::Views
