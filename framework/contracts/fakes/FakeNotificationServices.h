/*
 * Stands in for push and local notifications without touching the device. The push side logs each
 * request as text and leaves its flags alone, so a test plays a finished registration by setting
 * the flags and raising the event itself. The local side holds the list of notifications still
 * scheduled, plus a record of the cancellations.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/contracts/ILocalNotificationService.h"
#include "framework/contracts/IPushNotificationService.h"

namespace Tovak::Framework {

// Records the registrations asked for; the flags are a test's to set.
class FakePushNotificationService final : public IPushNotificationService {
public:
    bool ArePushNotificationsRegistered() const override { return registered; }
    bool IsRegistrationInProgress() const override { return inProgress; }
    Core::Event<>& NotificationRegistrationStatusUpdated() override { return statusUpdated; }
    Rx::Observable<Rx::Unit> LoadDependencies() override {
        // Logged when the method is called, not when the stream is subscribed to.
        calls.emplace_back("LoadDependencies");
        return Rx::Observable<>::ReturnUnit();
    }
    void RegisterNotificationsFromLobby() override { calls.emplace_back("RegisterNotificationsFromLobby"); }
    void RegisterNotificationsFromGame(bool bingoWon) override {
        // The argument is folded into the logged text, so a won game is told apart by the "(won)"
        // ending.
        calls.emplace_back(bingoWon ? "RegisterNotificationsFromGame(won)" : "RegisterNotificationsFromGame");
    }
    void RegisterNotificationsAfterHostFollow() override {
        calls.emplace_back("RegisterNotificationsAfterHostFollow");
    }
    void TogglePushNotifications(bool on) override {
        // Only logged: the registered flag does not follow the switch.
        calls.emplace_back(on ? "TogglePushNotifications(on)" : "TogglePushNotifications(off)");
    }

    bool registered = false;
    bool inProgress = false;
    Core::Event<> statusUpdated;
    std::vector<std::string> calls;
};

// Keeps the scheduled notifications; cancelling takes them out.
class FakeLocalNotificationService final : public ILocalNotificationService {
public:
    void ScheduleLocalNotification(const LocalNotification& notification) override {
        scheduled.push_back(notification);
    }
    void CancelAllNotifications() override {
        scheduled.clear();
        // Counts the call even when nothing was scheduled; the ids cleared this way are not added
        // to the cancelled list.
        ++cancelAlls;
    }
    void CancelNotification(int id) override {
        // Takes out every entry with this id and keeps the others in their order.
        scheduled.erase(std::remove_if(scheduled.begin(), scheduled.end(),
                                       [id](const LocalNotification& entry) { return entry.ID == id; }),
                        scheduled.end());
        // Recorded even when no scheduled entry had the id, so a test can see a cancellation that
        // found nothing.
        cancelled.push_back(id);
    }

    std::vector<LocalNotification> scheduled;
    std::vector<int> cancelled;
    int cancelAlls = 0;
};

}  // namespace Tovak::Framework
