/*
 * Works back from a multiplied payout to the smaller amounts shown before the multipliers are
 * applied, on a copy, so the caller's list stays as it was.
 */
#include "collections/CollectionRewardPayout.h"

#include <cmath>

#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::CollectionRewardPayout {

std::vector<Api::RewardItem> BeforeMultiplying(const std::vector<Api::RewardItem>& payout, int multiplier,
                                               float xpMultiplier) {
    // This also keeps 0 and negative values away from the integer division below.
    if (multiplier < 2) {
        return payout;
    }
    const float xpDivisor = xpMultiplier > 0.0f ? xpMultiplier : 1.0f;
    std::vector<Api::RewardItem> reduced = payout;
    for (Api::RewardItem& item : reduced) {
        switch (item.item_id()) {
            case Api::Xp:
                // The default rounding mode rounds halves to even.
                item.set_amount(
                    static_cast<int>(std::nearbyint(static_cast<float>(item.amount()) / xpDivisor)));
                break;
            case Api::Coins:
            case Api::BingoCredits:
                // With a multiplier of 3, 100 coins become 33; with an XP multiplier of 2, 5
                // experience become 2.
                item.set_amount(item.amount() / multiplier);
                break;
            default:
                break;
        }
    }
    return reduced;
}

}  // namespace Tovak::Application::CollectionRewardPayout
