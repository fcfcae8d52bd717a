#pragma once

#include "platform/tasks/Task.h"

namespace Tovak::Application {

// The golden-ball drop's rewards that the server grants as pending bonus rewards: each operation collects
// its rewards one at a time under the waiting indicator, and never fails (errors are logged).
class IGoldenBallDropRewardViewModel {
public:
    virtual ~IGoldenBallDropRewardViewModel() = default;

    // Every pending bumper reward, then every pending milestone reward by milestone index.
    virtual Tasks::Task<> CollectPendingRewards() = 0;
    // Every pending bumper reward.
    virtual Tasks::Task<> CollectBumpersRewards() = 0;
    // Every pending bumper reward, then the pending reward of the milestone, if there is one.
    virtual Tasks::Task<> CollectMilestoneReward(int milestoneIndex) = 0;
};

}  // namespace Tovak::Application
