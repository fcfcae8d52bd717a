/*
 * The register and toggle calls return nothing, so a caller reads the outcome from the two status
 * queries. The event carries no value either: a handler has to ask the queries again to learn what
 * the status now is.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// Push notifications: the player's opt-in and the registration.
class IPushNotificationService {
public:
    virtual ~IPushNotificationService() = default;
    virtual bool ArePushNotificationsRegistered() const = 0;
    virtual bool IsRegistrationInProgress() const = 0;
    virtual Core::Event<>& NotificationRegistrationStatusUpdated() = 0;
    // Always emits once.
    virtual Rx::Observable<Rx::Unit> LoadDependencies() = 0;
    virtual void RegisterNotificationsFromLobby() = 0;
    virtual void RegisterNotificationsFromGame(bool bingoWon) = 0;
    virtual void RegisterNotificationsAfterHostFollow() = 0;
    virtual void TogglePushNotifications(bool on) = 0;
};

}  // namespace Tovak::Framework
