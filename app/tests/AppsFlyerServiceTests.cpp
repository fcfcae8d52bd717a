/*
 * Drives AppsFlyerService over a faked attribution SDK and a faked key-value store, and checks
 * what it republishes as events, getters and log lines. The build's key goes into Config before
 * Initialize; after that a test reports a result through the fake, steps the driver once and reads
 * the service. What the service learns stays with it between reports, so the order of reports
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "app/attribution/AppsFlyerService.h"
#include "app/testing/AppLogCapture.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/attribution/testing/FakeAttributionSdk.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Application {
namespace {

using Attribution::AttributionData;
using Attribution::DeepLinkResult;
using Attribution::DeepLinkStatus;
using Framework::ConversionStatus;

const std::string kDevKey = "Dk7qP2xR9mW4tY6uI8oL3a";

class AppsFlyerServiceTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the service exists, but it must not be
    // initialized before Config holds the key. The counters are connected after Initialize and so
    // count what the tests report.
    AppsFlyerServiceTest() {
        Framework::Config::AppsFlyerDevKey = kDevKey;
        Framework::Config::AppsFlyerAppId = "";
        service->Initialize();
        inviterConnection = service->OnInviterInfoReceived().Connect([this] { ++inviterInfos; });
        deepLinkConnection = service->OnDeepLinkReceived().Connect([this] { ++deepLinks; });
    }
    // Disposes whichever service the member holds by then, since a test may have replaced it, and
    // does so before Config is reset.
    ~AppsFlyerServiceTest() override {
        service->Dispose();
        Framework::Config::ResetToDefaults();
    }

    // Reports the link as Found whatever the data holds, then steps once so that the service has
    // reacted when the caller checks.
    void DeepLink(AttributionData data) {
        sdk->ReportDeepLink(DeepLinkResult{DeepLinkStatus::Found, std::move(data), ""});
        driver.Step();
    }

    // Members are built in the order of declaration: log takes this driver's clock, and service
    // further down takes sdk and preferences.
    Core::TestDriver driver;
    Testing::AppLogCapture log{&driver.Clock()};
    // The engine's own lines, which carry no key either.
    Framework::LogCapture console;
    std::shared_ptr<Attribution::FakeAttributionSdk> sdk =
        std::make_shared<Attribution::FakeAttributionSdk>();
    std::shared_ptr<Framework::FakeKeyValueStorage> preferences =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<AppsFlyerService> service = std::make_shared<AppsFlyerService>(sdk, preferences);
    int inviterInfos = 0;
    int deepLinks = 0;
    Core::EventConnection inviterConnection;
    Core::EventConnection deepLinkConnection;
};

// Covers the first start, a second service on the same store and a restart after Dispose, then
// searches the lines of all three for the key.
TEST_F(AppsFlyerServiceTest, StartUsesTheBuildsKeyWithoutLoggingItAndSendsTheInstallEventOnce) {
    EXPECT_TRUE(sdk->DevKeyWas(kDevKey));
    EXPECT_EQ(sdk->StartCount(), 1);
    ASSERT_TRUE(sdk->PurchaseConnector().has_value());
    EXPECT_EQ(*sdk->PurchaseConnector(), Attribution::PurchaseConnectorSettings{});
    EXPECT_TRUE(log.HasLineContaining("INFO|AppsFlyer, initializing purchase connector"));
    EXPECT_TRUE(log.HasLineContaining("INFO|AppsFlyer, starting sdk"));
    EXPECT_EQ(log.Count("funnel_login_install"), 1);
    EXPECT_EQ(preferences->GetInt("InstallEvent", 0), 1);

    // The second service shares the store, finds the InstallEvent mark of 1 there and sends
    // nothing, so the count stays at 1.
    auto second = std::make_shared<AppsFlyerService>(sdk, preferences);
    second->Initialize();
    EXPECT_EQ(log.Count("funnel_login_install"), 1) << "only on the first run";
    second->Dispose();
    service->Dispose();
    EXPECT_FALSE(sdk->PurchaseConnector().has_value());
    // Started again so that the lines of a restart are searched for the key too.
    service->Initialize();

    for (const auto& line : console.Lines()) {
        EXPECT_EQ(line.text.find(kDevKey), std::string::npos) << line.text;
    }
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(kDevKey), std::string::npos) << line;
    }
}

// One service goes through the cases in order, so the inviter carries over: "inv-2" arrives in the
// third case, but "inv-1" from the second stays. No status at all gives Error, and an unknown one
// such as "anything" counts as Organic.
TEST_F(AppsFlyerServiceTest, TheConversionStatusAndTheFirstInviterComeFromTheConversionData) {
    struct Case {
        AttributionData data;
        ConversionStatus status;
        std::string inviter;
    };
    for (const Case& c :
         {Case{{}, ConversionStatus::Error, ""},
          Case{{{"af_status", "Organic"}, {"user_id", "inv-1"}}, ConversionStatus::Organic, "inv-1"},
          Case{{{"af_status", "Non-organic"}, {"user_id", "inv-2"}}, ConversionStatus::NonOrganic, "inv-1"},
          Case{{{"af_status", "anything"}}, ConversionStatus::Organic, "inv-1"}}) {
        sdk->ReportConversionData(c.data);
        driver.Step();
        EXPECT_EQ(service->PlayerConversionStatus(), c.status);
        EXPECT_EQ(service->InviterId(), c.inviter) << "only the first inviter stays";
    }
    // Four reports raise four signals, including the one without data and those that leave the
    // inviter as it was.
    EXPECT_EQ(inviterInfos, 4);
    EXPECT_TRUE(log.HasLineContaining("INFO|AppsFlyer, ConversionData, key=af_status, value=Non-organic"));

    sdk->ReportConversionFailure("timeout");
    driver.Step();
    EXPECT_TRUE(log.HasLineContaining("ERROR|AppsFlyer, onConversionDataFail: 'timeout'"));
    EXPECT_EQ(service->PlayerConversionStatus(), ConversionStatus::Organic) << "a failure changes nothing";
}

TEST_F(AppsFlyerServiceTest, DeepLinksGiveTheBingoHallTheInviterAndTheAppLink) {
    struct Case {
        const char* name;
        AttributionData data;
        std::string bingoHall;
        std::optional<std::string> link;
    };
    const std::vector<Case> cases{
        {"a bingo-hall campaign",
         {{"campaign", "bingo-hall"}, {"deep_link_value", "hall-1"}},
         "hall-1",
         std::nullopt},
        {"a bingo-hall subtitle",
         {{"deep_link_sub1", "bingo-hall"}, {"deep_link_value", "hall-2"}},
         "hall-2",
         std::nullopt},
        {"a campaign without a value", {{"campaign", "bingo-hall"}}, "", std::nullopt},
        {"another campaign", {{"campaign", "spring"}, {"deep_link_value", "hall-3"}}, "", std::nullopt},
        {"an app link", {{"deep_link_value", "vandrel://abc?Round"}}, "", "vandrel://abc?Round"},
        {"the fallback link", {{"af_dp", "vandrel://xyz"}}, "", "vandrel://xyz"},
        {"a value that is no app link",
         {{"deep_link_value", "https://x"}, {"af_dp", "vandrel://xyz"}},
         "",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh service, or a hall id from an earlier case would remain. The old
        // one is disposed first because both share the SDK fake, and the counter has to be
        // connected again to the new service's event.
        service->Dispose();
        service = std::make_shared<AppsFlyerService>(sdk, preferences);
        service->Initialize();
        deepLinks = 0;
        deepLinkConnection = service->OnDeepLinkReceived().Connect([this] { ++deepLinks; });
        DeepLink(c.data);
        EXPECT_EQ(service->BingoHallId(), c.bingoHall);
        // The signal stands for an app link only: a hall id alone is stored without raising it.
        EXPECT_EQ(deepLinks, c.link ? 1 : 0);
        EXPECT_EQ(service->GetDeepLinkData(), c.link);
        EXPECT_EQ(service->GetDeepLinkData(), std::nullopt) << "handed out once";
    }
    EXPECT_TRUE(
        log.HasLineContaining("INFO|TryGetBingoHallLinkData(): deepLinkCampaign=bingo-hall, deepLinkSubtitle=, "
                     "deepLinkValue=hall-1"));
}

// Differs from conversion data, where the first inviter stays: here "inv-9" from the link replaces
// "inv-1", and the two reports raise two signals.
TEST_F(AppsFlyerServiceTest, ADeepLinksInviterReplacesTheEarlierOneAndEmptyEventsAreReported) {
    sdk->ReportConversionData({{"af_status", "Organic"}, {"user_id", "inv-1"}});
    driver.Step();
    DeepLink({{"user_id", "inv-9"}});
    EXPECT_EQ(service->InviterId(), "inv-9");
    EXPECT_EQ(inviterInfos, 2);

    // No link found is a normal outcome logged as information, while a found link without data is
    // logged as an error.
    sdk->ReportDeepLink(DeepLinkResult{DeepLinkStatus::NotFound, {}, ""});
    sdk->ReportDeepLink(DeepLinkResult{DeepLinkStatus::Found, {}, ""});
    driver.Step();
    EXPECT_TRUE(log.HasLineContaining("INFO|AppsFlyer, Deep link not found"));
    EXPECT_TRUE(log.HasLineContaining("ERROR|AppsFlyer, Deep link does not contain deep link data"));
}

TEST_F(AppsFlyerServiceTest, TheInviteLinkCarriesThePlayerAndEmptyUserIdsAreIgnored) {
    // The link's user_id parameter is taken from Config, so the player id is set before the link
    // is requested.
    Framework::Config::SetPlayerId("p-77");
    sdk->SetInviteLinkResult({"https://go.invalid/trwj/abc", ""});
    std::vector<std::string> links;
    const Core::EventConnection connection =
        service->OnInviteLinkGenerated().Connect([&](const std::string& link) { links.push_back(link); });
    service->GenerateUserInviteLink();
    driver.Step();
    ASSERT_EQ(sdk->InviteRequests().size(), 1u);
    EXPECT_EQ(sdk->InviteRequests()[0].templateId, "trwj");
    EXPECT_EQ(sdk->InviteRequests()[0].parameters, (AttributionData{{"user_id", "p-77"}}));
    EXPECT_EQ(links, std::vector<std::string>{"https://go.invalid/trwj/abc"});

    // An empty link with an error text is the failure case; it is logged as an error.
    sdk->SetInviteLinkResult({"", "no network"});
    service->GenerateUserInviteLink();
    driver.Step();
    EXPECT_TRUE(log.HasLineContaining("ERROR|AppsFlyer, onInviteLinkGeneratedFailure, error=no network"));

    // The empty id must not reach the SDK, so the recorded ids hold just the second call.
    service->SetUserId("");
    service->SetUserId("p-77");
    EXPECT_EQ(sdk->CustomerUserIds(), std::vector<std::string>{"p-77"});
}

// These events are checked straight after Raise, with no driver step between. The name of the JSON
// field, productPurchase or subscriptionPurchase, decides which of the two success lines is
// logged.
TEST_F(AppsFlyerServiceTest, PurchaseValidationsAreLogged) {
    sdk->PurchaseValidationSucceeded().Raise(R"({"productPurchase":{"orderId":"o-1"}})");
    sdk->PurchaseValidationSucceeded().Raise(R"({"subscriptionPurchase":{}})");
    sdk->PurchaseValidationFailed().Raise("bad receipt");
    EXPECT_TRUE(log.HasLineContaining("INFO|AppsFlyer, Android in-app purchase validated"));
    EXPECT_TRUE(log.HasLineContaining("INFO|AppsFlyer, Android subscription validated"));
    EXPECT_TRUE(log.HasLineContaining("ERROR|AppsFlyer, Purchase validation error: bad receipt"));
}

}  // namespace
}  // namespace Tovak::Application
