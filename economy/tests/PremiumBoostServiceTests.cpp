// The premium boost over daily-bonus answers, store purchases and CRM pop-ups, on a manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/store/StoreConfig.h"
#include "economy/contracts/testing/FakeDailyBonusService.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "economy/offers/PremiumBoostService.h"
#include "economy/tests/EconomyTestSupport.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/TestDriver.h"
#include "protocol/DailyBonusResponseData.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/common/CRMPopup.pb.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

struct PremiumBoostTest : ::testing::Test {
    // The counter is connected after Initialize, so stateChanges holds only what the test itself
    // causes, starting from 0.
    PremiumBoostTest() {
        service->Initialize();
        changes = service->StateChanged().Connect([this] { ++stateChanges; });
    }
    // The offer id in StoreConfig is static and outlives the fixture. An answer with another
    // product id changes it, so the default is put back here; without that, a later test in the
    // same process would start with the wrong product.
    ~PremiumBoostTest() override {
        service->Dispose();
        StoreConfig::SetPremiumDailyBonusBoostOffer(
            std::string(StoreConfig::DefaultPremiumDailyBonusBoostOffer));
    }

    // A daily-bonus answer with a running (or bought and not running) boost ending the seconds from now.
    Api::DailyBonusResponse Running(bool active, double endInSeconds, int progress = 2, int maxProgress = 7,
                                    const std::string& productId = "com.tovak.30daypremium") {
        Api::DailyBonusResponse answer;
        Api::PremiumDailyBonusBoostData& boost = *answer.mutable_premium_boost_data();
        boost.set_is_active(active);
        boost.set_product_id(productId);
        boost.set_progress(progress);
        boost.set_max_progress(maxProgress);
        // The end is taken from the manual clock, not from the machine's: 3600 ends an hour of
        // driver time ahead, and -60 gives a boost that ended a minute ago.
        boost.set_end_time(Framework::DateTimeUtils::GetIsoFromDateTime(
            driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(endInSeconds)));
        Api::RewardItem& payout = *boost.add_payout();
        payout.set_item_id(Api::Coins);
        payout.set_amount(1000);
        return answer;
    }
    // The handlers run inside this call, so a test can check the service right after it. The
    // collected flag travels beside the answer and tells a collection from a plain refresh.
    void Send(const Api::DailyBonusResponse& answer, bool collected = false) {
        dailyBonus->dataChanged.RaiseSafe(
            Api::DailyBonusResponseData(std::make_shared<const Api::DailyBonusResponse>(answer)), collected);
    }
    // A pop-up whose button buys the product.
    static Api::CRMPopup Selling(const std::string& productId,
                                 Api::CRMPopupAction action = Api::purchase_store_item) {
        Api::CRMPopup popup;
        popup.set_popup_id("sells " + productId);
        popup.mutable_button()->set_action(action);
        popup.mutable_button()->set_action_data(productId);
        return popup;
    }
    // Raises the store's completion event directly; no purchase is made. With success false the
    // result still carries the product id, so only the flag tells the two apart.
    void Bought(const std::string& productId, bool success = true) {
        auto result = std::make_shared<FakePurchaseResult>();
        result->id = productId;
        store->PurchaseCompleted().RaiseSafe(success, result);
    }

    // Declared first because the log takes its clock, and members are built in the order of their
    // declaration. The log in turn comes before the service, so it is already capturing when the
    // service is built and initialised.
    Core::TestDriver driver;
    LogCapture log{driver.Clock()};
    std::shared_ptr<FakeCrmViewModel> crm = std::make_shared<FakeCrmViewModel>();
    std::shared_ptr<FakeDailyBonusService> dailyBonus = std::make_shared<FakeDailyBonusService>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenService> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenService>();
    std::shared_ptr<PremiumBoostService> service =
        std::make_shared<PremiumBoostService>(crm, dailyBonus, rewards, store, loading);
    int stateChanges = 0;
    Core::EventConnection changes;
};

TEST_F(PremiumBoostTest, WithoutBoostDataTheFeatureIsOffAndItsPopUpsAreVetoed) {
    store->items["com.tovak.30daypremium"] = std::make_shared<FakeStoreItem>("com.tovak.30daypremium", 4.99F);
    Send(Api::DailyBonusResponse());
    EXPECT_FALSE(service->IsEnabled());
    EXPECT_FALSE(service->IsActive());
    EXPECT_TRUE(service->IsEnded()) << "before any end time the boost counts as ended";
    // An answer without boost data is still a state change, and listeners are told of it once.
    EXPECT_EQ(stateChanges, 1);
    // Asked through the view model's event, which shows that the service has subscribed to it; the
    // table of vetoes further down calls the method directly.
    EXPECT_TRUE(crm->PopupInvalidated().AnySafe(Selling("com.tovak.30daypremium")));
}

