/*
 * Checks how the store loads its catalogue, starts the platform's billing, opens, and answers
 * questions on prices, sales and purchase limits. Each test scripts the fake server's answers,
 * subscribes to a load or calls the store, and moves a test clock by hand, so retries and
 * time-outs run without real waiting. The catalogue comes first: without it, item lookups give
 * null and the start answers false. Answers, pop-ups, CRM calls and log lines are collected as
 * they come, and their counts grow over the whole test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/tests/StoreFixture.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application::Testing {
namespace {

using Framework::StoreType;
using Strings = std::vector<std::string>;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class StoreCatalogTest : public StoreFixture {};

TEST_F(StoreCatalogTest, TheCatalogueKeepsTheFirstOfAnIdAndTheStoreListSetsTheCatalogue) {
    // Three entries, the first two with the same id but different prices, so the price found later
    // tells which one was kept.
    Api::StoreResponse catalog;
    *catalog.add_items() = CatalogItem("com.tovak.coins.1", Api::RealMoney, 499);
    *catalog.add_items() = CatalogItem("com.tovak.coins.1", Api::RealMoney, 999);
    catalog.add_items()->CopyFrom(CatalogItem("com.tovak.storebundle.62", Api::RealMoney, 1999));
    // Index 2 is the third entry, the only one flagged as a bundle and so the only one the bundle
    // list returns below.
    catalog.mutable_items(2)->set_has_bundle_flag(true);
    // The lambda holds its own copy of the catalogue, so later changes to the local message would
    // not reach the answer.
    api->catalog = [catalog] { return FakeStoreApi::Answer(catalog); };
    EXPECT_FALSE(store->IsCatalogInitialized());
    // A lookup before the load gives null and logs one error; it does not start a load.
    EXPECT_EQ(store->GetStoreItem("com.tovak.coins.1", Api::Coins), nullptr);
    EXPECT_EQ(log.Count("ERROR|Catalog Items () is not initialized."), 1);

    int catalogued = 0;
    // Connected before the load begins, so the event cannot be missed.
    connections.push_back(store->OnCatalogInitialized().Connect([&catalogued] { ++catalogued; }));
    store->GetCatalogItems().Subscribe().AddTo(*store->DisposeWithService);
    driver.Step();
    EXPECT_TRUE(store->IsCatalogInitialized());
    EXPECT_EQ(catalogued, 1);
    EXPECT_EQ(log.Count("ERROR|[Store Service]: Duplicates found in config and were removed."), 1);
    // Prices arrive in hundredths: 499 reads as 4.99, while the dropped duplicate would have read
    // 9.99.
    EXPECT_FLOAT_EQ(store->GetStoreItem("com.tovak.coins.1", Api::Coins)->Price(), 4.99f) << "the first stays";
    ASSERT_EQ(store->GetStoreBundleItems().size(), 1u);
    EXPECT_EQ(store->GetStoreBundleItems()[0]->Id(), "com.tovak.storebundle.62");
    EXPECT_EQ(store->GetStoreBundleItem("com.tovak.pack.9"), nullptr);
    EXPECT_EQ(log.Count("ERROR|Catalog Offer Item 'com.tovak.pack.9' is null."), 1);
    EXPECT_EQ(Logging::PropertyText(*Logging::GlobalContext::Get("catalog_id")), "catalog-7");
    EXPECT_EQ(log.Count("INFO|GetStoreItems: catalogId=catalog-7"), 1);
}

TEST_F(StoreCatalogTest, TheCatalogueTriesThreeTimesSixSecondsEachThenCompletes) {
    // The request never answers, so only the store's own time-out can end an attempt.
    api->catalog = [] { return FakeStoreApi::Hold<Api::StoreResponse>(); };
    bool completed = false;
    // The error handler does nothing, so a load that ended in an error would leave the flag false
    // and fail the test.
    store->GetCatalogItems().Subscribe([](Rx::Unit) {}, [](std::exception_ptr) {}, [&completed] {
        completed = true;
    }).AddTo(*store->DisposeWithService);
    // Three time-outs of six seconds make 18, yet the load is still open at 19.5 and done by 20.1.
    // The rest is the wait between attempts, about a second each: 6 + 1 + 6 + 1 + 6 = 20.
    driver.RunFor(Core::TimeSpan::FromSeconds(19.5));
    EXPECT_EQ(api->catalogRequests, 3);
    EXPECT_FALSE(completed);
    driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    EXPECT_TRUE(completed) << "completes normally after the third time-out";
    // Each attempt logs its own time-out, but the load as a whole logs a single error after the
    // last.
    EXPECT_EQ(log.Count("ERROR|TimeoutException: StoreService.GetCatalogItems"), 3);
    EXPECT_EQ(log.Count("ERROR|GetCatalogItems error: "), 1);
    EXPECT_FALSE(store->IsCatalogInitialized());
}

// The store's own list inside the catalogue's load has its own three attempts and its own error line; the
// load completes with the catalogue.
TEST_F(StoreCatalogTest, TheStoreListInsideTheCatalogueTriesThreeTimesThenCompletes) {
    api->storeData = [] { return FakeStoreApi::Fail<Api::StoreResponse>(NetworkError()); };
    bool completed = false;
    store->GetCatalogItems()
        .Subscribe([](Rx::Unit) {}, [](std::exception_ptr) {}, [&completed] { completed = true; })
        .AddTo(*store->DisposeWithService);
    // These failures come at once, so only the waits count: attempts fall at about 0, 1 and 2
    // seconds. Two have been made by 1.5 and the third by 2.5.
    driver.RunFor(Core::TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(api->storeDataRequests, 2);
    EXPECT_FALSE(completed);
    driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(completed);
    EXPECT_EQ(api->storeDataRequests, 3);
    // The inner list uses up its own retries without failing the outer load; otherwise the
    // catalogue would be requested again.
    EXPECT_EQ(api->catalogRequests, 1) << "the catalogue is not asked again";
    EXPECT_EQ(log.Count("ERROR|GetStoreItems error: "), 1);
    EXPECT_EQ(log.Count("ERROR|GetCatalogItems error: "), 0);
    EXPECT_TRUE(store->IsCatalogInitialized());
}

// A subscription the platform handed over before its start completed is validated first: the loading
// screen comes down, the purchase flags clear and the CRM hears of it, and only then is the start reported.
TEST_F(StoreCatalogTest, ASubscriptionHeldAtTheStartIsValidatedBeforeTheStartIsReported) {
    store->GetCatalogItems().Subscribe().AddTo(*store->DisposeWithService);
    driver.Step();
    // A restore under way hands over a subscription; the restore's end has not come.
    store->RestorePurchases();
    Purchasing::Product membership = Purchasing::Product::Named("com.tovak.membership.1");
    membership.type = Purchasing::ProductType::Subscription;
    membership.transactionId = "GPA.5";
    // The receipt is made from the id and the transaction id, so both must be set before this
    // line.
    membership.receipt = sdk->ReceiptOf(membership.id, membership.transactionId);
    sdk->ProcessPurchase().RaiseSafe(membership);
    driver.Step();
    std::vector<bool> answers;
    Strings atStart;
    // The state is noted inside the event itself, because checks made after the test's last step
    // could not show what held at the moment the start was reported.
    connections.push_back(store->OnInitialized().Connect([&] {
        atStart.push_back(loading->loadingCalls.back() ? "loading" : "no loading");
        atStart.push_back(store->IsPurchaseInProgress() ? "purchasing" : "not purchasing");
        atStart.push_back(crm->calls->empty() ? "" : crm->calls->back());
    }));
    store->InitializeStore([&answers](bool success) { answers.push_back(success); });
    // The platform's start is now complete, but the held subscription keeps the store from
    // reporting it.
    sdk->CompleteInitialize();
    driver.Step();
    EXPECT_TRUE(answers.empty()) << "not before the validation";
    EXPECT_TRUE(atStart.empty());
    // Gives the clock enough time for the validation to be sent and answered.
    driver.RunFor(Core::TimeSpan::FromSeconds(1.2));
    ASSERT_EQ(api->subscriptions.size(), 1u);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Exactly three entries also prove that the start was reported once; a second report would add
    // three more.
    EXPECT_EQ(atStart, (Strings{"no loading", "not purchasing",
                                "TriggerCrmPopup(" + std::to_string(Api::store_item_purchased) + ")"}));
}

TEST_F(StoreCatalogTest, InitialisingAnswersAlwaysAndOpeningRetriesTheStartOrShowsTheError) {
    std::vector<bool> answers;
    store->InitializeStore([&answers](bool success) { answers.push_back(success); });
    // The answer comes within the call, with no step of the clock, so a caller is not left waiting
    // when there is no catalogue.
    EXPECT_EQ(answers, std::vector<bool>{false}) << "no catalogue yet";

    store->GetCatalogItems().Subscribe().AddTo(*store->DisposeWithService);
    driver.Step();
    int opened = 0;
    connections.push_back(store->OnOpen().Connect([&opened](StoreType, bool) { ++opened; }));
    store->OpenPopup(StoreType::Coins, false, [&answers](bool success) { answers.push_back(success); });
    // The platform's refusal ends the opening: its callback gets false, the error pop-up shows and
    // the open event is not raised.
    sdk->FailInitialize(Purchasing::InitializationFailureReason::PurchasingUnavailable);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(popUps->shown, Strings{"Error StoreOpenError: "});
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(log.Count("Billing disabled!"), 1);

    // The store list fails three times: the store opens with what it has.
    api->storeData = [] { return FakeStoreApi::Fail<Api::StoreResponse>(NetworkError()); };
    // The earlier failure is not final: opening again starts the platform anew, and this time it
    // succeeds.
    store->OpenPopup(StoreType::LuckyCoins, true, [&answers](bool success) { answers.push_back(success); });
    sdk->CompleteInitialize();
    // Long enough for all three attempts at the store list, which fall at about 0, 1 and 2
    // seconds.
    driver.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_EQ(api->storeDataRequests, 4) << "one with the catalogue, three at the opening";
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(log.Count("ERROR|GetStoreItems error: "), 1);
    EXPECT_EQ(crm->calls->back(), "TriggerCrmPopup(" + std::to_string(Api::store_opened) + ")");
    EXPECT_EQ(log.Count("store_visit"), 1);
}

TEST_F(StoreCatalogTest, ShownPricesAreThePlatformsAndSalesLookAtTheTabs) {
    LogIn();
    // The shown price is the platform's own text, with its comma and currency sign, while the
    // real-money price below is a plain number with a point.
    EXPECT_EQ(store->GetLocalizedPrice("com.tovak.luckycoins.1"), "0,99 €");
    EXPECT_EQ(store->GetLocalizedPrice("com.tovak.changename"), std::nullopt) << "the platform does not offer it";
    EXPECT_EQ(inApp->GetRealMoneyPrice("com.tovak.luckycoins.1"), "0.99");
    EXPECT_EQ(inApp->GetRealMoneyPrice("com.tovak.powerups.5"), "0.00") << "a coin price";
    EXPECT_FALSE(store->GetSaleByStoreType(StoreType::Offers));
    EXPECT_FALSE(store->GetSale());

    Api::StoreResponse catalog;
    *catalog.add_items() = CatalogItem("com.tovak.luckycoins.2", Api::RealMoney, 199);
    // The default price of 2.99 stands above the actual 1.99, and that makes the item a sale.
    catalog.mutable_items(0)->set_custom_data(R"({"PriceDefault": 2.99})");
    api->catalog = [catalog] { return FakeStoreApi::Answer(catalog); };
    // Loading a second time puts the new catalogue in use; the same question on sales was answered
    // with false before it.
    store->GetCatalogItems().Subscribe().AddTo(*store->DisposeWithService);
    driver.Step();
    EXPECT_TRUE(store->GetSaleByStoreType(StoreType::LuckyCoins));
    EXPECT_FALSE(store->GetSale()) << "the lucky-coins tab is not among the sale tabs";
}

TEST_F(StoreCatalogTest, LimitsAskForTheLiteralCatalogueAndAFailedAnswerKeepsTheCounters) {
    Api::StoreTimedLimitsResponse limits;
    Api::StoreTimedLimit* limit = limits.add_limits();
    limit->set_item_id("com.tovak.storebundle.62");
    limit->set_current_purchase_counter(3);
    limit->set_limit_value(5);
    api->limits = [limits] { return FakeStoreApi::Answer(limits); };
    // The fake answers within the subscription, so the limits can be read at once without a step
    // of the clock.
    store->GetStoreOffersLimits().Subscribe().AddTo(*store->DisposeWithService);
    // The request carries the word "catalogId" itself, not the id of the loaded catalogue.
    EXPECT_EQ(api->limitPaths, Strings{"catalogId"});
    ASSERT_NE(store->GetStoreOfferItemLimit("com.tovak.storebundle.62"), nullptr);
    EXPECT_EQ(store->GetStoreOfferItemLimit("com.tovak.storebundle.62")->limit_value(), 5);

    *limits.add_limits() = limits.limits(0);
    api->limits = [limits] { return FakeStoreApi::Answer(limits); };
    bool completed = false;
    store->GetStoreOffersLimits()
        .Subscribe([](Rx::Unit) {}, [](std::exception_ptr) {}, [&completed] { completed = true; })
        .AddTo(*store->DisposeWithService);
    // The rejected answer still ends the load normally, so a caller waiting for completion goes
    // on.
    EXPECT_TRUE(completed);
    ASSERT_NE(store->GetStoreOfferItemLimit("com.tovak.storebundle.62"), nullptr) << "a repeated id drops the answer";
    EXPECT_EQ(store->GetStoreOfferItemLimit("com.tovak.storebundle.62")->current_purchase_counter(), 3);
    EXPECT_EQ(log.Count("ERROR|GetStoreOfferLimits error: "), 1);

    // Here the request itself fails with an exception in the stream, unlike the answer above that
    // arrived but could not be used.
    api->limits = [] {
        return Rx::Observable<>::Throw<std::shared_ptr<Api::StoreTimedLimitsResponse>>(
            std::runtime_error("Cannot connect to destination host"));
    };
    store->GetStoreOffersLimits().Subscribe().AddTo(*store->DisposeWithService);
    ASSERT_NE(store->GetStoreOfferItemLimit("com.tovak.storebundle.62"), nullptr) << "a failed request too";
    EXPECT_EQ(store->GetStoreOfferItemLimit("com.tovak.storebundle.62")->limit_value(), 5);
    // The second error adds to the first. No time has passed since the request, so a failure is
    // reported at once, without waiting for further attempts.
    EXPECT_EQ(log.Count("ERROR|GetStoreOfferLimits error: "), 2);
}

}  // namespace
}  // namespace Tovak::Application::Testing
