#pragma once

#include <memory>
#include <string>
#include <vector>

#include "liveops/contracts/IGoldenBallDropRewardViewModel.h"

namespace Tovak::Application {

// Records its calls ("CollectPendingRewards", "CollectBumpersRewards", "CollectMilestoneReward(2)") in
// calls, which a test may share with other fakes; each completes at once.
class FakeGoldenBallDropRewardViewModel final : public IGoldenBallDropRewardViewModel {
public:
    Tasks::Task<> CollectPendingRewards() override {
        calls->emplace_back("CollectPendingRewards");
        co_return;
    }
    Tasks::Task<> CollectBumpersRewards() override {
        calls->emplace_back("CollectBumpersRewards");
        co_return;
    }
    Tasks::Task<> CollectMilestoneReward(int milestoneIndex) override {
        calls->push_back("CollectMilestoneReward(" + std::to_string(milestoneIndex) + ")");
        co_return;
    }

    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
