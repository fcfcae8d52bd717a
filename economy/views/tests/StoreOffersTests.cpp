// The offers panel's bundles, countdowns, limits and scrolling, and the starter pack, over the store's fake.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/views/congrats/CongratsTemplates.h"
#include "economy/views/store/StarterPackItemView.h"
#include "economy/views/store/StarterPackOfferPopupView.h"
#include "economy/views/store/StoreOfferView.h"
#include "economy/views/store/StoreTemplates.h"
#include "economy/views/tests/StoreViewsFixture.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Application::Views {
namespace {

using Framework::StoreType;
using Testing::Item;
using Testing::StoreViewsFixture;

struct StoreOffersTests : ::testing::Test {
    // Declared before the fixture, so it already captures while the store is being built and is
    // destroyed after it.
    Application::Testing::AppLogCapture log;
    StoreViewsFixture f;

    // Counts from the driver's clock, the one that Run advances, so an offer's end time is reached
    // by running the fixture and not by waiting. A negative value gives a time already past.
    std::string In(double seconds) {
        return Framework::DateTimeUtils::ToIsoString(f.tokens.driver.Clock().UtcNow() +
                                                     Core::TimeSpan::FromSeconds(seconds));
    }
    // Replaces the whole entry for the id. The view sees the change only with its next request for
    // limits, so tests can alter the store first and then check what is still shown.
    void Limit(const std::string& id, int count, int limit) {
        Api::StoreTimedLimit entry;
        entry.set_item_id(id);
        entry.set_current_purchase_counter(count);
        entry.set_limit_value(limit);
        f.store->limits[id] = entry;
    }
    // The offers panel is the first of the pop-up's stores; if it were of another class the
    // reference cast would throw and fail the test.
    StoreOfferView& Offers(StorePopupView& view) { return dynamic_cast<StoreOfferView&>(*view._stores[0]); }
    // The panel hidden and shown again, as a tab change does.
    void ShowAgain(StorePopupView& view) {
        // A frame follows each toggle, so the panel is really hidden for a frame before it is
        // shown again.
        view._toggles[1]->SetIsOn(true);
        f.Frames(1);
        view._toggles[0]->SetIsOn(true);
        f.Frames(1);
    }
    // The bundle views top-down, by id.
    std::vector<std::string> TopDown(StoreOfferView& offers) {
        std::vector<std::pair<std::size_t, std::string>> placed;
        // Pairs each id with its position among its siblings, so sorting the pairs gives the order
        // on screen whatever order the panel keeps its list in.
        for (const auto& ref : offers.StoreBundleOffers()) {
            placed.emplace_back(ref->Object().SiblingIndex(), ref->Id());
        }
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> ids;
        for (const auto& [index, id] : placed) {
            ids.push_back(id);
        }
        return ids;
    }
    // Finds hidden bundles too. Null therefore means the bundle was not built, while one that was
    // built and later hidden has to be checked through ActiveSelf.
    StoreOfferItemView* Bundle(StoreOfferView& offers, const std::string& id) {
        for (const auto& ref : offers.StoreBundleOffers()) {
            if (ref->Id() == id) {
                return ref.Get();
            }
        }
        return nullptr;
    }
};

TEST_F(StoreOffersTests, TheBundlesBuildAsTheirOrderTimersAvailabilityAndTemplateSay) {
    struct Row {
        const char* id;
        int order;
        std::string timerUntil;
        bool storeAvailable;
        bool available;
        bool built;
        bool timerShown;
    };
    // Kept in a named string because the rows below store only a pointer to its characters.
    const std::string premium = StoreConfig::PremiumDailyBonusBoostOffer();
    // Listed out of order to put the sorting to the test. An end time that cannot be read still
    // builds the bundle, only without a timer; an end time in the past, a closed store flag or an
    // unavailable item keeps it from being built.
    const std::vector<Row> rows = {
        {"com.tovak.storebundle.3", 3, "", true, true, true, false},
        {"com.tovak.storebundle.1", 1, In(65), true, true, true, true},
        {"com.tovak.storebundle.2", 2, "next week", true, true, true, false},
        {"com.tovak.storebundle.4", 4, In(-60), true, true, false, false},
        {"com.tovak.storebundle.5", 5, "", false, true, false, false},
        {"com.tovak.storebundle.6", 6, "", true, false, false, false},
        {premium.c_str(), 7, "", true, true, true, false},
    };
    for (const Row& row : rows) {
        auto bundle = f.Bundle(row.id, row.order, 4.99f, {Item(Api::Coins, 1000)});
        bundle->data.TimerUntil = row.timerUntil;
        bundle->data.IsStoreAvailable = row.storeAvailable;
        if (!row.available) {
            f.store->unavailable.insert(row.id);
        }
    }
    // The changed name is what later tells which template a bundle was made from.
    auto premiumTemplate = StoreTemplates::BuildOfferItem();
    premiumTemplate->Root().SetName("PremiumBoostOfferItem");

    // Made without opening it, since the premium template has to be in place before the panel
    // builds its items.
    StorePopupView& view = f.MakeStore<StorePopupView>(StoreTemplates::BuildStorePopUp());
    Offers(view)._premiumBoostItemTemplate = premiumTemplate;
    f.Frames(1);
    view.Open(StoreType::Offers, false);
    f.Frames(1);
    view.PopulateStores();
    f.Frames(2);
    StoreOfferView& offers = Offers(view);
    EXPECT_THAT(TopDown(offers), ::testing::ElementsAre("com.tovak.storebundle.1", "com.tovak.storebundle.2",
                                                        "com.tovak.storebundle.3", premium));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        StoreOfferItemView* built = Bundle(offers, row.id);
        ASSERT_EQ(built != nullptr, row.built);
        if (built != nullptr) {
            EXPECT_EQ(built->_timer->Object().ActiveSelf(), row.timerShown);
            // Compares two truths, so it fails both when the premium offer has the ordinary
            // template and when an ordinary bundle has the premium one.
            EXPECT_EQ(built->Object().Name() == "PremiumBoostOfferItem", row.id == premium);
        }
    }
    // The offer ends 65 seconds after it was set up, which is 00:01:05, and a few frames have
    // passed since. The last digit is left open for that reason.
    EXPECT_THAT(Bundle(offers, "com.tovak.storebundle.1")->_timer->_timerText->Text(),
                ::testing::StartsWith("00:01:0"));
    EXPECT_THAT(log.Lines(),
                ::testing::Contains("ERROR|Cannot parse timerUntil from 'next week' date string"));

