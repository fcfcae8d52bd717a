#include "mocks/scenes/economy/MockRewardService.h"

#include <memory>

#include "framework/logging/Log.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Mock {

namespace {

Application::IRewardViewModel::Reward GoldenBallMilestone(const char* rewardId, Api::ItemId booster,
                                                          int index) {
    auto reward = std::make_shared<Api::BonusReward>();
    reward->set_type(Api::golden_ball_milestone);
    reward->set_reward_id(rewardId);
    Api::RewardItem& payout = *reward->add_payout();
    payout.set_item_id(booster);
    payout.set_amount(1);
    Api::GoldenBallMilestoneRewardData& data = *reward->mutable_golden_ball_milestone_reward_data();
    data.set_event_id(MockRewardService::GoldenBallEventId);
    data.set_milestone_index(index);
    return reward;
}

}  // namespace

void MockRewardService::Dispose() {
    pendingRewardsCount_.Dispose();
    ADisposableService::Dispose();
}

Rx::Observable<Rx::Unit> MockRewardService::FetchRewards() {
    Framework::Log::Warn("FetchRewards()");
    bonusRewards_ = {{"golden_ball_milestone_1",
                      GoldenBallMilestone("golden_ball_milestone_1", Api::SingleDaubBooster, 3)},
                     {"golden_ball_milestone_2",
                      GoldenBallMilestone("golden_ball_milestone_2", Api::TripleDaubBooster, 4)}};
    return Rx::Observable<>::ReturnUnit();
}

std::vector<Application::IRewardViewModel::Reward> MockRewardService::GetBonusRewardsByType(
    Api::BonusRewardType type) const {
    std::vector<Reward> rewards;
    for (const auto& [id, reward] : bonusRewards_) {
        if (reward->type() == type) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

Rx::Observable<Rx::Unit> MockRewardService::CollectBonusReward(const Reward& reward,
                                                               const Api::CollectRewardsRequest*) {
    if (reward != nullptr) {
        bonusRewards_.erase(reward->reward_id());
    }
    return Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::Mock