TEST_F(PremiumBoostTest, ARunningBoostEndsWithoutNewData) {
    Send(Running(true, 3600));
    EXPECT_TRUE(service->IsActive());
    EXPECT_TRUE(service->IsUpdatePending());
    EXPECT_EQ(stateChanges, 1);
    driver.RunFor(Core::TimeSpan::FromSeconds(3590), 4);
    EXPECT_TRUE(service->IsActive());
    EXPECT_EQ(stateChanges, 1);
    // 3590 + 11 = 3601 seconds, one past the end. No answer is sent in between, so the second
    // state change can only come from the update the service scheduled for itself.
    driver.RunFor(Core::TimeSpan::FromSeconds(11), 4);
    EXPECT_FALSE(service->IsActive());
    EXPECT_EQ(stateChanges, 2);
    EXPECT_FALSE(service->IsUpdatePending()) << "an ended boost schedules nothing more";
}

TEST_F(PremiumBoostTest, AGameClockAheadOfRealTimeWaitsAgainForTheRealEnd) {
    // At double speed, 1810 real seconds are 3620 game seconds, so the scheduled update has fired
    // and raised the second change. The boost's end is judged by the real clock, on which 1790
    // seconds are left, and hence a new update has to be pending.
    driver.Loop().SetTimeScale(2);
    Send(Running(true, 3600));
    // The game's hour is over after half an hour of real time: the boost still runs and waits again.
    driver.RunFor(Core::TimeSpan::FromSeconds(1810), 4);
    EXPECT_EQ(stateChanges, 2);
    EXPECT_TRUE(service->IsActive());
    EXPECT_TRUE(service->IsUpdatePending());
    // 1810 + 1800 = 3610 real seconds, ten past the end. The state changes raised on the way are
    // not counted here, only that the boost is over and that the waiting has stopped.
    driver.RunFor(Core::TimeSpan::FromSeconds(1800), 4);
    EXPECT_FALSE(service->IsActive());
    EXPECT_FALSE(service->IsUpdatePending());
}

TEST_F(PremiumBoostTest, ABoostThatHasEndedAlreadySchedulesNothing) {
    Send(Running(true, -60));
    // Being enabled depends on the answer holding boost data, not on the time left, so an ended
    // boost is enabled without being active.
    EXPECT_TRUE(service->IsEnabled());
    EXPECT_FALSE(service->IsActive());
    EXPECT_FALSE(service->IsUpdatePending());
}

TEST_F(PremiumBoostTest, OnlyTheLatestAnswersUpdateStaysPending) {
    Send(Running(true, 10));
    Send(Running(true, 3600));
    EXPECT_EQ(stateChanges, 2);
    // 20 seconds pass the first answer's end at 10 but stay far from the second's at 3600. An
    // update left over from the first answer would raise a third change here.
    driver.RunFor(Core::TimeSpan::FromSeconds(20), 10);
    EXPECT_EQ(stateChanges, 2) << "the first answer's update was cancelled";
    EXPECT_TRUE(service->IsActive());
    EXPECT_TRUE(service->IsUpdatePending());
}

TEST_F(PremiumBoostTest, ACompletedStreakShowsTheMegaRewardOnACollectionOnly) {
    // Both answers carry the same full streak, 7 of 7, and differ only in the collected flag. A
    // plain refresh of a finished streak must not bring the reward up again.
    Send(Running(true, 3600, 7, 7), false);
    EXPECT_THAT(*rewards->calls, IsEmpty());
    Send(Running(true, 3600, 7, 7), true);
    // The order matters: the rewards are fetched before the pending mega reward is asked for.
    EXPECT_THAT(*rewards->calls, ElementsAre("FetchRewards", "ShowPendingPremiumDailyBonusMegaReward"));
}