    // A countdown that ends while the panel is open hides its bundle.
    f.Run(66);
    // The view is hidden but stays in the panel's list, so it can still be found here.
    EXPECT_FALSE(Bundle(offers, "com.tovak.storebundle.1")->Object().ActiveSelf());
    EXPECT_THAT(log.Lines(),
                ::testing::Contains("WARN|StoreOfferItemView::OnTimerCompleted(com.tovak.storebundle.1)"));
}

TEST_F(StoreOffersTests, LimitsShowWhenThePanelShowsAndPollEveryFiveSecondsForAGlobalOne) {
    f.Bundle("com.tovak.storebundle.1", 1, 4.99f);
    f.Bundle("com.tovak.storebundle.2", 2, 4.99f);
    f.Bundle("com.tovak.storebundle.3", 3, 4.99f);
    // Bundles 1 and 3 are limited per player and bundle 2 for everyone; the single global one is
    // enough to make the panel poll.
    f.store->individualLimits = {"com.tovak.storebundle.1", "com.tovak.storebundle.3"};
    f.store->globalLimits = {"com.tovak.storebundle.2"};
    Limit("com.tovak.storebundle.1", 2, 5);
    // With a limit of 0 the text is still written, as "0/0", but its object stays hidden.
    Limit("com.tovak.storebundle.2", 0, 0);
    Limit("com.tovak.storebundle.3", 1, 3);
    StorePopupView& view = f.OpenStore();
    StoreOfferView& offers = Offers(view);
    EXPECT_FALSE(Bundle(offers, "com.tovak.storebundle.1")->_purchaseLimit->Object().ActiveSelf())
        << "built while shown: no counters until it shows again";
    EXPECT_EQ(f.store->limitRequests, 0);

    ShowAgain(view);
    // Showing the panel asks once for all three bundles, not once for each.
    EXPECT_EQ(f.store->limitRequests, 1);
    struct Row {
        const char* id;
        const char* text;
        bool shown;
    };
    const std::vector<Row> rows = {{"com.tovak.storebundle.1", "2/5", true},
                                   {"com.tovak.storebundle.2", "0/0", false},
                                   {"com.tovak.storebundle.3", "1/3", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(Bundle(offers, row.id)->_purchaseLimit->Text(), row.text);
        EXPECT_EQ(Bundle(offers, row.id)->_purchaseLimit->Object().ActiveSelf(), row.shown);
    }

    // A failed request keeps the counters shown.
    f.store->offersLimits = [] { return Rx::Observable<>::Throw<Rx::Unit>(std::runtime_error("down")); };
    // Changed in the store so that a refresh wrongly taken from the failed request would show up
    // as "4/5".
    Limit("com.tovak.storebundle.1", 4, 5);
    // Just past the first five-second poll; the run of 5 seconds further down then reaches the
    // second.
    f.Run(5.1);
    EXPECT_EQ(f.store->limitRequests, 2);
    EXPECT_EQ(Bundle(offers, "com.tovak.storebundle.1")->_purchaseLimit->Text(), "2/5");

    // A bundle without its counter hides; the ones after it are still refreshed.
    f.store->offersLimits = nullptr;
    f.store->limits.erase("com.tovak.storebundle.1");
    Limit("com.tovak.storebundle.3", 2, 3);
    f.Run(5);
    EXPECT_EQ(f.store->limitRequests, 3);
    EXPECT_FALSE(Bundle(offers, "com.tovak.storebundle.1")->Object().ActiveSelf());
    EXPECT_EQ(Bundle(offers, "com.tovak.storebundle.3")->_purchaseLimit->Text(), "2/3");

    // Hidden, the panel polls no more.
    view._toggles[1]->SetIsOn(true);
    f.Frames(1);
    // Long enough for two more polls, had the panel kept going.
    f.Run(12);
    EXPECT_EQ(f.store->limitRequests, 3);
}

TEST_F(StoreOffersTests, AnOfferBuyAppliesTheOfferHidesASoldOutBundleAndRefreshesItsLimit) {
    f.Bundle("com.tovak.storebundle.1", 1, 19.99f);
    // Only an individual limit is set, so no polling adds to the request count checked below.
    f.store->individualLimits = {"com.tovak.storebundle.1"};
    Limit("com.tovak.storebundle.1", 0, 1);
    StorePopupView& view = f.OpenStore();
    StoreOfferItemView* bundle = Bundle(Offers(view), "com.tovak.storebundle.1");
    ASSERT_NE(bundle, nullptr);
    bundle->_buyButton->Press();
    // Blocked while the purchase is under way, which keeps a second press from starting another;
    // it opens again once the purchase finishes.
    EXPECT_FALSE(bundle->_buyButton->Interactable());
    // Has to be set before Finish, because the bundle checks its availability when the purchase
    // completes.
    f.store->unavailable.insert("com.tovak.storebundle.1");
    f.store->Finish(true);
    EXPECT_THAT(*f.offers->calls, ::testing::ElementsAre("ApplyOfferPurchase(com.tovak.storebundle.1)"));
    EXPECT_FALSE(bundle->Object().ActiveSelf()) << "no longer available";
    // Opening the store alone makes no request, as the limits test shows, so this single one comes
    // from the purchase.
    EXPECT_EQ(f.store->limitRequests, 1) << "its individual limit asked for again";
    EXPECT_TRUE(bundle->_buyButton->Interactable());
    EXPECT_THAT(
        log.Analytics(),
        ::testing::Contains("bundle_pack_purchase, [[bundle_id: com.tovak.storebundle.1][price: 19.99]]"));
}

TEST_F(StoreOffersTests, TheWebShopBannerStaysOnTopAndOpensTheWebShop) {
    f.Bundle("com.tovak.storebundle.1", 1, 4.99f);
    StorePopupView& view = f.OpenStore();
    StoreOfferView& offers = Offers(view);
    // The bundle was placed in the same panel, yet the banner keeps the first position.
    EXPECT_EQ(offers._storeWebLinkBanner->Object().SiblingIndex(), 0u);
    offers._storeWebLinkBanner->_webStoreButton->Press();
    EXPECT_THAT(*f.webShop->calls, ::testing::ElementsAre("OpenWebShop"));
}

TEST_F(StoreOffersTests, ARequestedItemIsScrolledToOnceAndOneNotInThePanelStaysRequested) {
    f.Bundle("com.tovak.storebundle.1", 1, 4.99f);
    auto missing = std::make_shared<FakeCatalogItem>("com.tovak.storebundle.9");
    // Set before the store opens, so the first build of the panel already meets a request it
    // cannot fulfil.
    f.store->itemScrollTo = missing;
    StorePopupView& view = f.OpenStore();
    // The very same item is still there, so a later build of the panel could fulfil it.
    EXPECT_EQ(f.store->itemScrollTo, missing);
    auto present = std::make_shared<FakeCatalogItem>("com.tovak.storebundle.1");
    f.store->itemScrollTo = present;
    // Populates the panel again directly, this time with a bundle that matches the request, which
    // is then cleared so that it is not scrolled to twice.
    view._stores[0]->Populate();
    EXPECT_EQ(f.store->itemScrollTo, nullptr);
    // Gives the scroll some frames to run in with the panel alive; nothing further is checked.
    f.Run(0.2);
}

// Starter packs by what they hold: the store item's and the advert's auto-daub texts and the booster count.
TEST_F(StoreOffersTests, TheStarterPackShowsItsContentsInTheItemAndTheAdvert) {
    struct Row {
        std::vector<Api::RewardItem> bundled;
        const char* itemHours;
        const char* advertHours;
        const char* boosters;
    };
    // Hours are summed by booster: one of 24 and two of 1 make 26. The daub boosters are added up
    // by count, 2 + 3 + 5 = 10. The advert writes "hour" for 0 as well as for 1.
    const std::vector<Row> rows = {
        {{Item(Api::AutoDaubBooster24, 1), Item(Api::AutoDaubBooster, 2)}, "26h", "26 hours of", "0"},
        {{Item(Api::AutoDaubBooster, 1)}, "1h", "1 hour of", "0"},
        {{Item(Api::SingleDaubBooster, 2), Item(Api::DoubleDaubBooster, 3), Item(Api::TripleDaubBooster, 5)},
         "0h",
         "0 hour of",
         "10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.advertHours);
        // Each row gets a store of its own, so a pack from an earlier row cannot be the one shown.
        StoreViewsFixture x;
        auto starter = std::make_shared<FakeStarterPackItem>(std::string(StoreConfig::StarterPackOffer));
        starter->price = 2.99f;
        starter->bundled = row.bundled;
        // Added to every row, which is why the coin text can be checked against the same "25,000"
        // each time.
        starter->bundled.push_back(Item(Api::Coins, 25000));
        starter->data.totalValuePrice_ = 34.96f;
        x.store->offerItems[starter->id] = starter;
        StorePopupView& view = x.OpenStore();
        auto& item = dynamic_cast<StarterPackItemView&>(*view._stores[0]->_items[0]);
        EXPECT_EQ(item._autoDaubAmountText->Text(), row.itemHours);
        EXPECT_EQ(item._boosterAmountText->Text(), row.boosters);
        EXPECT_EQ(item._coinsAmountText->Text(), "25,000");
        EXPECT_EQ(item._totalPriceText->Text(), "$34.96") << "a value figure, not a price to pay";

        // Made over the same store as the panel, so both views describe the same pack and differ
        // only in how they word it.
        auto& advert = x.MakeStore<StarterPackOfferPopupView>(
            Testing::RewardViewsFixture::Registered(CongratsTemplates::StarterPackOfferPopUp));
        x.Frames(1);
        advert.Open();
        EXPECT_EQ(advert._autoDaubAmountText->Text(), row.advertHours);
        EXPECT_EQ(advert._boosterAmountText->Text(), row.boosters);
        EXPECT_EQ(advert._totalValueText->Text(), "$34.96 VALUE");
    }
}

TEST_F(StoreOffersTests, TheAdvertsButtonOpensTheOffersTabAndABoughtPackLeavesTheStore) {
    auto starter = std::make_shared<FakeStarterPackItem>(std::string(StoreConfig::StarterPackOffer));
    starter->price = 2.99f;
    f.store->offerItems[starter->id] = starter;
    auto& advert = f.MakeStore<StarterPackOfferPopupView>(
        Testing::RewardViewsFixture::Registered(CongratsTemplates::StarterPackOfferPopUp));
    f.Frames(1);
    advert.Open();
    advert._buyButton->Press();
    EXPECT_TRUE(advert.IsClosed());
    // The advert's button buys nothing itself: it closes the advert and asks for the store on its
    // offers tab.
    EXPECT_THAT(f.store->purchases, ::testing::IsEmpty());
    ASSERT_EQ(f.store->openings.size(), 1u);
    EXPECT_EQ(f.store->openings[0], std::make_pair(StoreType::Offers, false));
    // The button stays blocked until the store it opened reports that it has closed, which the
    // test does by calling the stored callback.
    EXPECT_FALSE(advert._buyButton->Interactable());
    f.store->closings[0](true);
    EXPECT_TRUE(advert._buyButton->Interactable());

    // The pack is still listed among the store's items, so its view is built and then hidden; the
    // check below reads an existing view.
    f.offers->isOfferPurchased = true;
    StorePopupView& view = f.OpenStore();
    EXPECT_FALSE(view._stores[0]->_items[0]->Object().ActiveSelf());
}

// The store's own settings still list the pack after its purchase (they are loaded when the store opens): the
// offer's purchase takes it out of the open panel; a bundle beside it stays.
TEST_F(StoreOffersTests, AStarterPackBoughtInTheOpenStoreLeavesItAtOnce) {
    auto starter = std::make_shared<FakeStarterPackItem>(std::string(StoreConfig::StarterPackOffer));
    starter->price = 2.99f;
    f.store->offerItems[starter->id] = starter;
    f.store->localizedPrices[starter->id] = "$2.99";
    // A second offer in the panel, there to show that the purchase hides the pack alone.
    f.Bundle("com.tovak.storebundle.1", 1, 4.99f);
    // Has to be set before the purchase finishes, since that is when the offer is applied.
    f.offers->raiseOnApply = true;
    StorePopupView& view = f.OpenStore();
    auto& pack = dynamic_cast<StarterPackItemView&>(*view._stores[0]->_items[0]);
    StoreOfferItemView* bundle = Bundle(Offers(view), "com.tovak.storebundle.1");
    ASSERT_NE(bundle, nullptr);
    // Without this the later check for a hidden pack could pass on one that had never been shown.
    ASSERT_TRUE(pack.Object().ActiveSelf());

    pack._buyButton->Press();
    f.store->Finish(true);
    // The id is written out here, while the pack was created from the constant, so a changed
    // constant would fail this check.
    EXPECT_THAT(*f.offers->calls, ::testing::Contains("ApplyOfferPurchase(com.tovak.starterpack.1)"));
    EXPECT_FALSE(pack.Object().ActiveSelf());
    EXPECT_TRUE(bundle->Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::Application::Views
