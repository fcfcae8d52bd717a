/*
 * Checks two implementations of the attribution SDK: the local one, which writes events to the
 * analytics journal and raises nothing, and the fake that other tests script. TestDriver supplies
 * the clock and the frames, so a test can look at the state before a step and again after it. The
 * journal is read back from a state folder as lines of JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/tests/StateFolder.h"
#include "platform/attribution/testing/FakeAttributionSdk.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Attribution {
namespace {

using Core::ConsoleCapture;
using Core::Liveness;
using Core::TestDriver;

// Distinctive text, so finding it in a journal or console line means that the key leaked.
constexpr std::string_view DevKey = "DEVKEYdevkey1234567890";
constexpr std::string_view PushToken = "push-token-secret-0123";

// Subscribes to every callback of the SDK and counts them.
struct CallbackCounter {
    explicit CallbackCounter(IAttributionSdk& sdk) {
        handlers = {sdk.ConversionDataReceived().Add([this](const AttributionData&) { ++count; }),
                    sdk.ConversionDataFailed().Add([this](const std::string&) { ++count; }),
                    sdk.AppOpenAttribution().Add([this](const AttributionData&) { ++count; }),
                    sdk.AppOpenAttributionFailed().Add([this](const std::string&) { ++count; }),
                    sdk.DeepLinkReceived().Add([this](const DeepLinkResult&) { ++count; }),
                    sdk.PurchaseValidationSucceeded().Add([this](const std::string&) { ++count; }),
                    sdk.PurchaseValidationFailed().Add([this](const std::string&) { ++count; })};
    }
    int count = 0;
    // Keeps the ids that Add returned; the counter itself does not unsubscribe.
    std::vector<Core::EventHandlerId> handlers;
};

TEST(AttributionTests, LocalWritesInAppEventsToTheJournalAndNeverCallsBack) {
    TestDriver driver;
    Analytics::Testing::StateFolder state;
    ConsoleCapture console(false);
    LocalAttributionSdk sdk(std::make_shared<Analytics::AnalyticsJournal>(state.path, driver.Clock()));
    CallbackCounter callbacks(sdk);

    sdk.Init(DevKey, "");
    sdk.StartPurchaseConnector({});
    sdk.Start();
    sdk.SetCustomerUserId("");
    // Sent while just an empty id has been given, so the first journal line must carry a null
    // user.
    sdk.SendEvent("funnel_login_install", {});
    sdk.SetCustomerUserId("p-7");
    sdk.UpdateUninstallToken(PushToken);
    sdk.SendEvent("af_purchase", {{"af_revenue", "4.99"}, {"af_currency", "USD"}, {"usd_price", "4.99"}});
    // Gives any callback that was queued time to run, so a count of zero means never and not
    // merely not yet.
    driver.StepFrames(3);

    const auto lines = state.Lines(Analytics::AnalyticsJournal::FileName);
    // Stops the test here on a mismatch, since the lines are indexed below.
    ASSERT_EQ(lines.size(), 2u);
    // ordered_json keeps the keys in file order, so the dump below also checks the order of the
    // parameters and that the amounts stay strings.
    const auto first = nlohmann::ordered_json::parse(lines[0]);
    const auto second = nlohmann::ordered_json::parse(lines[1]);
    EXPECT_EQ(first["sink"], "attribution");
    EXPECT_TRUE(first["user_id"].is_null()) << "an empty customer id is ignored";
    EXPECT_EQ(second["user_id"], "p-7");
    EXPECT_EQ(second["params"].dump(), R"({"af_revenue":"4.99","af_currency":"USD","usd_price":"4.99"})");
    EXPECT_EQ(callbacks.count, 0);

    // Neither the developer key nor the push token goes anywhere.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(DevKey), std::string::npos);
        EXPECT_EQ(line.find(PushToken), std::string::npos);
    }
    for (const auto& line : console.Lines()) {
        EXPECT_EQ(line.text.find(DevKey), std::string::npos);
        EXPECT_EQ(line.text.find(PushToken), std::string::npos);
    }
}

TEST(AttributionTests, LocalInviteLinksFailInTheNextFrame) {
    TestDriver driver;
    Analytics::Testing::StateFolder state;
    LocalAttributionSdk sdk(std::make_shared<Analytics::AnalyticsJournal>(state.path, driver.Clock()));
    std::vector<InviteLinkResult> results;
    Liveness owner;
    sdk.GenerateInviteLink("trwj", {{"user_id", "p-7"}}, owner.Token(),
                           [&](const InviteLinkResult& result) { results.push_back(result); });
    {
        // This owner is gone before the frame runs, so its callback must be dropped. Both
        // callbacks push to the same list, and the single result below shows that just the first
        // one ran.
        Liveness gone;
        sdk.GenerateInviteLink("trwj", {}, gone.Token(),
                               [&](const InviteLinkResult& result) { results.push_back(result); });
    }
    // The answer must not come from inside the call, even though the failure is already certain.
    EXPECT_TRUE(results.empty());
    driver.Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Succeeded());
    EXPECT_EQ(results[0].error, "Invite links are not available on this platform");
}

TEST(AttributionTests, FakeRaisesScriptedCallbacksInTheNextFrameAndRecordsCalls) {
    TestDriver driver;
    FakeAttributionSdk sdk;
    std::vector<std::string> seen;
    // at() throws when the key is missing, so a wrong payload cannot pass as an empty text.
    const auto conversion = sdk.ConversionDataReceived().Add(
        [&](const AttributionData& data) { seen.push_back("conversion " + data.at("af_status")); });
    const auto deepLink = sdk.DeepLinkReceived().Add([&](const DeepLinkResult& result) {
        seen.push_back("deep link " + result.data.at("deep_link_value"));
    });
    sdk.Init(DevKey, "app");
    sdk.SetCustomerUserId("p-1");
    sdk.SendEvent("e", {{"k", "v"}});
    sdk.ReportConversionData({{"af_status", "Non-organic"}});
    sdk.ReportDeepLink({DeepLinkStatus::Found, {{"deep_link_value", "vandrel://abc"}}, ""});
    // Must come before GenerateInviteLink, which takes its copy of the answer when called.
    sdk.SetInviteLinkResult({"https://invite.example/p-1", ""});
    // Lives to the end of the test, so the link callback is still wanted when the frame runs.
    Liveness owner;
    std::string link;
    sdk.GenerateInviteLink("trwj", {{"user_id", "p-1"}}, owner.Token(),
                           [&](const InviteLinkResult& result) { link = result.link; });
    EXPECT_TRUE(seen.empty());
    driver.Step();

    // One step delivers both reports, in the order in which they were made.
    EXPECT_EQ(seen, (std::vector<std::string>{"conversion Non-organic", "deep link vandrel://abc"}));
    EXPECT_EQ(link, "https://invite.example/p-1");
    EXPECT_TRUE(sdk.IsInitialised());
    EXPECT_TRUE(sdk.DevKeyWas(DevKey));
    EXPECT_EQ(sdk.CustomerUserIds(), (std::vector<std::string>{"p-1"}));
    EXPECT_EQ(sdk.Events(), (std::vector<FakeAttributionSdk::SentEvent>{{"e", {{"k", "v"}}}}));
    EXPECT_EQ(sdk.InviteRequests(),
              (std::vector<FakeAttributionSdk::InviteRequest>{{"trwj", {{"user_id", "p-1"}}}}));
    // The handlers refer to local variables, so they are removed while those still exist.
    sdk.ConversionDataReceived().Remove(conversion);
    sdk.DeepLinkReceived().Remove(deepLink);
}

}  // namespace
}  // namespace Tovak::Attribution
