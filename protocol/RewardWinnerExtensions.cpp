/*
 * Picks the reward that stands for a win; the pointer refers into the winner message, which keeps
 * ownership.
 */
#include "protocol/RewardWinnerExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api {

const RewardItem* RewardWinnerExtensions::GetReward(const RewardWinner& winner) {
    return winner.rewards().empty() ? nullptr : &winner.rewards(0);
}

}  // namespace Tovak::Api
