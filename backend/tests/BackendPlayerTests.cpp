#include <gtest/gtest.h>

#include "backend/BackendPlayer.h"
#include "protocol/common/PlayerInventory.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Backend {
namespace {

TEST(BackendPlayerTest, CurrenciesAndBoostersFollowGrantsAndSpending) {
    BackendPlayer player;
    EXPECT_EQ(player.Amount(Api::BingoCredits), 500);
    EXPECT_EQ(player.Amount(Api::DoubleDaubBooster), 3);

    for (const Api::ItemId currency : {Api::Coins, Api::BingoCredits, Api::DiveVoded, Api::LuckyCoins}) {
        const std::int64_t before = player.Amount(currency);
        EXPECT_TRUE(player.Grant(currency, 40)) << currency;
        EXPECT_TRUE(player.Spend(currency, 15)) << currency;
        EXPECT_EQ(player.Amount(currency), before + 25) << currency;
        // More than there is, or a negative amount: refused, nothing taken.
        EXPECT_FALSE(player.Spend(currency, before + 26)) << currency;
        EXPECT_FALSE(player.Spend(currency, -1)) << currency;
        EXPECT_EQ(player.Amount(currency), before + 25) << currency;
    }
    // A booster the player lacks is added; its uses are spent like a currency.
    EXPECT_TRUE(player.Grant(Api::AutoDaubBooster, 2));
    EXPECT_TRUE(player.Spend(Api::AutoDaubBooster, 2));
    EXPECT_FALSE(player.Spend(Api::AutoDaubBooster, 1));
    EXPECT_EQ(player.Inventory().boosters_size(), 2);
    // What the inventory does not keep is refused.
    EXPECT_FALSE(player.Grant(Api::Xp, 10));
    EXPECT_FALSE(player.Grant(Api::ThumbUpGift, 1));
    EXPECT_EQ(player.Amount(Api::ThumbUpGift), 0);
}

}  // namespace
}  // namespace Tovak::Backend
