/*
 * Answers two questions about a single bonus reward; the header's sequence templates ask them of
 * each element until one matches.
 */
#include "protocol/BonusRewardExtensions.h"

#include "protocol/RewardItemListExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {

bool BonusRewardExtensions::IsWildEgg(const BonusReward& reward) {
    return reward.type() == wild_egg_reward;
}

bool BonusRewardExtensions::HasUnlockableFrame(const BonusReward& reward) {
    return RewardItemListExtensions::HasUnlockableFrame(reward.payout());
}

}  // namespace Tovak::Api
