#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/ADisposableService.h"
#include "platform/di/Declarations.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Mock {

// The reward hub of the test scenes: each fetch puts back the two golden-ball milestone rewards (a single
// and a triple daub) as the only pending ones, a collection removes one and grants nothing, and every
// reward pop-up completes at once without showing anything (the null hub's answers); a bonus reward is
// never found by id, whatever is pending.
class MockRewardService final : public Framework::ADisposableService, public Application::NullRewardViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IRewardViewModel>;

    static constexpr const char* GoldenBallEventId = "golden_ball_event_1";

    void Dispose() override;

    Rx::ReadOnlyReactiveProperty<int> PendingRewardsCount() const override { return pendingRewardsCount_; }
    Rx::Observable<Rx::Unit> FetchRewards() override;
    std::vector<Reward> GetBonusRewardsByType(Api::BonusRewardType type) const override;
    Rx::Observable<Rx::Unit> CollectBonusReward(const Reward& reward,
                                                const Api::CollectRewardsRequest*) override;

private:
    Rx::ReactiveProperty<int> pendingRewardsCount_{0};
    // By reward id.
    std::map<std::string, Reward> bonusRewards_;
};

}  // namespace Tovak::Mock
