#pragma once

#include "framework/contracts/ILocalNotificationService.h"
#include "framework/contracts/IPushNotificationService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Push and local notifications of the test scenes: never registered, nothing scheduled or asked of the
// platform, no event raised.
class MockNotificationsService final : public Framework::IPushNotificationService,
                                       public Framework::ILocalNotificationService {
public:
    using Interfaces =
        Di::Interfaces<Framework::IPushNotificationService, Framework::ILocalNotificationService>;

    bool ArePushNotificationsRegistered() const override { return false; }
    bool IsRegistrationInProgress() const override { return false; }
    Core::Event<>& NotificationRegistrationStatusUpdated() override { return statusUpdated_; }
    Rx::Observable<Rx::Unit> LoadDependencies() override { return Rx::Observable<>::ReturnUnit(); }
    void RegisterNotificationsFromLobby() override {}
    void RegisterNotificationsFromGame(bool) override {}
    void RegisterNotificationsAfterHostFollow() override {}
    void TogglePushNotifications(bool) override {}
    void ScheduleLocalNotification(const Framework::LocalNotification&) override {}
    void CancelAllNotifications() override {}
    void CancelNotification(int) override {}

private:
    Core::Event<> statusUpdated_;
};

}  // namespace Tovak::Mock
