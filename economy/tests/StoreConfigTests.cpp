/*
 * Checks the static product table of StoreConfig: the store tab an identifier falls under, its
 * soft currency and subscription flags, the order of the table and the price scales. Tabs are
 * found by how an identifier begins, while the soft currency flag needs the exact identifier. The
 * premium product is static state behind a setter, so the test that changes it holds a guard, and
 * the other tests count on the default being in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/contracts/store/StoreConfig.h"
#include "economy/tests/EconomyTestSupport.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {
namespace {

using Framework::StoreType;

// Puts the premium product back after a test changes it.
struct PremiumOffer {
    // The setter's value outlives the test, so it is reset in a destructor, which also runs when
    // the test leaves early.
    ~PremiumOffer() {
        StoreConfig::SetPremiumDailyBonusBoostOffer(std::string(StoreConfig::DefaultPremiumDailyBonusBoostOffer));
    }
};

// com.tovak.powerups.50 begins with com.tovak.powerups.5, so it shares that product's tab, yet it
// is no soft currency purchase. com.tovak.autodaub.3 falls in a gap of the table and ends as Any.
TEST(StoreConfigTests, IdentifiersBelongToTheFirstTabTheyBeginWith) {
    Core::ManualClock clock;
    Testing::LogCapture log(clock);
    struct Case {
        const char* id;
        StoreType type;
        bool soft;
        bool subscription;
    };
    const std::vector<Case> cases{
        {"com.tovak.storebundle.62", StoreType::Offers, false, false},
        {"com.tovak.30daypremium", StoreType::Offers, false, false},
        {"com.tovak.membership.1", StoreType::Offers, false, true},
        {"com.tovak.pack.3", StoreType::Packs, false, false},
        {"com.tovak.autodaub.4", StoreType::AutoDaubs, false, true},
        {"com.tovak.autodaub.3", StoreType::Any, false, false},
        {"com.tovak.powerups.5", StoreType::PowerUps, true, false},
        {"com.tovak.powerups.50", StoreType::PowerUps, false, false},
        {"com.tovak.coins.12", StoreType::Coins, false, false},
        {"com.tovak.luckycoins.1", StoreType::LuckyCoins, false, false},
        {"com.tovak.divevoded.3", StoreType::DiveVoded, false, false},
        {"com.tovak.bingocredits.6", StoreType::BingoCredits, false, false},
        {"com.tovak.changename", StoreType::Any, false, false},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(StoreConfig::GetStoreType(c.id), c.type) << c.id;
        EXPECT_EQ(StoreConfig::IsSoftCurrencyPurchase(c.id), c.soft) << c.id;
        EXPECT_EQ(StoreConfig::IsSubscriptionPurchase(c.id), c.subscription) << c.id;
        const std::string error = std::string("ERROR|Cannot determine StoreType for purchase '") + c.id + "', ignored";
        // The soft currency and subscription lookups ran on the same identifier, so a count of
        // exactly one also shows that they do not log this error again.
        EXPECT_EQ(log.Count(error), c.type == StoreType::Any ? 1 : 0) << c.id;
    }
}

TEST(StoreConfigTests, ThePremiumProductMovesTheOffersTabAndAnEmptyOneNeverMatches) {
    Core::ManualClock clock;
    Testing::LogCapture log(clock);
    PremiumOffer restore;
    StoreConfig::SetPremiumDailyBonusBoostOffer("com.tovak.premium.7");
    EXPECT_EQ(StoreConfig::GetStoreType("com.tovak.premium.7"), StoreType::Offers);
    // A new premium product replaces the former one instead of joining it, so the default
    // identifier loses its tab.
    EXPECT_EQ(StoreConfig::GetStoreType("com.tovak.30daypremium"), StoreType::Any);
    EXPECT_EQ(StoreConfig::GetStoreItemsByType(StoreType::Offers),
              (std::vector<std::string>{"com.tovak.starterpack.1", "com.tovak.membership.1", "com.tovak.premium.7",
                                        "com.tovak.storebundle."}));

    StoreConfig::SetPremiumDailyBonusBoostOffer("");
    EXPECT_EQ(StoreConfig::GetStoreType("com.tovak.changename"), StoreType::Any) << "an empty id matches nothing";
    // The list had four entries with a premium product; once unset, it is left out instead of
    // being listed as a blank.
    EXPECT_EQ(StoreConfig::GetStoreItemsByType(StoreType::Offers).size(), 3u);
}

TEST(StoreConfigTests, TheTableKeepsItsOrderAndItsGaps) {
    const auto table = StoreConfig::GetStoreTypes();
    std::vector<StoreType> order;
    for (const auto& [type, ids] : table) {
        order.push_back(type);
    }
    // Compared as a sequence, so moving a tab fails even when its products stay the same.
    EXPECT_EQ(order, (std::vector<StoreType>{StoreType::Offers, StoreType::Coins, StoreType::BingoCredits,
                                             StoreType::DiveVoded, StoreType::LuckyCoins, StoreType::Packs,
                                             StoreType::PowerUps, StoreType::AutoDaubs}));
    EXPECT_EQ(StoreConfig::GetStoreItemsByType(StoreType::AutoDaubs),
              (std::vector<std::string>{"com.tovak.autodaub.1", "com.tovak.autodaub.2", "com.tovak.autodaub.4",
                                        "com.tovak.autodaub.5", "com.tovak.autodaub.6"}));
    EXPECT_EQ(StoreConfig::GetStoreItemsByType(StoreType::PowerUps).front(), "com.tovak.powerups.3");
    // Any has no row in the table, and asking for it gives an empty list rather than an error.
    EXPECT_TRUE(StoreConfig::GetStoreItemsByType(StoreType::Any).empty());
}

// The rows sit on both sides of a limit: 999 coins give index 0 and 1000 give 1, 2499 still give 1
// and 2500 give 2, so a limit belongs to the higher step. A currency without a scale gives -1,
// which is no usable index.
TEST(StoreConfigTests, ScalesAndCurrencies) {
    struct Case {
        Api::ItemId item;
        int amount;
        int index;
    };
    for (const Case& c : std::vector<Case>{{Api::Coins, 999, 0},
                                           {Api::Coins, 1000, 1},
                                           {Api::Coins, 2499, 1},
                                           {Api::Coins, 2500, 2},
                                           {Api::BingoCredits, 4, 0},
                                           {Api::BingoCredits, 5, 1},
                                           {Api::BingoCredits, 15, 2},
                                           {Api::DiveVoded, 100, -1}}) {
        EXPECT_EQ(StoreConfig::GetScaleIndex(c.item, c.amount), c.index) << c.item << " " << c.amount;
    }
    EXPECT_EQ(StoreConfig::GetVirtualCurrency(StoreType::Coins), Api::Coins);
    EXPECT_EQ(StoreConfig::GetVirtualCurrency(StoreType::BingoCredits), Api::BingoCredits);
    EXPECT_EQ(StoreConfig::GetVirtualCurrency(StoreType::Offers), Api::None);
    EXPECT_EQ(StoreConfig::GetVirtualCurrency(StoreType::Packs), Api::None);
}

}  // namespace
}  // namespace Tovak::Application
