/*
 * Doubles for push and local notifications, working without the device's notification system. The
 * push fake only logs what it is asked, through one private helper, and its state changes when a
 * test changes it. The local fake keeps a working list, so a test can check what would still be
 * pending after a mix of scheduling and cancelling.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/ILocalNotificationService.h"
#include "framework/contracts/IPushNotificationService.h"

namespace Tovak::Framework {

// Records the registrations asked for in calls, and also in sharedCalls when a test shares a log with
// other fakes; the flags are a test's to set.
class FakePushNotificationService final : public IPushNotificationService {
public:
    // Stays as the test set it: registering or toggling does not flip it, nor raise the status
    // event.
    bool ArePushNotificationsRegistered() const override { return registered; }
    bool IsRegistrationInProgress() const override { return inProgress; }
    Core::Event<>& NotificationRegistrationStatusUpdated() override { return statusUpdated; }
    Rx::Observable<Rx::Unit> LoadDependencies() override {
        Record("LoadDependencies");
        return Rx::Observable<>::ReturnUnit();
    }
    void RegisterNotificationsFromLobby() override { Record("RegisterNotificationsFromLobby"); }
    void RegisterNotificationsFromGame(bool bingoWon) override {
        // A win gets its own suffix; without one the line has no brackets at all, so a test must
        // match the exact text.
        Record(bingoWon ? "RegisterNotificationsFromGame(won)" : "RegisterNotificationsFromGame");
    }
    void RegisterNotificationsAfterHostFollow() override { Record("RegisterNotificationsAfterHostFollow"); }
    void TogglePushNotifications(bool on) override {
        Record(on ? "TogglePushNotifications(on)" : "TogglePushNotifications(off)");
    }

    bool registered = false;
    bool inProgress = false;
    Core::Event<> statusUpdated;
    std::vector<std::string> calls;
    // Null by default, which means no shared log.
    std::shared_ptr<std::vector<std::string>> sharedCalls;

private:
    void Record(std::string line) {
        if (sharedCalls) {
            // Copied here first, because the line is moved into `calls` afterwards.
            sharedCalls->push_back(line);
        }
        calls.push_back(std::move(line));
    }
};

// Keeps the scheduled notifications; cancelling takes them out.
class FakeLocalNotificationService final : public ILocalNotificationService {
public:
    void ScheduleLocalNotification(const LocalNotification& notification) override {
        // Ids are not checked for duplicates, so scheduling the same id twice keeps two entries.
        scheduled.push_back(notification);
    }
    void CancelAllNotifications() override {
        scheduled.clear();
        // Counted apart from `cancelled`, which gets none of the ids cleared here.
        ++cancelAlls;
    }
    void CancelNotification(int id) override {
        // remove_if moves the entries to keep to the front and erase cuts off the rest, so every
        // entry with the id goes. With ids 3, 5, 3, cancelling 3 leaves 5.
        scheduled.erase(std::remove_if(scheduled.begin(), scheduled.end(),
                                       [id](const LocalNotification& entry) { return entry.ID == id; }),
                        scheduled.end());
        // Recorded even when no entry had the id.
        cancelled.push_back(id);
    }

    std::vector<LocalNotification> scheduled;
    std::vector<int> cancelled;
    int cancelAlls = 0;
};

}  // namespace Tovak::Framework
