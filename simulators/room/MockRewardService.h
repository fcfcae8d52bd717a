#pragma once

#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/ADisposableService.h"
#include "platform/di/Declarations.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::SlotClient {

// The reward hub of a stand-alone slot-room scene: nothing is ever pending (but a new, empty bonus-round
// reward on every ask), nothing is found, and every fetch, collection and reward pop-up completes at once
// without showing or collecting anything. Its pending count (0) ends with the scene.
class MockRewardService final : public Framework::ADisposableService,
                                public Application::NullRewardViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IRewardViewModel>;

    void Dispose() override;

    Reward GetPendingSlotRoomBonusRoundReward() const override;
    Rx::ReadOnlyReactiveProperty<int> PendingRewardsCount() const override { return _pendingRewardsCount; }

private:
    Rx::ReactiveProperty<int> _pendingRewardsCount{0};
};

}  // namespace Tovak::SlotClient
