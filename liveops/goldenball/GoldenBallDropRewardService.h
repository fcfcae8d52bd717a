#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/ADisposableService.h"
#include "liveops/contracts/IGoldenBallDropRewardViewModel.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class IRewardViewModel;

// Collects the golden ball drop's pending bumper and milestone rewards through the reward hub, one at a time
// under the waiting indicator, and shows an opened egg's pop-ups before the next. The collections run one
// after another: a later call waits for the running one and then fetches the list afresh, so no reward is
// collected twice. Disposing the service ends a running collection at its next wait. Main thread only.
class GoldenBallDropRewardService final : public Framework::ADisposableService,
                                          public IGoldenBallDropRewardViewModel {
public:
    using Interfaces = Di::Interfaces<IGoldenBallDropRewardViewModel>;
    using Dependencies = Di::Dependencies<Framework::ITransparentLoadingScreenViewModel, IRewardViewModel>;
    using Reward = std::shared_ptr<const Api::BonusReward>;

    GoldenBallDropRewardService(
        std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreenViewModel,
        std::shared_ptr<IRewardViewModel> rewardViewModel);
    ~GoldenBallDropRewardService() override;

    Tasks::Task<> CollectPendingRewards() override;
    Tasks::Task<> CollectBumpersRewards() override;
    Tasks::Task<> CollectMilestoneReward(int milestoneIndex) override;

private:
    enum class Kind { Pending, Bumpers, Milestone };

    Tasks::Task<> Collect(Kind kind, int milestoneIndex);
    Tasks::Task<> Body(Kind kind, int milestoneIndex);
    Tasks::Task<> CollectOne(Reward reward);
    // Waits for the running collection to end; at once when none runs.
    Tasks::Task<> WaitForTurn();
    void EndTurn();

    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _loadingScreenViewModel;
    std::shared_ptr<IRewardViewModel> _rewardViewModel;
    bool collecting_ = false;
    std::deque<Tasks::TaskCompletionSource<>> waiting_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
