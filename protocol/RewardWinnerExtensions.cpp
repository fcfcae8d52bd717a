#include "protocol/RewardWinnerExtensions.h"

#include "platform/core/Console.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {

const RewardItem* RewardWinnerExtensions::GetReward(const RewardWinner& winner) {
    if (winner.rewards().empty()) {
        Core::Console::Warning("RewardWinner has no Rewards.");
        return nullptr;
    }
    return &winner.rewards(0);
}

}  // namespace Tovak::Api
