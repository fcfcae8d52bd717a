#pragma once

#include <cstdint>

#include "framework/contracts/ApiTypes.h"

namespace Tovak::Api {
class BonusReward;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The level-up report: the level's milestone event when it has one, then "level_up", both with the reward's
// amounts, packs, eggs and the first item the level unlocks.
struct LevelUpReport {
    static void Send(std::int32_t level, const Api::BonusReward& reward, Api::ItemId unlockedItem);
};

}  // namespace Tovak::Application
