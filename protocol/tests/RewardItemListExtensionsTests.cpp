/*
 * Checks the questions asked of reward lists: which kinds of egg, frame or pack they hold, the
 * total of one item, and which unlockable content is added to them. It also covers bonus rewards
 * and reward winners, which carry such lists. Payouts are written as pairs of item and amount, and
 * helpers turn them into a vector of items or into a bonus reward. The main table runs over both
 * forms, so that the two container types must give the same answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "protocol/BonusRewardExtensions.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/RewardWinnerExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

using Payout = std::vector<std::pair<ItemId, int>>;

// Keeps the order of the pairs and does not merge equal items, on which the total and the
// first-reward checks rely.
std::vector<RewardItem> Items(const Payout& payout) {
    std::vector<RewardItem> items;
    for (const auto& [id, amount] : payout) {
        RewardItem& item = items.emplace_back();
        item.set_item_id(id);
        item.set_amount(amount);
    }
    return items;
}

// Fills the payout from the same helper as the vector form, so both forms hold equal items in
// equal order.
BonusReward Reward(BonusRewardType type, const Payout& payout) {
    BonusReward reward;
    reward.set_type(type);
    for (const RewardItem& item : Items(payout)) {
        *reward.add_payout() = item;
    }
    return reward;
}

// The queries over one payout, in the vector form and in the wire's repeated form alike.
struct PayoutCase {
    std::string name;
    Payout payout;
    // True for plain and pre-hatched eggs, but false for a payout that has only wild ones.
    bool anyEgg;
    bool anyPrehatched;
    bool anyWild;
    bool frame;
    // None when no egg counts. Wild and pre-hatched eggs do not count here, so a payout can have
    // an egg and still have None as its highest.
    ItemId highestEgg;
    ItemId highestPack;
};

TEST(RewardItemListExtensionsTests, QueriesOfOnePayout) {
    // The row with gold and silver kinds are placed so that the rarer one is not always first:
    // silver follows plain, while gold comes before plain. Taking the first or the last egg would
    // fail one of the two rows.
    const std::vector<PayoutCase> cases = {
        {"empty", {}, false, false, false, false, None, None},
        {"only wild eggs", {{EggsPlainWild, 1}, {EggsGoldWild, 2}}, false, false, true, false, None, None},
        {"plain and silver eggs",
         {{EggsPlain, 1}, {EggsSilver, 1}},
         true,
         false,
         false,
         false,
         EggsSilver,
         None},
        {"a pre-hatched egg", {{EggsGoldPrehatched, 1}}, true, true, false, false, None, None},
        {"gold and ace packs",
         {{MomentsPackGold, 1}, {MomentsPackAce, 1}},
         false,
         false,
         false,
         false,
         None,
         MomentsPackAce},
        {"common pack and gold egg",
         {{MomentsPackCommon, 3}, {EggsGold, 1}, {EggsPlain, 2}},
         true,
         false,
         false,
         false,
         EggsGold,
         MomentsPackCommon},
        {"the unlockable frame", {{Frame, 1}, {Coins, 5}}, false, false, false, true, None, None},
    };
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<RewardItem> items = Items(c.payout);
        // The reward type plays no part in these queries; they look at the payout.
        const BonusReward wire = Reward(wheel_game, c.payout);
        for (int form = 0; form < 2; ++form) {
            // A generic lambda, because the vector and the repeated field are unrelated types and
            // the queries must accept both.
            const auto check = [&c](const auto& list) {
                EXPECT_EQ(RewardItemListExtensions::HasAnyEgg(list), c.anyEgg);
                EXPECT_EQ(RewardItemListExtensions::HasAnyPrehatchedEgg(list), c.anyPrehatched);
                EXPECT_EQ(RewardItemListExtensions::HasAnyWildEgg(list), c.anyWild);
                EXPECT_EQ(RewardItemListExtensions::HasUnlockableFrame(list), c.frame);
                EXPECT_EQ(RewardItemListExtensions::GetRewardHighestRarityEgg(list), c.highestEgg);
                EXPECT_EQ(RewardItemListExtensions::GetRewardHighestRarityMomentsPack(list), c.highestPack);
            };
            form == 0 ? check(items) : check(wire.payout());
        }
        // The overload for a whole reward must agree with the one for its payout.
        EXPECT_EQ(BonusRewardExtensions::HasUnlockableFrame(wire), c.frame);
    }
}

TEST(RewardItemListExtensionsTests, TotalAmountAddsTheEntriesOfOneItem) {
    // The two Coins entries are apart, with Xp between them, so the sum has to go on past another
    // item: 100 + 250 = 350.
    const std::vector<RewardItem> items = Items({{Coins, 100}, {Xp, 7}, {Coins, 250}});
    EXPECT_EQ(RewardItemListExtensions::TotalAmount(items, Coins), 350);
    EXPECT_EQ(RewardItemListExtensions::TotalAmount(items, BingoCredits), 0);
    EXPECT_EQ(RewardItemListExtensions::TotalAmount(std::vector<RewardItem>{}, Coins), 0);
    // 32-bit arithmetic wraps as the wire's integers do, rather than overflowing.
    const std::vector<RewardItem> huge = Items({{Coins, 2147483647}, {Coins, 1}});
    // 2147483647 + 1 wraps to the smallest 32-bit value. It is written as a subtraction because
    // 2147483648 does not fit in an int, and negating it would give a wider type.
    EXPECT_EQ(RewardItemListExtensions::TotalAmount(huge, Coins), -2147483647 - 1);
}

UnlockableContentItem Unlockable(ItemId item, bool locked) {
    UnlockableContentItem unlockable;
    unlockable.set_item(item);
    unlockable.set_is_locked(locked);
    return unlockable;
}

// An item is added when it is locked and also of one of the three kinds. Either condition alone is
// not enough, as the rows for the unlocked avatar frame and for Frame show.
TEST(RewardItemListExtensionsTests, OnlyLockedGiftsFramesAndNameplatesAreAdded) {
    const std::vector<RewardItem> items = Items({{Coins, 100}});
    EXPECT_EQ(RewardItemListExtensions::AddUnlockableRewardsIfAny(items, {}).size(), 1u);

    const std::vector<UnlockableContentItem> unlockables = {
        Unlockable(static_cast<ItemId>(1101), true),   // a chat nameplate
        Unlockable(static_cast<ItemId>(1001), false),  // an avatar frame, already unlocked
        Unlockable(Frame, true),                       // an unlockable item, never added
        Unlockable(static_cast<ItemId>(150), true),    // a gift
    };
    // One item comes in and two of the four unlockables pass, the nameplate and the gift, which
    // makes three. They follow the existing items in the order in which they were given.
    const std::vector<RewardItem> result =
        RewardItemListExtensions::AddUnlockableRewardsIfAny(items, unlockables);
    // An assertion that stops the test, as the lines below index up to element 2.
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0].item_id(), Coins);
    EXPECT_EQ(result[1].item_id(), 1101);
    // An unlockable has no amount of its own here, so the added reward counts as one piece.
    EXPECT_EQ(result[1].amount(), 1);
    EXPECT_EQ(result[2].item_id(), 150);
    EXPECT_EQ(items.size(), 1u) << "the input is left alone";
}

TEST(RewardItemListExtensionsTests, BonusRewardsWithAWildEgg) {
    // An empty payout: the type alone makes this a wild egg reward.
    const BonusReward wild = Reward(wild_egg_reward, {});
    const BonusReward studio = Reward(interactive_screen, {{EggsPlainWild, 1}});
    EXPECT_TRUE(BonusRewardExtensions::IsWildEgg(wild));
    EXPECT_FALSE(BonusRewardExtensions::IsWildEgg(studio)) << "a wild egg in a payout is not the reward type";
    // The wild reward comes second, so the search must go beyond the first element.
    EXPECT_TRUE(BonusRewardExtensions::HasWildEgg(std::vector<BonusReward>{studio, wild}));
    EXPECT_FALSE(BonusRewardExtensions::HasWildEgg(std::vector<BonusReward>{studio}));
    // The same question for a list of shared pointers, a second form that callers may hold.
    const std::vector<std::shared_ptr<const BonusReward>> held = {std::make_shared<BonusReward>(wild)};
    EXPECT_TRUE(BonusRewardExtensions::HasWildEgg(held));
    EXPECT_FALSE(BonusRewardExtensions::HasUnlockableFrame(held));
}

TEST(RewardItemListExtensionsTests, AWinnerWithoutRewardsHasNoneAndOneWithRewardsItsFirst) {
    RewardWinner winner;
    // No rewards gives a null pointer, so callers must test the result before they use it.
    EXPECT_EQ(RewardWinnerExtensions::GetReward(winner), nullptr);

    *winner.add_rewards() = Items({{Coins, 40}})[0];
    *winner.add_rewards() = Items({{Xp, 2}})[0];
    // Two different items were added, so returning the last one instead of the first would be
    // noticed.
    const RewardItem* first = RewardWinnerExtensions::GetReward(winner);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->item_id(), Coins);
}

}  // namespace
}  // namespace Tovak::Api
