/*
 * Checks the rarity limits with exact values, then draws many items from a seeded source to see
 * that the whole range of items and cells is reached and nothing outside it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/core/Random.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "simulators/games/ZodiacItemDraw.h"

namespace Tovak::SlotClient {
namespace {

TEST(ZodiacItemDrawTest, RarityIsGoldAboveSevenTenthsSilverAboveThreeTenths) {
    struct Case {
        double draw;
        int rarity;
    };
    // Each limit is tested on the value itself and just above it, because 0.3 and 0.7 still belong
    // to the lower rarity.
    for (const Case& c :
         {Case{0, Api::rarity_plain}, Case{0.3, Api::rarity_plain}, Case{0.300001, Api::rarity_silver},
          Case{0.7, Api::rarity_silver}, Case{0.700001, Api::rarity_gold}, Case{1, Api::rarity_gold}}) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(ZodiacItemDraw::RarityOf(c.draw), c.rarity);
    }
}

TEST(ZodiacItemDrawTest, DrawsAnItemOfTheCollectionOnAWindowCell) {
    Core::Random random(7);
    std::set<std::string> items;
    std::set<int> cells;
    // The 400 draws give each of the 15 cells about 27 chances, and the fixed seed is there to
    // make runs repeatable.
    for (int draw = 0; draw < 400; ++draw) {
        Api::SlotRoomCollectionItem item;
        ZodiacItemDraw::Draw(random, item);
        EXPECT_EQ(item.collection_id(), "zodiac");
        items.insert(item.collection_item_id());
        cells.insert(item.position());
    }
    EXPECT_EQ(items.size(), 6u);
    // Fifteen different whole numbers with 0 as the least and 14 as the greatest can only be 0 to
    // 14.
    EXPECT_EQ(cells.size(), 15u);
    EXPECT_EQ(*cells.begin(), 0);
    EXPECT_EQ(*cells.rbegin(), 14);
    for (const std::string& item : items) {
        EXPECT_NE(std::find(ZodiacItemDraw::CollectionItemIds.begin(),
                            ZodiacItemDraw::CollectionItemIds.end(), item),
                  ZodiacItemDraw::CollectionItemIds.end());
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
