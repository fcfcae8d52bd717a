/*
 * Checks that one list of gift entries gives two separate lookup tables, one for icons and one for
 * animations. Each table applies its own filter, so an entry can count for one and be left out of
 * the other.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/assets/GiftCollection.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {
namespace {

// An empty icon or animation string stands for a missing address.
GiftCollection::EntryItem Entry(Api::ItemId id, std::string icon, std::string animation) {
    GiftCollection::EntryItem entry;
    entry.itemId = id;
    entry.assetAddress = std::move(icon);
    entry.animationAddress = std::move(animation);
    return entry;
}

// Each table skips the entries without its address, and a later entry of an id replaces an earlier one.
TEST(GiftCollectionTest, TheTablesSkipMissingAddressesAndTheLastEntryOfAnIdWins) {
    GiftCollection collection;
    // The second thumb entry has no animation, so it replaces the icon with "Icons/Thumb2" but
    // leaves "Animations/Thumb" from the first. The heart has no icon and appears only among the
    // animations.
    collection._entryItems = {Entry(Api::ThumbUpGift, "Icons/Thumb", "Animations/Thumb"),
                              Entry(Api::HeartGift, "", "Animations/Heart"),
                              Entry(Api::ThumbUpGift, "Icons/Thumb2", ""),
                              Entry(Api::JackpotGift, "Icons/Jackpot", "Animations/Jackpot")};
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments.
    EXPECT_EQ((collection.AssetToDictionary<Api::ItemId, std::string>()),
              (std::map<Api::ItemId, std::string>{{Api::ThumbUpGift, "Icons/Thumb2"},
                                                  {Api::JackpotGift, "Icons/Jackpot"}}));
    EXPECT_EQ(collection.AnimationToDictionary(),
              (std::map<Api::ItemId, std::string>{{Api::ThumbUpGift, "Animations/Thumb"},
                                                  {Api::HeartGift, "Animations/Heart"},
                                                  {Api::JackpotGift, "Animations/Jackpot"}}));
    // Building the tables doesn't merge or drop anything in the list itself.
    EXPECT_EQ(collection.GetEntryItems().size(), 4u);
}

}  // namespace
}  // namespace Tovak::Framework
