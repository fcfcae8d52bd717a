/*
 * Checks how a catalogue item turns the server's record into what the shop shows: its custom data,
 * sale flag, payout rows, price and amount. Items are built from raw JSON and a reward list, then
 * wrapped in the class for plain items, bundles or offers, each of which reads its own set of
 * keys. Broken custom data is logged and replaced by defaults, while asking for a price or amount
 * the item cannot have throws. Payouts also depend on the static moments setting, which a guard
 * switches off again after the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/store/StoreItem.h"
#include "economy/tests/EconomyTestSupport.h"
#include "framework/Config.h"
#include "protocol/common/StoreItem.pb.h"

namespace Tovak::Application {
namespace {

// The defaults give a real money item at 4.99 without rewards. The identifier is fixed because the
// expected error texts contain it.
std::shared_ptr<Api::StoreItem> Item(const std::string& customData,
                                     std::vector<std::pair<Api::ItemId, int>> rewards = {},
                                     Api::ItemId priceItem = Api::RealMoney, int price = 499) {
    auto item = std::make_shared<Api::StoreItem>();
    item->set_item_id("com.tovak.coins.1");
    item->set_custom_data(customData);
    item->mutable_price()->set_item_id(priceItem);
    item->mutable_price()->set_amount(price);
    // Touching mutable_bundle would create the bundle, so it is left alone when there are no
    // rewards; "no bundle" is a case of its own below.
    if (!rewards.empty()) {
        for (const auto& [id, amount] : rewards) {
            Api::RewardItem* reward = item->mutable_bundle()->add_rewards();
            reward->set_item_id(id);
            reward->set_amount(amount);
        }
    }
    return item;
}

// A missing row is reported as a failure and gives -1, so it cannot be mistaken for a row whose
// amount is 0.
std::int32_t PayoutOf(const IStoreItem<IStoreCustomData>& item, Api::ItemId id) {
    for (const Api::RewardItem& reward : item.GetPayout()) {
        if (reward.item_id() == id) {
            return reward.amount();
        }
    }
    ADD_FAILURE() << "no payout row " << id;
    return -1;
}

// Leaves moments disabled at the end whatever the setting was before, so disabled is the state
// other tests start from.
struct MomentsEnabled {
    explicit MomentsEnabled(bool enabled) { Framework::Config::UpdateMomentsConfig(enabled, false, 0); }
    ~MomentsEnabled() { Framework::Config::UpdateMomentsConfig(false, false, 0); }
};

// Keys match in any case, numbers and flags may come as text, and unknown keys are skipped. An old
// price or an old amount above zero marks a sale. One unreadable value costs the whole record: in
// "wrong kind" the valid PriceDefault of 5 is lost too, and the item ends with 0 and no sale.
TEST(StoreItemTests, CustomDataReadsLenientlyIntoItsRecord) {
    Core::ManualClock clock;
    Testing::LogCapture log(clock);
    struct Case {
        const char* name;
        const char* json;
        float priceDefault;
        std::uint32_t amountDefault;
        bool special;
        bool sale;
        int errors;
    };
    const std::vector<Case> cases{
        {"bonus and old amount", R"({"Bonus": 10, "AmountDefault": 5400})", 0, 5400, false, true, 0},
        {"old price", R"({"specialbackground": true, "PRICEDEFAULT": 12.99})", 12.99f, 0, true, true, 0},
        {"numbers as text", R"({"PriceDefault": "12.99", "AmountDefault": "4", "SpecialBackground": "true"})",
         12.99f, 4, true, true, 0},
        {"empty", "", 0, 0, false, false, 0},
        {"null", "null", 0, 0, false, false, 0},
        {"unknown keys", R"({"Colour": "red", "Nested": {"a": 1}})", 0, 0, false, false, 0},
        {"not json", "{Bonus: 10", 0, 0, false, false, 1},
        {"not an object", "[1, 2]", 0, 0, false, false, 1},
        {"wrong kind", R"({"PriceDefault": 5, "Label": 3})", 0, 0, false, false, 1},
        {"negative unsigned", R"({"AmountDefault": -5})", 0, 0, false, false, 1},
    };
    for (const Case& c : cases) {
        log.Clear();
        const StoreItemOfItemData item(Item(c.json), Api::Coins);
        EXPECT_FLOAT_EQ(item.CustomData().PriceDefault(), c.priceDefault) << c.name;
        EXPECT_EQ(item.CustomData().AmountDefault(), c.amountDefault) << c.name;
        EXPECT_EQ(item.CustomData().SpecialBackground(), c.special) << c.name;
        EXPECT_EQ(item.HasSale(), c.sale) << c.name;
        // The data is read several times above, yet a broken record logs a single error.
        EXPECT_EQ(log.Count("ERROR|Cannot read the custom data of Catalog item 'com.tovak.coins.1'"), c.errors)
            << c.name;
    }
}

// The same PriceDefault of 5 that puts a plain item on sale has no such effect on a bundle or an
// offer.
TEST(StoreItemTests, BundlesAndOffersReadTheirOwnKeysAndAreNeverOnSale) {
    const StoreItemOfBundleData bundle(
        Item(R"({"order": "4", "IsStoreAvailable": "true", "ArtUrl": "https://art/b.png", "PriceDefault": 5})"),
        Api::None);
    EXPECT_EQ(bundle.CustomData().Order, 4);
    EXPECT_TRUE(bundle.CustomData().IsStoreAvailable);
    EXPECT_EQ(bundle.CustomData().ArtUrl, "https://art/b.png");
    EXPECT_FALSE(bundle.HasSale());

    const StoreItemOfOfferData offer(Item(R"({"PriceDefault": 5, "ShowTimes": 3, "TimerUntil": "2026-01-01"})"),
                                     Api::None);
    EXPECT_EQ(offer.CustomData().ShowTimes(), 3);
    EXPECT_EQ(offer.CustomData().TimerUntil(), "2026-01-01");
    EXPECT_FALSE(offer.HasSale()) << "an offer with an old price is still no sale";

    // Each record has its own custom data: a value written into one is not seen through another.
    StoreItemOfBundleData again(Item(R"({"Order": 4})"), Api::None);
    // This item is still alive when the next one is built from the same JSON, so a record shared
    // between them would show 9 instead of 4.
    again.CustomData().Order = 9;
    EXPECT_EQ(StoreItemOfBundleData(Item(R"({"Order": 4})"), Api::None).CustomData().Order, 4);
}

// Coins take the first matching reward, 100, and not the sum of 150. The daub boosters are added
// up in hours: 1 + 2 × 24 = 49. The two common pack groups count as 2, although they hold 5 packs.
TEST(StoreItemTests, PayoutRowsCountBundleAmountsAutoDaubHoursAndPackGroups) {
    MomentsEnabled moments(true);
    const StoreItemOfItemData item(
        Item(R"({"MomentsPacks": {"Groups": [{"NumberOfPacks": 4, "PackRarity": "MomentsPackCommon"},
                                              {"NumberOfPacks": 1, "PackRarity": "MomentsPackCommon"},
                                              {"NumberOfPacks": 2, "PackRarity": 1202}]},
                 "Eggs": {"EggsSilver": 2}})",
             {{Api::Coins, 100}, {Api::Coins, 50}, {Api::AutoDaubBooster, 1}, {Api::AutoDaubBooster24, 2},
              {Api::Xp, 30}}),
        Api::Coins);
    // The number of rows comes from a fixed table: kinds the item does not give still have a row,
    // with amount 0.
    EXPECT_EQ(item.GetPayout().size(), 22u);
    EXPECT_EQ(item.Amount(), 100) << "the first reward of the kind";
    EXPECT_EQ(PayoutOf(item, Api::Coins), 100);
    EXPECT_EQ(PayoutOf(item, Api::AutoDaubBooster), 49);
    EXPECT_EQ(PayoutOf(item, Api::MomentsPackCommon), 2) << "groups, not packs";
    EXPECT_EQ(PayoutOf(item, Api::MomentsPackGold), 1) << "a rarity by its number";
    EXPECT_EQ(PayoutOf(item, Api::EggsSilver), 2);
    EXPECT_EQ(PayoutOf(item, Api::EggsGoldWild), 0) << "no wild eggs object";
    for (const Api::RewardItem& reward : item.GetPayout()) {
        EXPECT_NE(reward.item_id(), Api::Xp) << "a kind outside the table is no payout";
    }

    // The item is the same object as before, so the changed answer shows that GetPayout looks at
    // the setting on each call and does not keep an earlier payout.
    MomentsEnabled off(false);
    EXPECT_EQ(PayoutOf(item, Api::MomentsPackCommon), 0) << "moments disabled";
}

// Real money prices are stored in hundredths, so 199 reads as 1.99. A missing bundle is an
// ordinary case with amount 0, whereas a price in the other currency is a caller's mistake and
// throws.
TEST(StoreItemTests, PricesAndAmountsTheItemCannotGiveAreUsageErrors) {
    const StoreItemOfItemData money(Item("", {}, Api::RealMoney, 199), Api::Coins);
    EXPECT_FLOAT_EQ(money.Price(), 1.99f);
    EXPECT_EQ(money.Amount(), 0) << "no bundle";
    EXPECT_FALSE(money.HasUnlockable());
    EXPECT_TRUE(money.BundledItems().empty());
    try {
        static_cast<void>(money.CoinsPrice());
        // Reached only when nothing was thrown; an exception of another type passes the catch and
        // fails the test as well.
        ADD_FAILURE() << "no coins price";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Catalog item 'com.tovak.coins.1' has no Coins price.");
    }
    // The price currency and the currency passed to the constructor are separate: this item costs
    // coins, but with None there is no kind of reward to count, so Amount throws instead of giving
    // 0.
    const StoreItemOfItemData coins(Item("", {}, Api::Coins, 500), Api::None);
    EXPECT_EQ(coins.CoinsPrice(), 500);
    EXPECT_THROW(static_cast<void>(coins.Price()), std::logic_error);
    try {
        static_cast<void>(coins.Amount());
        ADD_FAILURE() << "no currency";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Currency is None for Catalog item 'com.tovak.coins.1'.");
    }
}

}  // namespace
}  // namespace Tovak::Application
