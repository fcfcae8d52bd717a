// The push opt-in buttons of CRM pop-ups, answered by the real notifications service over the push fake.
#include <gmock/gmock.h>

#include "app/contracts/testing/FakeDeepLinkService.h"
#include "app/notifications/NotificationsService.h"
#include "economy/tests/CrmFixture.h"
#include "platform/attribution/testing/FakeAttributionSdk.h"
#include "platform/native/testing/FakePermissions.h"
#include "platform/notifications/testing/FakeLocalNotifications.h"
#include "platform/push/testing/FakePushMessaging.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Application::Testing {
namespace {

// Each action gets its own fixture, push fake and service, so a registration made for the first
// button cannot satisfy the checks for the second. The press reaches the notifications service
// through the f.crm they share and comes out as a request on the shared f.api.
TEST(CrmPushOptInTest, EitherOptInButtonRegistersForPushesEvenAfterARefusal) {
    for (const Api::CRMPopupAction action : {Api::push_opt_in, Api::push_first_opt_in}) {
        SCOPED_TRACE(Api::CRMPopupAction_Name(action));
        CrmFixture f;
        auto messaging = std::make_shared<Push::FakePushMessaging>();
        messaging->SetTokenResult(Push::PushTokenResult{"push-token", ""});
        // The player said no before: the button asks again all the same.
        f.player->notificationsInitialized = true;
        f.player->notificationsRegistered = false;
        NotificationsCollaborators collaborators{messaging,
                                                 std::make_shared<Notifications::FakeLocalNotifications>(),
                                                 std::make_shared<Native::FakePermissions>(),
                                                 std::make_shared<Attribution::FakeAttributionSdk>(),
                                                 f.api,
                                                 std::make_shared<FakeDeepLinkService>(),
                                                 f.player,
                                                 f.inventory,
                                                 f.crm};
        auto notifications =
            std::make_shared<NotificationsService>(collaborators, NotificationsSettings{"bonus"});
        notifications->Inject(f.errors);
        notifications->Initialize();
        Rx::Testing::Recorder<Rx::Unit> loaded;
        loaded.Watch(notifications->LoadDependencies());
        // The loading gets two frames to move on before the pop-up is set up.
        f.driver.StepFrames(2);
        // Counted from here on, so an update raised during the loading does not help the check
        // below.
        int statusUpdates = 0;
        const Core::EventConnection counted = notifications->NotificationRegistrationStatusUpdated().Connect(
            [&statusUpdates] { ++statusUpdates; });

        f.Add(MakePopup("push", 10)).mutable_button()->set_action(action);
        ASSERT_TRUE(f.Fetch());
        f.crm->TriggerCrmPopup(Api::lobby_opened);
        f.crm->ShowCrmPopup(Api::lobby).Subscribe().Dispose();
        // Guards the index below. A failed ASSERT leaves the whole test, so the other action is
        // then not tried.
        ASSERT_EQ(f.shown.size(), 1u);
        // Requests made while loading, fetching and showing are dropped, so that a registration
        // found later comes from the press.
        f.api->requests.clear();
        f.shown[0].confirm();
        f.driver.StepFrames(3);

        std::vector<std::string> paths;
        for (const auto& request : f.api->requests) {
            paths.push_back(request.path);
        }
        // The press may cause other requests too, so the path is looked for among them and not
        // matched as the whole list.
        EXPECT_THAT(paths, ::testing::Contains("RegisterPushNotifications"));
        EXPECT_TRUE(notifications->ArePushNotificationsRegistered());
        EXPECT_GE(statusUpdates, 1) << "not a silent registration";
        // Disposed at the end of each pass, while the fixture whose fakes it shares is still
        // alive.
        notifications->Dispose();
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
