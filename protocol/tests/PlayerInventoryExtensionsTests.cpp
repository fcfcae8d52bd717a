/*
 * Checks how a player's level and currency balances are read from the stats and wallet messages,
 * including the level of an unset field and the narrowing of an unsigned balance to a signed one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "protocol/PlayerInventoryExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

TEST(PlayerInventoryExtensionsTests, AnAbsentLevelIsLevelOne) {
    PlayerStats stats;
    EXPECT_EQ(PlayerInventoryExtensions::GetLevel(stats), 1);
    stats.set_level(7);
    EXPECT_EQ(PlayerInventoryExtensions::GetLevel(stats), 7);
}

// The four balances differ, so a currency that reads another one's field is noticed.
TEST(PlayerInventoryExtensionsTests, EachCurrencyReadsItsOwnFieldAndSlotBucksStayInTheSignedRange) {
    PlayerWallet wallet;
    wallet.set_bc(1);
    wallet.set_co(2);
    wallet.set_sb(3);
    wallet.set_lc(-4);
    struct Case {
        int item;
        // No value means that the wallet keeps no balance for the item, which is not the same as a
        // balance of 0.
        std::optional<std::int64_t> balance;
    };
    const std::vector<Case> cases = {
        {BingoCredits, 1}, {Coins, 2},         {DiveVoded, 3},
        {LuckyCoins, -4},  {Xp, std::nullopt}, {CoinBooster, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(PlayerInventoryExtensions::GetBalance(wallet, static_cast<ItemId>(c.item)), c.balance);
    }

    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // 2^63 - 1 is the last value that fits and must come through exactly.
    wallet.set_sb(static_cast<std::uint64_t>(largest));
    EXPECT_EQ(PlayerInventoryExtensions::GetBalance(wallet, DiveVoded), largest);
    // A plain cast of 2^64 - 1 would give -1; the balance stops at the largest signed value
    // instead.
    wallet.set_sb(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(PlayerInventoryExtensions::GetBalance(wallet, DiveVoded), largest);
}

}  // namespace
}  // namespace Tovak::Api
