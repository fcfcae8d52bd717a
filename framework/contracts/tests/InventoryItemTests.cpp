/*
 * Pins how an inventory item fills in absent amounts, converts to a reward and measures the time
 * left until it expires, with the current time passed in so that results do not depend on the
 * clock.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/contracts/InventoryItem.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {
namespace {

TEST(InventoryItemTests, AbsentAmountsAreZeroAndTheRewardFormCarriesTheIncrementWhenAsked) {
    const InventoryItem bare(Api::CoinBooster, std::nullopt, std::nullopt);
    EXPECT_EQ(bare.Amount, 0);
    EXPECT_EQ(bare.AmountIncremented, 0);
    EXPECT_TRUE(bare.IsBooster());

    const InventoryItem bought(Api::DoubleDaubBooster, 12, 5);
    // True picks the increment, 5, and false the full amount, 12.
    EXPECT_EQ(bought.ToRewardItem(true).amount(), 5);
    EXPECT_EQ(bought.ToRewardItem(false).amount(), 12);
    EXPECT_EQ(bought.ToRewardItem(true).item_id(), Api::DoubleDaubBooster);
}

TEST(InventoryItemTests, TheExpireTimeCountsFromNowAndIsHugelyNegativeWithoutAnExpiry) {
    const Core::DateTime now = Core::DateTime::FromUnixTimeSeconds(1'700'000'000);
    const InventoryItem timed(Api::AutoDaubBooster24, 1, {}, now + Core::TimeSpan::FromHours(2));
    EXPECT_EQ(timed.ExpireTime(now), Core::TimeSpan::FromHours(2));
    // Expiry at two hours, seen from three hours on, leaves minus one hour: past expiries go
    // negative and are not clamped to zero.
    EXPECT_LT(timed.ExpireTime(now + Core::TimeSpan::FromHours(3)), Core::TimeSpan());
    const InventoryItem lasting(Api::AutoDaubBooster24, 1);
    EXPECT_LT(lasting.ExpireTime(now), Core::TimeSpan::FromDays(-365 * 1000));
}

}  // namespace
}  // namespace Tovak::Framework
