#pragma once

#include <cstdint>

#include "framework/contracts/IInventoryViewModel.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The inventory with the two level-up operations of the reward service.
class IInventoryService : public Framework::IInventoryViewModel {
public:
    ~IInventoryService() override = default;

    // Sets the context value "player_level", then the level, notifying even when it is unchanged.
    virtual void SetLevel(std::int32_t level) = 0;
    // The level-up report with the reward's amounts and the level's milestone.
    virtual void SendLevelUpAnalytics(std::int32_t level, const Api::BonusReward& reward) = 0;
};

}  // namespace Tovak::Application