TEST_F(PremiumBoostTest, ProgressIsAFractionOfTheStreak) {
    struct Row {
        int progress;
        int maxProgress;
        float expected;
    };
    // The fraction is held between 0 and 1: 9 of 7 gives 1 and -1 of 7 gives 0. A streak of length
    // 0 gives 0 as well, where a plain division would give NaN and fail the comparison.
    for (const Row& row :
         std::vector<Row>{{3, 7, 3.0F / 7.0F}, {9, 7, 1}, {-1, 7, 0}, {4, 7, 4.0F / 7.0F}, {0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(row.progress) + " of " + std::to_string(row.maxProgress));
        Send(Running(true, 3600, row.progress, row.maxProgress));
        EXPECT_FLOAT_EQ(service->Progress01(), row.expected);
    }
}

TEST_F(PremiumBoostTest, VetoesPopUpsThatSellTheBoostWhenItShouldNotBeSold) {
    // Both products are in the catalogue, so the rows for the boost and for the other bundle
    // differ by which product is sold, not by whether it is known.
    store->items["com.tovak.30daypremium"] = std::make_shared<FakeStoreItem>("com.tovak.30daypremium", 4.99F);
    store->items["com.tovak.storebundle.1"] =
        std::make_shared<FakeStoreItem>("com.tovak.storebundle.1", 1.99F);
    struct Row {
        const char* name;
        std::optional<Api::DailyBonusResponse> state;
        Api::CRMPopup popup;
        bool vetoed;
    };
    Api::CRMPopup noButton;
    // A veto takes a button that buys the boost's product while the feature is off or the boost is
    // running. The first four rows vary the boost's state for the same pop-up; the last four keep
    // the feature off and change the pop-up, and none of those is vetoed. A boost that has ended
    // may be sold again.
    const std::vector<Row> rows = {
        {"the feature off", Api::DailyBonusResponse(), Selling("com.tovak.30daypremium"), true},
        {"on and for sale", Running(false, 3600), Selling("com.tovak.30daypremium"), false},
        {"a bought boost running", Running(true, 3600), Selling("com.tovak.30daypremium"), true},
        {"a bought boost ended", Running(true, -1), Selling("com.tovak.30daypremium"), false},
        {"another bundle, feature off", Api::DailyBonusResponse(), Selling("com.tovak.storebundle.1"), false},
        {"another action, feature off", Api::DailyBonusResponse(),
         Selling("com.tovak.30daypremium", Api::open_store), false},
        {"a product not in the catalogue", Api::DailyBonusResponse(), Selling("com.tovak.unknown"), false},
        {"no button", Api::DailyBonusResponse(), noButton, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One service goes through all the rows, and each row's answer replaces the state the row
        // before it left.
        Send(*row.state);
        EXPECT_EQ(service->IsPopupInvalidated(row.popup), row.vetoed);
    }
}

TEST_F(PremiumBoostTest, TheServersProductIdIsTheBoostsEverywhere) {
    // The id differs from the default one, so the checks below can tell an id taken from the
    // answer from one that is built in.
    Send(Running(false, 3600, 0, 7, "com.tovak.premium.2"));
    EXPECT_EQ(service->ProductId(), "com.tovak.premium.2");
    EXPECT_EQ(StoreConfig::PremiumDailyBonusBoostOffer(), "com.tovak.premium.2");

    // Once the server has named another product, buying the default one no longer counts as buying
    // the boost and asks for no refresh.
    Bought("com.tovak.30daypremium");
    EXPECT_THAT(dailyBonus->calls, IsEmpty());
    Bought("com.tovak.premium.2", false);
    EXPECT_THAT(dailyBonus->calls, IsEmpty()) << "a failed purchase changes nothing";
    Bought("com.tovak.premium.2");
    EXPECT_THAT(dailyBonus->calls, ElementsAre("GetDailyBonusInfo"));
    // Exactly one show and one hide after three purchases: the other product and the failed
    // purchase did not touch the waiting indicator either.
    EXPECT_THAT(loading->waitingCalls, ElementsAre(true, false));

    // An answer without an id keeps the one the boost has.
    Send(Running(false, 3600, 0, 7, ""));
    EXPECT_EQ(service->ProductId(), "com.tovak.premium.2");
    EXPECT_EQ(log.Count("without a product id"), 1);
}

TEST_F(PremiumBoostTest, TheWaitingIndicatorGoesWhenTheRefreshFails) {
    Send(Running(false, 3600));
    // Set before the purchase, as the purchase itself starts the refresh that is to fail. The
    // indicator must be hidden on the error path too, or the player would be left waiting behind
    // it.
    dailyBonus->getDailyBonusInfoFailure = std::make_exception_ptr(std::runtime_error("offline"));
    Bought("com.tovak.30daypremium");
    EXPECT_THAT(loading->waitingCalls, ElementsAre(true, false));
}

TEST_F(PremiumBoostTest, PurchasesWhileTheFeatureIsOffDoNothing) {
    // With the feature off, even a successful purchase of the boost's default product starts no
    // refresh and shows no waiting indicator.
    Send(Api::DailyBonusResponse());
    Bought("com.tovak.30daypremium");
    EXPECT_THAT(dailyBonus->calls, IsEmpty());
    EXPECT_THAT(loading->waitingCalls, IsEmpty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
