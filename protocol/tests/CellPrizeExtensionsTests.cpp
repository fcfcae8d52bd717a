/*
 * Checks what can be asked of a cell prize: how many reward entries it has for an item, and
 * whether it carries a collection item. The helper builds prizes from item and amount pairs in the
 * order given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/CellPrizeExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

// Without a second argument the collection item id is set to an empty text, which HasCollection
// takes as no collection item.
CellPrize Prize(const std::vector<std::pair<ItemId, int>>& rewards, const std::string& collectionItem = {}) {
    CellPrize prize;
    for (const auto& [item, amount] : rewards) {
        RewardItem* reward = prize.add_reward_items();
        reward->set_item_id(item);
        reward->set_amount(amount);
    }
    prize.set_collection_item_id(collectionItem);
    return prize;
}

TEST(CellPrizeExtensionsTests, GetRewardsCountCountsTheEntriesOfTheItemNotTheirAmounts) {
    struct Case {
        std::string name;
        CellPrize prize;
        ItemId item;
        int count;
    };
    // Three coin entries of 100, 100 and 50 count as 3, not 250, and equal entries are not merged.
    // An amount of 0 makes no difference to the count.
    const std::vector<Case> cases = {
        {"two coin entries of 100 and one of 50", Prize({{Coins, 100}, {Coins, 100}, {Coins, 50}}), Coins, 3},
        {"only the entries of the item", Prize({{Coins, 100}, {GoldenBallTokens, 5}, {Coins, 1}}), Coins, 2},
        {"an entry of amount 0 still counts", Prize({{Coins, 0}}), Coins, 1},
        {"no entry of the item", Prize({{GoldenBallTokens, 5}}), Coins, 0},
        {"no reward list", Prize({}), Coins, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellPrizeExtensions::GetRewardsCount(c.prize, c.item), c.count);
    }
}

TEST(CellPrizeExtensionsTests, HasCollectionNeedsAPrizeWithACollectionItem) {
    const CellPrize collection = Prize({}, "autumn-leaf");
    const CellPrize coins = Prize({{Coins, 100}});
    EXPECT_TRUE(CellPrizeExtensions::HasCollection(&collection));
    EXPECT_FALSE(CellPrizeExtensions::HasCollection(&coins));
    // A cell without a prize is passed as a null pointer and has no collection.
    EXPECT_FALSE(CellPrizeExtensions::HasCollection(nullptr));
}

}  // namespace
}  // namespace Tovak::Api
