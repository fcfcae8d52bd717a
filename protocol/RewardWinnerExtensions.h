#pragma once

namespace Tovak::Api {

class RewardItem;
class RewardWinner;

class RewardWinnerExtensions {
public:
    // The first of the winner's rewards; null without any (the caller says so in its log).
    static const RewardItem* GetReward(const RewardWinner& winner);
};

}  // namespace Tovak::Api
