#pragma once

#include <memory>

namespace Tovak::Api {

class BonusReward;

// Queries over pending bonus rewards, one or a sequence (of rewards or of pointers to them).
class BonusRewardExtensions {
public:
    // A `wild_egg_reward`.
    static bool IsWildEgg(const BonusReward& reward);
    // Its payout holds the unlockable `Frame`.
    static bool HasUnlockableFrame(const BonusReward& reward);

    template <class Rewards>
    static bool HasWildEgg(const Rewards& rewards) {
        for (const auto& reward : rewards) {
            if (IsWildEgg(Deref(reward))) {
                return true;
            }
        }
        return false;
    }
    template <class Rewards>
    static bool HasUnlockableFrame(const Rewards& rewards) {
        for (const auto& reward : rewards) {
            if (HasUnlockableFrame(Deref(reward))) {
                return true;
            }
        }
        return false;
    }

private:
    static const BonusReward& Deref(const BonusReward& reward) { return reward; }
    template <class Pointer>
    static const BonusReward& Deref(const Pointer& reward) {
        return *reward;
    }
};

}  // namespace Tovak::Api
