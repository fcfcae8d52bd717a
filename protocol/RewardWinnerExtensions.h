#pragma once

namespace Tovak::Api {

class RewardItem;
class RewardWinner;

class RewardWinnerExtensions {
public:
    // The first of the winner's rewards; without any, the warning "RewardWinner has no Rewards." and null.
    static const RewardItem* GetReward(const RewardWinner& winner);
};

}  // namespace Tovak::Api
