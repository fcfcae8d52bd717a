/*
 * Pins what the mock store answers: a canned catalogue read through getters, purchases refused at
 * once, and a catalogue request that stays silent. Each test builds its own StoreFixture, so no
 * subscription or state carries over. The getters give null for an unknown id, which is why items
 * are asserted before they are dereferenced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mocks/MockStoreService.h"
#include "platform/core/TestDriver.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

// The driver is declared first, so it exists before the store is initialised and outlives it.
// Dispose runs in the destructor body, while both members are still alive.
struct StoreFixture {
    Core::TestDriver driver;
    std::shared_ptr<MockStoreService> store = std::make_shared<MockStoreService>();
    StoreFixture() { store->Initialize(); }
    ~StoreFixture() { store->Dispose(); }
};

// The catalogue's items read back through the store-item reader, one row per item asked for.
TEST(MockStoreServiceTest, TheCatalogueReadsThroughTheStoreItemReader) {
    StoreFixture f;
    ASSERT_EQ(f.store->Catalog().size(), 32U);

    struct Row {
        const char* id;
        Api::ItemId currency;
        int amount;
        float price;
        unsigned bonus;
        unsigned amountDefault;
        float priceDefault;
        bool onSale;
    };
    // Two rows are on sale, one with a bonus of 10 and a default amount of 5400, the other with
    // only a default price of 12.99. The two rows with zeros in all three columns are not on sale.
    const Row rows[] = {
        {"com.tovak.coins.2", Api::Coins, 6000, 4.99f, 10, 5400, 0, true},
        {"com.tovak.coins.1", Api::Coins, 2200, 1.99f, 0, 0, 0, false},
        {"com.tovak.bingocredits.6", Api::BingoCredits, 1300, 99.99f, 0, 0, 12.99f, true},
        {"com.tovak.bingocredits.4", Api::BingoCredits, 245, 19.99f, 0, 0, 0, false},
    };
    for (const Row& row : rows) {
        // The lookup takes the currency together with the id, so a row must name both.
        const auto item = f.store->GetStoreItem(row.id, row.currency);
        ASSERT_NE(item, nullptr) << row.id;
        EXPECT_EQ(item->Amount(), row.amount) << row.id;
        // Prices are floats, so they are compared within a few units in the last place instead of
        // bit for bit.
        EXPECT_FLOAT_EQ(item->Price(), row.price) << row.id;
        EXPECT_EQ(item->CustomData().Bonus(), row.bonus) << row.id;
        EXPECT_EQ(item->CustomData().AmountDefault(), row.amountDefault) << row.id;
        EXPECT_FLOAT_EQ(item->CustomData().PriceDefault(), row.priceDefault) << row.id;
        EXPECT_EQ(item->HasSale(), row.onSale) << row.id;
    }

    // The starter pack is reachable two ways: as an offer here, and as the first of the bundles
    // below.
    const auto starter = f.store->GetStoreOfferItem("com.tovak.starterpack.1");
    ASSERT_NE(starter, nullptr);
    EXPECT_FLOAT_EQ(starter->CustomData().CoinsValuePrice(), 4.59f);
    EXPECT_FLOAT_EQ(starter->CustomData().BoosterValuePrice(), 10.5f);
    EXPECT_EQ(starter->CustomData().MinBoosters(), 6);
    // The end time is kept as text, so this compares characters and no time zone or rounding plays
    // a part.
    EXPECT_EQ(starter->CustomData().TimerUntil(), "2023-05-11T13:48:32.001Z");

    const auto bundles = f.store->GetStoreBundleItems();
    ASSERT_EQ(bundles.size(), 3U);
    EXPECT_EQ(bundles[0]->Id(), "com.tovak.starterpack.1");
    EXPECT_EQ(bundles[1]->CustomData().ImageName, "Dauber_Bundle");
    EXPECT_EQ(bundles[2]->CustomData().TitleColor, "gold");

    EXPECT_EQ(f.store->GetStoreItem("com.tovak.unknown", Api::Coins), nullptr);
    EXPECT_EQ(f.store->GetStoreOfferItem("com.tovak.unknown"), nullptr);
    EXPECT_EQ(f.store->GetStoreBundleItem("com.tovak.storebundle.30"), nullptr);
}

TEST(MockStoreServiceTest, NeverSellsNeverLoadsAndOpensThePopUpThroughItsEvent) {
    StoreFixture f;
    int answers = 0;
    // Starts as true so that only a callback reporting failure can turn it false.
    bool success = true;
    const auto item = f.store->GetStoreItem("com.tovak.coins.1", Api::RealMoney);
    f.store->Purchase(item, false, [&](bool ok, const auto& result) {
        ++answers;
        success = ok;
        EXPECT_EQ(result, nullptr);
    });
    // A purchase without a callback is accepted too; the count stays at 1 from the call before.
    f.store->Purchase(item, true, nullptr);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(success);

    bool delivered = false;
    // All three handlers set the same flag, so a value, an error or a completion would each fail
    // the check after thirty simulated seconds.
    auto catalogue = f.store->GetCatalogItems().Subscribe([&](const Rx::Unit&) { delivered = true; },
                                                          [&](std::exception_ptr) { delivered = true; },
                                                          [&] { delivered = true; });
    f.driver.RunFor(Core::TimeSpan::FromSeconds(30), 10);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(f.store->IsCatalogInitialized());
    catalogue.Dispose();

    std::vector<std::pair<Framework::StoreType, bool>> opened;
    (void)f.store->OnOpen().Add(
        [&](Framework::StoreType type, bool video) { opened.emplace_back(type, video); });
    // The event is raised inside the call: the vector is read with no driver step in between.
    f.store->OpenPopup(Framework::StoreType::Coins, true, nullptr);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].first, Framework::StoreType::Coins);
    EXPECT_TRUE(opened[0].second);

    EXPECT_FALSE(f.store->GetSaleByStoreType(Framework::StoreType::Offers));
    EXPECT_TRUE(f.store->GetSaleByStoreType(Framework::StoreType::Any));
    // An arbitrary id counts as available, although the bundle getter gives null for an unknown
    // one, so this answer says nothing about the catalogue.
    EXPECT_TRUE(f.store->IsBundleAvailable("anything"));
    EXPECT_EQ(f.store->CatalogName(), "Tier 3");
}

}  // namespace
}  // namespace Tovak::Mock
