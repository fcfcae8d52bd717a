/*
 * Checks the mapping from an egg's item to its rarity, and the error raised for items that have
 * none. Both tests wrap an item number in an Egg through EggOf and pass it to GetRarity. The first
 * compares the returned rarity, the second the exact text of the exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/EggExtensions.h"
#include "protocol/api.pb.h"

namespace Tovak::Api {
namespace {

// Takes an int so that the tests can also pass numbers that have no enumerator, such as 1299 or
// -1.
Egg EggOf(int item) {
    Egg egg;
    egg.set_rarity_type(static_cast<ItemId>(item));
    return egg;
}

TEST(EggExtensionsTests, TheThreeIncubatorEggsGiveTheirRarity) {
    struct Case {
        ItemId item;
        CollectionItemRarity rarity;
    };
    for (const Case& c :
         std::vector<Case>{{EggsPlain, rarity_plain}, {EggsSilver, rarity_silver}, {EggsGold, rarity_gold}}) {
        SCOPED_TRACE(ItemId_Name(c.item));
        EXPECT_EQ(EggExtensions::GetRarity(EggOf(c.item)), c.rarity);
    }
}

TEST(EggExtensionsTests, AnyOtherItemIsRefusedByNameOrByNumber) {
    struct Case {
        int item;
        std::string shown;
    };
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int.
    const std::vector<Case> cases = {
        {EggsPlainWild, "EggsPlainWild"},
        {EggsGoldWild, "EggsGoldWild"},
        {EggsPlainPrehatched, "EggsPlainPrehatched"},
        {EggsGoldPrehatched, "EggsGoldPrehatched"},
        {None, "None"},
        {MomentsPackGold, "MomentsPackGold"},
        // Just outside the three incubator eggs, with no name in the enumeration.
        {1299, "1299"},
        {1303, "1303"},
        // Below the first egg, which an unsigned comparison must not let through.
        {-1, "-1"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        try {
            (void)EggExtensions::GetRarity(EggOf(c.item));
            // Reached only when GetRarity returns normally; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::domain_error& error) {
            EXPECT_EQ(std::string(error.what()), "Not implemented egg rarity type: " + c.shown);
        }
    }
}

}  // namespace
}  // namespace Tovak::Api
