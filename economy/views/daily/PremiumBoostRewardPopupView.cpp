/*
 * Fills the pop-up from one bonus reward: the payout first, then the streak and the multiplier if
 * the reward carries mega reward data.
 */
#include "economy/views/daily/PremiumBoostRewardPopupView.h"

#include <string>
#include <vector>

#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application::Views {

void PremiumBoostRewardPopupView::SetData(const Api::BonusReward& bonusReward) {
    if (_rewardView) {
        _rewardView->SetPayout(
            std::vector<Api::RewardItem>(bonusReward.payout().begin(), bonusReward.payout().end()));
    }
    // Without that data the two texts keep what they had.
    if (!bonusReward.has_premium_daily_bonus_mega_reward_data()) {
        return;
    }
    const Api::PremiumDailyBonusMegaRewardData& data = bonusReward.premium_daily_bonus_mega_reward_data();
    if (_textStreak) {
        _textStreak->SetText(std::to_string(data.progress()));
    }
    if (_textMultiplier) {
        _textMultiplier->SetText("x" + std::to_string(data.multiplier()));
    }
}

Rx::Observable<Rx::Unit> PremiumBoostRewardPopupView::PlayCollectAnimation() {
    // With no reward view the observable completes at once, so a caller waiting for the collecting
    // is not held up.
    return _rewardView ? _rewardView->Collect() : Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::Application::Views
