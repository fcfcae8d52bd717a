/*
 * Ends the pending count before the base's own disposal, and makes a separate empty reward for
 * each ask, never null.
 */
#include "simulators/room/MockRewardService.h"

#include <memory>

#include "protocol/common/BonusReward.pb.h"

namespace Tovak::SlotClient {

void MockRewardService::Dispose() {
    _pendingRewardsCount.Dispose();
    ADisposableService::Dispose();
}

Application::IRewardViewModel::Reward MockRewardService::GetPendingSlotRoomBonusRoundReward() const {
    return std::make_shared<Api::BonusReward>();
}

}  // namespace Tovak::SlotClient
