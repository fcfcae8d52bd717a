/*
 * Runs the notifications service through permission, push registration, opened pushes, the launch
 * intent and local notifications, with fakes for the platform and the player. The fixture seeds a
 * session token, then Start builds the service, initializes it and loads its dependencies, after
 * which a test calls the service or raises an event on a fake. Results are read from what the
 * fakes recorded, from the HTTP requests and from the captured log. Work that finishes
 * asynchronously needs driver steps before it can be checked, and settings read during startup
 * must be in place before Start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "app/contracts/testing/FakeDeepLinkService.h"
#include "app/notifications/NotificationsService.h"
#include "app/testing/AppLogCapture.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeHttpApiRequestService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "net/ApplicationApiService.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/attribution/testing/FakeAttributionSdk.h"
#include "platform/core/TestDriver.h"
#include "platform/native/testing/FakePermissions.h"
#include "platform/notifications/testing/FakeLocalNotifications.h"
#include "platform/push/testing/FakePushMessaging.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/RegisterPushNotificationsRequest.pb.h"

namespace Tovak::Application {
namespace {

using Core::TimeSpan;
using Rx::Unit;

// The text is distinctive so that a log line containing it can be found by a plain search.
const std::string kPushToken = "push-token-secret";
const std::string kInstallBonusId = "3f2c8a41-6d0e-4b7a-9c55-1e2f3a4b5c6d";

// The service over the platform fakes and the real session, whose HTTP layer is a recording fake and whose
// token is valid.
class NotificationsServiceTest : public ::testing::Test {
protected:
    NotificationsServiceTest() {
        // The default is a token that is available at once; a test that needs the registration to
        // wait replaces this result.
        messaging->SetTokenResult(Push::PushTokenResult{kPushToken, ""});
        Net::TokenData token;
        token.Token = "session-token";
        token.PlayerId = "p1";
        // The expiry is one day past the driver's clock, and the session is given the same clock,
        // so the outcome does not depend on the machine's time.
        token.ValidTo = driver.Clock().UtcNow().AddDays(1);
        // The token is stored before the session is initialized, so it is already there whenever
        // the session looks for it.
        storage->Store<Net::TokenData>("ProdToken", token);
        api = std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{},
                                                           driver.Clock());
        api->Initialize();
    }
    ~NotificationsServiceTest() override {
        // The pointer is null when Start never ran. Some tests have already disposed the service
        // by now, so a second Dispose must be harmless.
        if (service) {
            service->Dispose();
        }
    }

    // The service on the session, or on the one given.
    void Start(std::shared_ptr<Net::IApplicationApiService> session = nullptr) {
        // The fakes are handed over as they are at this moment. A test that replaces one, such as
        // the player, has to do so before Start, or the service keeps working with the old object.
        NotificationsCollaborators collaborators{
            messaging, local,  permissions, attribution, session ? session : api,
            deepLinks, player, inventory,   crm};
        service =
            std::make_shared<NotificationsService>(collaborators, NotificationsSettings{kInstallBonusId});
        // The pop-ups arrive separately from the other collaborators and are injected before
        // Initialize.
        service->Inject(popUps);
        service->Initialize();
        Rx::Testing::Recorder<Unit> loaded;
        loaded.Watch(service->LoadDependencies());
        driver.StepFrames(2);
        // A failed ASSERT leaves only this helper, not the calling test, which would then go on
        // with a service whose dependencies did not finish loading.
        ASSERT_EQ(loaded.values.size(), 1u);
    }

    void Choice(bool registered) {
        // Two flags describe the choice: whether one was made at all, and which. A test that never
        // calls this runs as a player who has not chosen yet.
        player->notificationsInitialized = true;
        player->notificationsRegistered = registered;
    }

    // What reached the server: "register", "disable", "confirm"; in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const std::string& request : http->requests) {
            for (const char* name : {"register", "disable", "confirm"}) {
                // Requests are matched by a part of their text, such as "push/register", and
                // anything else the session sends is left out of the result.
                if (request.find(std::string("push/") + name) != std::string::npos) {
                    sent.emplace_back(name);
                }
            }
        }
        return sent;
    }

    // Members are built in this order and destroyed in reverse. The log capture holds the address
    // of the driver's clock, so the driver has to come before it.
    Core::TestDriver driver;
    Testing::AppLogCapture log{&driver.Clock()};
    std::shared_ptr<Push::FakePushMessaging> messaging = std::make_shared<Push::FakePushMessaging>();
    std::shared_ptr<Notifications::FakeLocalNotifications> local =
        std::make_shared<Notifications::FakeLocalNotifications>();
    std::shared_ptr<Native::FakePermissions> permissions = std::make_shared<Native::FakePermissions>();
    std::shared_ptr<Attribution::FakeAttributionSdk> attribution =
        std::make_shared<Attribution::FakeAttributionSdk>();
    std::shared_ptr<Framework::FakeHttpApiRequestService> http =
        std::make_shared<Framework::FakeHttpApiRequestService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    // Created in the constructor body, once the HTTP fake, the storage and the clock it needs
    // exist.
    std::shared_ptr<Net::ApplicationApiService> api;
    std::shared_ptr<FakeDeepLinkService> deepLinks = std::make_shared<FakeDeepLinkService>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<FakeCrmViewModel> crm = std::make_shared<FakeCrmViewModel>();
    std::shared_ptr<NotificationsService> service;
};

TEST_F(NotificationsServiceTest, StartAsksForThePermissionRegistersTheChannelAndClearsShownNotifications) {
    // Nothing is called on the service after this, so all that follows is the effect of startup
    // alone.
    Start();
    EXPECT_EQ(local->InitializeCount(), 1);
    EXPECT_EQ(permissions->Requests(), std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
    ASSERT_EQ(local->Channels().size(), 1u);
    const Notifications::NotificationChannel& channel = local->Channels()[0];
    EXPECT_EQ(channel.id, "local_notifications");
    EXPECT_EQ(channel.name, "Local notifications");
    EXPECT_EQ(channel.importance, 3);
    // Four flags share one expectation, which fails as soon as one of them is set.
    EXPECT_FALSE(channel.enableVibration || channel.canShowBadge || channel.enableLights ||
                 channel.canBypassDnd);
    EXPECT_EQ(local->RemoveDeliveredCount(), 1);
    EXPECT_EQ(service->InstallBonusLink(), "vandrel://" + kInstallBonusId + "?lobby");
}

TEST_F(NotificationsServiceTest, WhenToAsk) {
    struct Row {
        const char* name;
        std::optional<bool> choice;  // none: no choice yet
        std::function<void(NotificationsService&)> call;
        std::vector<std::string> sent;
        // One round is enough to meet the threshold, so rows leave this out; the "too few rounds"
        // row sets it to 0.
        int rounds = 1;
    };
    const auto lobby = [](NotificationsService& s) { s.RegisterNotificationsFromLobby(); };
    const auto won = [](NotificationsService& s) { s.RegisterNotificationsFromGame(true); };
    const auto lost = [](NotificationsService& s) { s.RegisterNotificationsFromGame(false); };
    const auto follow = [](NotificationsService& s) { s.RegisterNotificationsAfterHostFollow(); };
    const auto on = [](NotificationsService& s) { s.TogglePushNotifications(true); };
    const auto off = [](NotificationsService& s) { s.TogglePushNotifications(false); };
    // The CRM rows ignore the service argument and raise the event on the fake, which reaches the
    // service through its own subscription.
    const auto firstOptIn = [this](NotificationsService&) { crm->pushFirstOptIn.Raise(); };
    const auto optIn = [this](NotificationsService&) { crm->pushOptIn.Raise(); };
    const std::vector<std::string> reg{"register"};
    const std::vector<std::string> dis{"disable"};
    const std::vector<Row> rows{
        {"lobby, registered before: registers again", true, lobby, reg},
        {"lobby, refused before: withdraws again", false, lobby, dis},
        {"lobby, no choice, not at start: nothing", std::nullopt, lobby, {}},
        {"won a game, no choice, thresholds met: registers", std::nullopt, won, reg},
        {"won a game, no choice, too few rounds: nothing", std::nullopt, won, {}, 0},
        {"lost a game, no choice: nothing", std::nullopt, lost, {}},
        {"won a game, choice made: nothing", false, won, {}},
        {"host follow, no choice: registers", std::nullopt, follow, reg},
        {"host follow, choice made: nothing", false, follow, {}},
        {"switch on, refused before: registers", false, on, reg},
        {"switch on, registered: nothing", true, on, {}},
        {"switch off, registered: withdraws", true, off, dis},
        {"switch off, refused before: nothing", false, off, {}},
        {"first CRM opt-in, refused before: registers", false, firstOptIn, reg},
        {"CRM opt-in, registered: registers again", true, optIn, reg},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The last reference goes before a new service is built, so two of them never share the
        // fakes within this loop.
        service.reset();
        http->requests.clear();
        // A fresh player drops the choice and the round count of the previous row. For example,
        // the "no choice" lobby row would otherwise see the refusal left by the row before it.
        player = std::make_shared<Framework::FakePlayerService>();
        player->bingoRoundsPlayed = row.rounds;
        if (row.choice) {
            Choice(*row.choice);
        }
        Start();
        row.call(*service);
        // The steps give a registration or withdrawal time to finish; for rows that expect
        // nothing, they give an unwanted request the chance to show up.
        driver.StepFrames(3);
        EXPECT_EQ(Sent(), row.sent);
        EXPECT_FALSE(service->IsRegistrationInProgress());
        // The messaging, permission and CRM fakes live on into the next row, so this service has
        // to stop listening to them first.
        service->Dispose();
    }
}

TEST_F(NotificationsServiceTest, WithoutAChoiceTheLobbyAsksOnlyWhenTheConfigurationSaysAtStart) {
    // A fake session replaces the real one here because the test needs to set the client
    // configuration directly.
    auto session = std::make_shared<Net::Testing::FakeApplicationApiService>();
    auto config = std::make_shared<Net::BaseClientConfig>(Net::BaseClientConfig::Fixed(""));
    config->RegisterNotificationsAtStart = true;
    session->baseClientConfig = config;
    Start(session);
    service->RegisterNotificationsFromLobby();
    driver.StepFrames(3);
    ASSERT_EQ(session->requests.size(), 1u);
    // This fake records the name of the API call rather than an HTTP path, so Sent() would find
    // nothing and the request is checked here.
    EXPECT_EQ(session->requests[0].path, "RegisterPushNotifications");
    EXPECT_TRUE(service->ArePushNotificationsRegistered());
}

TEST_F(NotificationsServiceTest, ARegistrationSendsTheTokenRecordsTheChoiceAndRunsOneAtATime) {
    // Without a result the token request stays open, which holds the registration in progress
    // until the SDK event below.
    messaging->SetTokenResult(std::nullopt);
    Start();
    int updates = 0;
    const Core::EventConnection connection =
        service->NotificationRegistrationStatusUpdated().Connect([&] { ++updates; });
    service->TogglePushNotifications(true);
    EXPECT_TRUE(service->IsRegistrationInProgress());
    // Both this call and the next arrive while the first registration is still waiting for its
    // token, and neither may start another.
    service->TogglePushNotifications(true);
    service->RegisterNotificationsAfterHostFollow();
    driver.StepFrames(2);
    EXPECT_EQ(messaging->TokenRequestCount(), 1) << "one registration at a time";

    // The token comes by the messaging SDK's own event, on its thread.
    std::thread sdk([&] { messaging->ReceiveToken(kPushToken); });
    // Joining first guarantees that the token has been delivered before the frames that act on it
    // are stepped.
    sdk.join();
    driver.StepFrames(2);
    EXPECT_EQ(Sent(), std::vector<std::string>{"register"});
    ASSERT_EQ(http->apiRequests.size(), 1u);
    // The cast is unchecked. It relies on the assertions above: a single API request was made and
    // it was the registration.
    const auto& body = static_cast<const Api::RegisterPushNotificationsRequest&>(*http->apiRequests[0].body);
    EXPECT_EQ(body.push_notifications_token(), kPushToken);
    EXPECT_EQ(attribution->UninstallToken(), kPushToken);
    EXPECT_EQ(messaging->Topics(), std::vector<std::string>{"all"});
    EXPECT_TRUE(service->ArePushNotificationsRegistered());
    EXPECT_EQ(player->calls,
              (std::vector<std::string>{"SetNotificationsChoice(true)", "SaveClientPlayerData()"}));
    EXPECT_FALSE(service->IsRegistrationInProgress());
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(log.HasLineContaining("push_notifications_status, [[push_enabled: True]]"));
    EXPECT_TRUE(log.HasLineContaining("notifications_on"));

    // The same choice again records nothing; the token is kept.
    service->RegisterNotificationsFromLobby();
    driver.StepFrames(2);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"register", "register"}));
    EXPECT_EQ(messaging->TokenRequestCount(), 1);
    // The two calls are those of the first registration, setting the choice and saving it, so the
    // repeat caused no further save.
    EXPECT_EQ(player->calls.size(), 2u);
    // Both registrations are covered by this search, so a new log line that prints the token makes
    // the test fail.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(kPushToken), std::string::npos) << line;
    }
}

TEST_F(NotificationsServiceTest, AFailedRegistrationIsReportedAndKeepsTheChoice) {
    // The error is keyed to the registration path, so it hits that request while the session
    // itself works normally.
    http->apiReplies["push/register"] = Rx::Observable<>::Throw<std::shared_ptr<google::protobuf::Message>>(
        std::runtime_error("server down"));
    // Starting from a refusal makes the later check meaningful: the switch was turned on, yet the
    // state must still read as not registered.
    Choice(false);
    Start();
    service->TogglePushNotifications(true);
    driver.StepFrames(2);
    EXPECT_EQ(Sent(), std::vector<std::string>{"register"});
    EXPECT_FALSE(service->ArePushNotificationsRegistered());
    // An empty list means that neither the choice was set nor the player data saved; recording
    // waits for the server's success.
    EXPECT_TRUE(player->calls.empty());
    EXPECT_FALSE(service->IsRegistrationInProgress());
    EXPECT_TRUE(log.HasLineContaining("push_notifications_status, [[push_error:"));
}

TEST_F(NotificationsServiceTest, NotificationsTurnedOffOnTheDeviceShowTheSettingsPopUpUnlessSilent) {
    permissions->SetNotificationsEnabled(false);
    Rx::Subject<Unit> closed;
    // The pop-up's result is the subject's first value, so the pop-up counts as open until the
    // test calls OnNext.
    popUps->result = closed.First();
    Start();
    service->TogglePushNotifications(true);
    // No frame has been stepped, so the pop-up must appear within the call itself.
    ASSERT_EQ(popUps->shown.size(), 1u);
    EXPECT_NE(popUps->shown[0].find("Notifications"), std::string::npos);
    EXPECT_NE(popUps->shown[0].find("turn on \"Show notifications\" option"), std::string::npos);
    // Asking to turn notifications on while the device blocks them is saved as a refusal.
    EXPECT_EQ(player->calls,
              (std::vector<std::string>{"SetNotificationsChoice(false)", "SaveClientPlayerData()"}));
    EXPECT_TRUE(service->IsRegistrationInProgress()) << "until the pop-up closes";
    closed.OnNext(Unit{});
    EXPECT_FALSE(service->IsRegistrationInProgress());

    // A silent one (the lobby restoring "registered") only raises the status event.
    Choice(true);
    int updates = 0;
    const Core::EventConnection connection =
        service->NotificationRegistrationStatusUpdated().Connect([&] { ++updates; });
    service->RegisterNotificationsFromLobby();
    EXPECT_EQ(popUps->shown.size(), 1u);
    // The counter was connected after the first attempt, so this one event belongs to the silent
    // registration.
    EXPECT_EQ(updates, 1);
    // The player data now says registered, but the device setting outweighs it and the answer is
    // still no.
    EXPECT_FALSE(service->ArePushNotificationsRegistered());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(NotificationsServiceTest, WithoutTheMessagingDependenciesNoTokenIsAskedForAndNothingRecorded) {
    // This has to be set before Start, which loads the dependencies. Loading still completes
    // there, so a bad status is logged instead of failing the startup.
    messaging->SetDependencyStatus("UnavailableMissing");
    Start();
    EXPECT_TRUE(
        log.HasLineContaining("ERROR|Could not resolve all Firebase dependencies: UnavailableMissing"));
    service->TogglePushNotifications(true);
    driver.StepFrames(2);
    // The registration stops before the token step, so there is nothing to send and no choice to
    // save.
    EXPECT_EQ(messaging->TokenRequestCount(), 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(player->calls.empty());
}

TEST_F(NotificationsServiceTest, AnInstallBonusPushOpenedTwiceActsOnce) {
    const std::string link = "vandrel://" + kInstallBonusId + "?lobby";
    Start();
    // The messaging events are followed once a token has been asked for.
    service->TogglePushNotifications(true);
    driver.StepFrames(2);
    // The registration above wrote its own log lines and a "register" request; clearing both
    // leaves just the traces of the pushes.
    log.Clear();
    http->requests.clear();
    // Two different messages carry the same bonus link. The first opens it and marks the bonus as
    // claimed; the second is still confirmed to the server, but adds no link and no "opened" log
    // line.
    for (const char* id : {"push-1", "push-2"}) {
        Push::PushMessage message;
        message.messageId = id;
        message.data = {{"push_notification_id", id}, {"deeplink", link}};
        messaging->ReceiveMessage(message);
    }
    driver.StepFrames(2);
    EXPECT_EQ(deepLinks->links, std::vector<std::string>{link});
    EXPECT_TRUE(player->IsInstallNotificationClaimed());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"confirm", "confirm"})) << "each push is confirmed";
    EXPECT_EQ(log.Count("push_notification_opened"), 1);
    EXPECT_TRUE(log.HasLineContaining(
        "push_notification_opened, [[push_notification_id: push-1][deep_link_link: " + link));

    Push::PushMessage other;
    // A link other than the install bonus is passed on even though the bonus has been claimed, so
    // the claim blocks that one link and not deep links in general.
    other.data = {{"deeplink", "vandrel://abc?Round"}};
    messaging->ReceiveMessage(other);
    driver.Step();
    EXPECT_EQ(deepLinks->links, (std::vector<std::string>{link, "vandrel://abc?Round"}));
}

TEST_F(NotificationsServiceTest, TheOpeningIntentIsAFlatObjectOfTexts) {
    struct Case {
        std::string data;
        std::vector<std::string> links;
        bool error;
    };
    // The first case yields its link. Broken JSON, a value that is itself an object, and an array
    // at the top level each give an error and no link.
    for (const Case& c : {Case{R"({"deeplink":"vandrel://x?lobby","push_notification_id":"n-1"})",
                               {"vandrel://x?lobby"},
                               false},
                          Case{"{not json", {}, true}, Case{R"({"deeplink":{"nested":"x"}})", {}, true},
                          Case{R"(["vandrel://x"])", {}, true}, Case{"", {}, false}}) {
        SCOPED_TRACE(c.data);
        service.reset();
        deepLinks->links.clear();
        log.Clear();
        // The intent is read during startup, so it has to be in place before Start.
        local->SetLastIntent(Notifications::NotificationIntent{7, "local_notifications", c.data});
        Start();
        EXPECT_EQ(deepLinks->links, c.links);
        EXPECT_TRUE(log.HasLineContaining(
            "INFO|[Notifications] GetLastNotificationIntent: id=7, channel=local_notifications"));
        // Comparing two booleans also checks the opposite case: for readable data the error line
        // must be absent.
        EXPECT_EQ(log.HasLineContaining(
                      "ERROR|[Notifications] The notification intent is not a JSON object of texts"),
                  c.error);
        service->Dispose();
    }
}

TEST_F(NotificationsServiceTest, LocalNotificationsGoOnTheChannelAndOnesFromThePastAreRefused) {
    Start();
    // A delay of zero already counts as the past, so the notification is refused with a warning
    // and never becomes pending.
    service->ScheduleLocalNotification(Framework::LocalNotification(TimeSpan(), "Now", "Zero"));
    EXPECT_TRUE(local->Pending().empty());
    EXPECT_TRUE(log.HasLineContaining("WARN|Tried to schedule local notification from the past."));
    Framework::LocalNotification egg(TimeSpan::FromSeconds(1), "Your egg", "It hatched");
    service->ScheduleLocalNotification(egg);
    // The ID is not passed to the constructor, so the test takes it from the notification and uses
    // it to find the pending entry.
    ASSERT_EQ(local->Pending().count(egg.ID), 1u);
    const auto& scheduled = local->Pending().at(egg.ID);
    // The request carries the same ID and the channel registered at startup, while the delay is
    // handed over separately.
    EXPECT_EQ(scheduled.request, (Notifications::LocalNotificationRequest{egg.ID, "Your egg", "It hatched",
                                                                          "local_notifications"}));
    EXPECT_EQ(scheduled.delay, TimeSpan::FromSeconds(1));
    service->CancelNotification(egg.ID);
    EXPECT_TRUE(local->Pending().empty());
    service->CancelAllNotifications();
    // The count of one comes from the call just above; cancelling a single notification must not
    // go through the cancel-all path.
    EXPECT_EQ(local->CancelAllCount(), 1);
}

}  // namespace
}  // namespace Tovak::Application
