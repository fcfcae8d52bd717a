/*
 * Pins down how item numbers are classified, timed and named. A table of kind predicates is run
 * against a table of ids, so each id is checked for the kinds it has and for those it lacks. The
 * remaining tests cover the hours of auto-daub items, the conversion between names and items, and
 * the agreement of the name table with the schema's descriptor.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "protocol/ItemIdExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

// Pairs a predicate with the label that the expected sets use.
struct KindTest {
    std::string name;
    bool (*test)(ItemId);
};

// The labels must match those in the id cases letter for letter. A kind that a case lists but that
// has no row here is never checked, so a new predicate needs its row as well as its cases.
const std::vector<KindTest>& KindTests() {
    static const std::vector<KindTest> tests = {
        {"currency", &ItemIdExtensions::IsCurrency},
        {"booster", &ItemIdExtensions::IsBooster},
        {"daub booster", &ItemIdExtensions::IsDaubBooster},
        {"instant win", &ItemIdExtensions::IsInstantWinBooster},
        {"auto daub", &ItemIdExtensions::IsAutoDaub},
        {"gift", &ItemIdExtensions::IsGift},
        {"jackpot gift", &ItemIdExtensions::IsJackpotGift},
        {"avatar frame", &ItemIdExtensions::IsAvatarFrame},
        {"chat nameplate", &ItemIdExtensions::IsChatNameplate},
        {"unlockable frame", &ItemIdExtensions::IsUnlockableFrame},
        {"unlockable item", &ItemIdExtensions::IsUnlockableItem},
        {"moments pack", &ItemIdExtensions::IsMomentsPack},
        {"eggs pack", &ItemIdExtensions::IsEggsPack},
        {"wild egg", &ItemIdExtensions::IsWildEgg},
        {"pre-hatched egg", &ItemIdExtensions::IsPrehatchedEgg},
        {"any egg", &ItemIdExtensions::IsAnyEgg},
        {"collectable", &ItemIdExtensions::IsCollectableItem},
        {"event tokens", &ItemIdExtensions::IsEventTokens},
    };
    return tests;
}

// The bare numbers probe ids without a name and the ends of ranges: 999 is still a gift, 1099 an
// avatar frame and 1199 a chat nameplate, while 1203 and 1303, just past the named packs, belong
// to no kind. Kinds overlap: a gift, avatar frame, chat nameplate or unlockable frame is an
// unlockable item too, and each of the three egg kinds is also "any egg". Auto-daub items are not
// boosters here.
TEST(ItemIdExtensionsTests, EachKindHoldsExactlyItsIdsIncludingIdsTheSchemaDoesNotName) {
    struct Case {
        int id;
        std::set<std::string> kinds;
    };
    const std::vector<Case> cases = {
        {None, {}},
        {Xp, {}},
        {Coins, {"currency"}},
        {BingoCredits, {"currency"}},
        {RealMoney, {}},
        {AutoDaubBooster, {"auto daub"}},
        {CoinBooster, {"booster"}},
        {DoubleDaubBooster, {"booster", "daub booster"}},
        {InstantWinBooster, {"booster", "instant win"}},
        {SingleDaubBooster, {"booster", "daub booster"}},
        {TripleDaubBooster, {"booster", "daub booster"}},
        {AutoDaubBooster24, {"auto daub"}},
        {AutoDaubBooster168, {"auto daub"}},
        {VorodEduzovaBooster, {}},
        {LuckyRocketBooster, {}},
        {PartnersTokens, {"event tokens"}},
        {DiveVoded, {"currency"}},
        {LuckyCoins, {"currency"}},
        {Gift, {}},
        {ThumbUpGift, {"gift", "unlockable item"}},
        {JackpotGift, {"gift", "jackpot gift", "unlockable item"}},
        {146, {"gift", "unlockable item"}},
        {DownloadableGift, {"gift", "unlockable item"}},
        {PlayerAvatar, {"gift", "unlockable item"}},
        {999, {"gift", "unlockable item"}},
        {PlayerFrame, {}},
        {PlayerFrameWhite, {"avatar frame", "unlockable item"}},
        {1099, {"avatar frame", "unlockable item"}},
        {PlayerNameplate, {}},
        {PlayerNameplateBlue, {"chat nameplate", "unlockable item"}},
        {1199, {"chat nameplate", "unlockable item"}},
        {MomentsPackCommon, {"moments pack"}},
        {MomentsPackGold, {"moments pack"}},
        {1203, {}},
        {EggsPlain, {"eggs pack", "any egg"}},
        {EggsGold, {"eggs pack", "any egg"}},
        {1303, {}},
        {EggsPlainWild, {"wild egg", "any egg"}},
        {EggsGoldWild, {"wild egg", "any egg"}},
        {EggsPlainPrehatched, {"pre-hatched egg", "any egg"}},
        {EggsGoldPrehatched, {"pre-hatched egg", "any egg"}},
        {Frame, {"unlockable frame", "unlockable item"}},
        {EventItem, {"collectable"}},
        {AnimalQuestItem, {}},
        {GoldenBall, {"collectable"}},
        {GoldenBallTokens, {"event tokens"}},
        {Jackpot, {}},
        {-1, {}},
        {1'000'000, {}},
    };
    for (const Case& c : cases) {
        for (const KindTest& test : KindTests()) {
            SCOPED_TRACE(std::to_string(c.id) + " " + test.name);
            // Compares both ways: a predicate that is true for an id whose set lacks the label
            // fails just like one that misses a listed id. The cast lets numbers such as -1 reach
            // the predicates.
            EXPECT_EQ(test.test(static_cast<ItemId>(c.id)), c.kinds.count(test.name) == 1);
        }
    }
}

// Items that are not auto-daub give 0, so hours can be summed over mixed items without filtering
// first. Three units of 24 and two of 1 make 72 + 2 = 74.
TEST(ItemIdExtensionsTests, AutoDaubItemsCountInHoursPerUnit) {
    EXPECT_EQ(ItemIdExtensions::GetAutoDaubHours(AutoDaubBooster), 1);
    EXPECT_EQ(ItemIdExtensions::GetAutoDaubHours(AutoDaubBooster24), 24);
    EXPECT_EQ(ItemIdExtensions::GetAutoDaubHours(AutoDaubBooster168), 168);
    EXPECT_EQ(ItemIdExtensions::GetAutoDaubHours(CoinBooster), 0);
    EXPECT_EQ(ItemIdExtensions::GetAutoDaubHours(static_cast<ItemId>(146)), 0);
    EXPECT_EQ(3 * ItemIdExtensions::GetAutoDaubHours(AutoDaubBooster24) +
                  2 * ItemIdExtensions::GetAutoDaubHours(AutoDaubBooster),
              74);
}

TEST(ItemIdExtensionsTests, ItemsAreNamedByTheirExactValueNamesOrByTheirNumbers) {
    struct Case {
        std::string text;
        std::optional<ItemId> item;
    };
    // Parsing neither trims nor folds case, and it refuses digits such as "2" even where an item
    // has that number. The entry with a trailing NUL is built with an explicit length of 6, since
    // a plain literal would end before the NUL and match the real name.
    const std::vector<Case> cases = {
        {"PrideRanbowGift", PrideRanbowGift},
        {"AutoDaubBooster24", AutoDaubBooster24},
        {"HappyThanksGivingGift", HappyThanksGivingGift},
        {"None", None},
        {"pridebanbowgift", std::nullopt},
        {"PRIDERANBOWGIFT", std::nullopt},
        {"prideRanbowGift", std::nullopt},
        {"Coins ", std::nullopt},
        {" Coins", std::nullopt},
        {std::string("Coins\0", 6), std::nullopt},
        {"2", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ItemIdExtensions::TryParse(c.text), c.item);
    }
    // Fixes the number itself, because stored and transmitted data carry it: renumbering would
    // change the meaning of existing bytes.
    EXPECT_EQ(PrideRanbowGift, 190);
    EXPECT_EQ(ItemIdExtensions::ToText(PrideRanbowGift), "PrideRanbowGift");
    EXPECT_EQ(ItemIdExtensions::ToText(None), "None");
    // An unnamed item becomes its decimal number, with the sign if negative. That text is for
    // output: TryParse does not take numbers back.
    EXPECT_EQ(ItemIdExtensions::ToText(static_cast<ItemId>(146)), "146");
    EXPECT_EQ(ItemIdExtensions::ToText(static_cast<ItemId>(-7)), "-7");
}

// The names' table is written from the schema's text at build time: it holds every value the schema's
// descriptor holds, in its order, each number named as the descriptor names it.
TEST(ItemIdExtensionsTests, TheNamesTableHoldsTheSchemasValuesAsItsDescriptorDoes) {
    const google::protobuf::EnumDescriptor& items = *ItemId_descriptor();
    const std::span<const ItemId> all = ItemIdExtensions::All();
    // Stops the test when the sizes differ, as the loop below indexes the table by the
    // descriptor's positions and could otherwise read past its end.
    ASSERT_EQ(all.size(), static_cast<std::size_t>(items.value_count()));
    for (int index = 0; index < items.value_count(); ++index) {
        const google::protobuf::EnumValueDescriptor& value = *items.value(index);
        SCOPED_TRACE(value.name());
        EXPECT_EQ(static_cast<int>(all[static_cast<std::size_t>(index)]), value.number());
        // The expected name is looked up by number, not taken from the value at hand: should two
        // names share a number, the descriptor answers with one of them, and the table has to pick
        // the same.
        EXPECT_EQ(ItemIdExtensions::Name(static_cast<ItemId>(value.number())),
                  items.FindValueByNumber(value.number())->name());
        // Parsing, by contrast, is checked with the value's own name, so each name in the schema
        // has to lead to its number.
        EXPECT_EQ(ItemIdExtensions::TryParse(value.name()), static_cast<ItemId>(value.number()));
    }
    // Name leaves an unnamed number empty, where ToText falls back to "146"; a caller can use the
    // empty result to detect unnamed items.
    EXPECT_EQ(ItemIdExtensions::Name(static_cast<ItemId>(146)), "");
}

}  // namespace
}  // namespace Tovak::Api
