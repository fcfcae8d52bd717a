#pragma once

#include "framework/contracts/IPushNotificationService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Notifications of the test scenes: never registered, nothing asked of the platform, no event raised.
class MockNotificationsService final : public Framework::IPushNotificationService {
public:
    using Interfaces = Di::Interfaces<Framework::IPushNotificationService>;

    bool ArePushNotificationsRegistered() const override { return false; }
    bool IsRegistrationInProgress() const override { return false; }
    Core::Event<>& NotificationRegistrationStatusUpdated() override { return statusUpdated_; }
    Rx::Observable<Rx::Unit> LoadDependencies() override { return Rx::Observable<>::ReturnUnit(); }
    void RegisterNotificationsFromLobby() override {}
    void RegisterNotificationsFromGame(bool) override {}
    void RegisterNotificationsAfterHostFollow() override {}
    void TogglePushNotifications(bool) override {}

private:
    Core::Event<> statusUpdated_;
};

}  // namespace Tovak::Mock
