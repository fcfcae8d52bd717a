/*
 * Groups the methods of the mock API by how they reply and checks each group: one value and then
 * the end, an exception at the call itself, or silence. Watch reduces a reply of whatever type to
 * a Seen record, which lets calls with different result types share one table of cases. The last
 * test looks at the state around a log-in: events, hooks and the fixed answers about the player.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mocks/NotSupportedException.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"

namespace Tovak::Mock {
namespace {

// What one subscription to a reply saw while it was being subscribed and over the next seconds.
struct Seen {
    int values = 0;
    // When this and failed are both false, the stream was still open at the end of the watch.
    bool completed = false;
    bool failed = false;
};

// Subscribes, lets the driver's time run for five seconds and reports what came. The run catches
// late signals: a reply that answers twice shows 2 values, and one that should be silent has had
// time to prove otherwise.
template <class T>
Seen Watch(Core::TestDriver& driver, const Rx::Observable<T>& reply) {
    Seen seen;
    auto subscription =
        reply.Subscribe([&](const T&) { ++seen.values; }, [&](std::exception_ptr) { seen.failed = true; },
                        [&] { seen.completed = true; });
    driver.RunFor(Core::TimeSpan::FromSeconds(5), 10);
    // The callbacks hold references to the local record, so the subscription has to end before the
    // function returns.
    subscription.Dispose();
    return seen;
}

// The function type hides the reply's own type: each lambda passes its stream to Watch, which
// deduces the type and always returns a Seen.
struct Case {
    const char* name;
    std::function<Seen(MockApplicationApiService&, Core::TestDriver&)> call;
};

// Answers at once: one value, then the end, while the stream is subscribed.
TEST(MockApplicationApiServiceTest, TheAnsweringGroupAnswersOnceWhileSubscribed) {
    Core::TestDriver driver;
    MockApplicationApiService api;
    // The lambdas take auto parameters, so a row needs to name neither the service nor the driver.
    const std::vector<Case> answering{
        {"LogIn", [](auto& a, auto& d) { return Watch(d, a.LogIn(std::nullopt, "")); }},
        {"RegisterPushNotifications",
         [](auto& a, auto& d) { return Watch(d, a.RegisterPushNotifications("t")); }},
        {"DisablePushNotifications", [](auto& a, auto& d) { return Watch(d, a.DisablePushNotifications()); }},
        {"ConfirmPushNotification",
         [](auto& a, auto& d) { return Watch(d, a.ConfirmPushNotification("p")); }},
        {"FetchDeviceConfig", [](auto& a, auto& d) { return Watch(d, a.FetchDeviceConfig()); }},
        {"FetchAppConfig", [](auto& a, auto& d) { return Watch(d, a.FetchAppConfig()); }},
        {"GetStageEventData", [](auto& a, auto& d) { return Watch(d, a.GetStageEventData("e", 1)); }},
        {"StartStream", [](auto& a, auto& d) { return Watch(d, a.StartStream("g", true)); }},
        {"StopStream", [](auto& a, auto& d) { return Watch(d, a.StopStream("g")); }},
    };
    // The rows share one service and one driver, so whatever an earlier call leaves behind is
    // still there for the later ones and for the checks after the loop.
    for (const Case& c : answering) {
        const Seen seen = c.call(api, driver);
        EXPECT_EQ(seen.values, 1) << c.name;
        EXPECT_TRUE(seen.completed) << c.name;
        EXPECT_FALSE(seen.failed) << c.name;
    }
    // Each call builds its own empty reply; the log-in leaves no token behind.
    std::shared_ptr<Api::StartStreamResponse> forced;
    std::shared_ptr<Api::StartStreamResponse> plain;
    // Disposing at once still leaves the reply in the variable, because the value arrives within
    // Subscribe itself; a later answer would leave it null and fail the assertion below.
    api.StartStream("g", true).Subscribe([&](const auto& r) { forced = r; }).Dispose();
    api.StartStream("g", false).Subscribe([&](const auto& r) { plain = r; }).Dispose();
    ASSERT_NE(forced, nullptr);
    // The pointers differ while the serialized contents agree, so each call makes a new object and
    // the flag does not change what is in it.
    EXPECT_NE(forced, plain);
    EXPECT_EQ(forced->SerializeAsString(), plain->SerializeAsString());
    // The first row of the table logged in on this same service, so these two lines do check the
    // state after a log-in.
    EXPECT_FALSE(api.Token().has_value());
    EXPECT_FALSE(api.LoggedInWith().has_value());
}

// The results are dropped without a subscription, so a method that returned a stream and failed
// only once subscribed would not pass.
TEST(MockApplicationApiServiceTest, TheRefusingGroupThrowsAtTheCallBeforeAnyStream) {
    MockApplicationApiService api;
    EXPECT_THROW((void)api.UpdateHostFollowsList({"host"}), NotSupportedException);
    EXPECT_THROW((void)api.SetInviterInfo(Api::AssignInviterRequest()), NotSupportedException);
    EXPECT_THROW((void)api.UpdatePlayerInventoryV2(true), NotSupportedException);
    EXPECT_THROW((void)api.ReadDirectMessage("m"), NotSupportedException);
    EXPECT_THROW((void)api.GeneratePlayerName(), NotSupportedException);
}

// Never answers, never ends, never fails: the caller may subscribe safely and waits.
TEST(MockApplicationApiServiceTest, TheSilentGroupCanBeSubscribedAndNeverDelivers) {
    Core::TestDriver driver;
    MockApplicationApiService api;
    // The two overloads of SendGuardedRequest carry different labels, so a failure message tells
    // which of them answered.
    const std::vector<Case> silent{
        {"SendGuardedRequest",
         [](auto& a, auto& d) {
             return Watch(d, a.SendGuardedRequest("games/", nullptr, Framework::HttpApiMethod::GET,
                                                  Api::StopStreamResponse::default_instance()));
         }},
        {"SendGuardedRequest(request)",
         [](auto& a, auto& d) { return Watch(d, a.SendGuardedRequest(Framework::ApiRequest{})); }},
        {"FetchHostFollowsList", [](auto& a, auto& d) { return Watch(d, a.FetchHostFollowsList()); }},
        {"FollowHost", [](auto& a, auto& d) { return Watch(d, a.FollowHost({"h"})); }},
        {"UpdateCrmPopupsData", [](auto& a, auto& d) { return Watch(d, a.UpdateCrmPopupsData()); }},
        {"UpdatePlayerInventory", [](auto& a, auto& d) { return Watch(d, a.UpdatePlayerInventory()); }},
        {"RewardsList", [](auto& a, auto& d) { return Watch(d, a.RewardsList()); }},
        {"NotifyConnectionLostAndReload",
         [](auto& a, auto& d) { return Watch(d, a.NotifyConnectionLostAndReload()); }},
        {"GetUnreadPlayerMessages", [](auto& a, auto& d) { return Watch(d, a.GetUnreadPlayerMessages()); }},
        {"GetDailyBonusInfo", [](auto& a, auto& d) { return Watch(d, a.GetDailyBonusInfo()); }},
        {"SendAnalyticsEvent", [](auto& a, auto& d) { return Watch(d, a.SendAnalyticsEvent("{}")); }},
        {"GetEventsStatus", [](auto& a, auto& d) { return Watch(d, a.GetEventsStatus()); }},
        {"SendPullTabRevealRequest",
         [](auto& a, auto& d) {
             return Watch(d, a.SendPullTabRevealRequest(Api::PullTabRowRevealRequest()));
         }},
    };
    for (const Case& c : silent) {
        const Seen seen = c.call(api, driver);
        // Three separate checks are needed for silence: a stream that only completes would pass
        // the first, and one that only fails would pass the first two.
        EXPECT_EQ(seen.values, 0) << c.name;
        EXPECT_FALSE(seen.completed) << c.name;
        EXPECT_FALSE(seen.failed) << c.name;
    }
}

TEST(MockApplicationApiServiceTest, ReportsAFinishedTutorialAndRaisesNothingEvenAfterALogIn) {
    Core::TestDriver driver;
    MockApplicationApiService api;
    // One counter serves three events and the log-in hook, so a single comparison with 0 at the
    // end covers the four of them.
    int raised = 0;
    (void)api.OnAPIAuthorized().Add([&] { ++raised; });
    (void)api.BaseClientConfigUpdated().Add([&] { ++raised; });
    (void)api.InventoryUpdated().Add([&](const auto&, const auto&) { ++raised; });
    // The hook has to return a stream of its own, so it counts first and then answers with a
    // finished unit.
    auto hook = api.DoOnLogInSuccess().Subscribe([&] {
        ++raised;
        return Rx::Observable<>::ReturnUnit();
    });
    bool inProgressChanged = false;
    // Collects with "or": a false given on subscribing changes nothing, while a single true at
    // some point stays recorded.
    auto flag = api.IsLogInInProgress().Subscribe([&](bool value) { inProgressChanged |= value; });
    // Two subscriptions to one reply each hear the log-in succeed.
    const Rx::Observable<Rx::Unit> reply = api.LogIn(std::nullopt, "");
    // The same reply object is watched twice. A stream that could be used only once would give 1
    // and then 0.
    EXPECT_EQ(Watch(driver, reply).values, 1);
    EXPECT_EQ(Watch(driver, reply).values, 1);
    // The second call logs out when nobody is logged in any more, which must neither throw nor
    // raise an event.
    api.LogOut();
    api.LogOut();
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(inProgressChanged);
    EXPECT_EQ(api.BaseClientConfig(), nullptr);
    EXPECT_TRUE(api.IsTutorialFinished());
    EXPECT_EQ(api.TutorialCheckpoint(), 1);
    EXPECT_TRUE(api.WasAppReviewed());
    EXPECT_TRUE(api.StarterPackPurchased());
    hook.Dispose();
    flag.Dispose();
}

}  // namespace
}  // namespace Tovak::Mock
