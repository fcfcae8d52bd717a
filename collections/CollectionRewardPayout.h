#pragma once

#include <vector>

namespace Tovak::Api {
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application::CollectionRewardPayout {

// A caught animal's payout as it is first shown, before the multipliers grow it: with a multiplier of 2 or
// more, experience divided by the XP multiplier in single precision and rounded to the nearest (halves to
// even), coins and bingo credits divided by the multiplier with the remainder dropped, the rest as given.
// An XP multiplier of 0 or less (proto3 reads an absent one as 0) counts as 1.
std::vector<Api::RewardItem> BeforeMultiplying(const std::vector<Api::RewardItem>& payout, int multiplier,
                                               float xpMultiplier);

}  // namespace Tovak::Application::CollectionRewardPayout
