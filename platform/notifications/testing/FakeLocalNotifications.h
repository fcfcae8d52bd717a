/*
 * Stands in for the notification service in tests by turning calls into lists, counters and a map
 * that the accessors expose. Scheduling fills the map and cancelling empties it, while the
 * histories only grow.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/notifications/ILocalNotifications.h"

namespace Tovak::Notifications {

// Records every call and keeps the schedules by id; nothing fires. ScheduleAfter keeps the delay (the fake
// has no clock); the intent that opened the app is scripted.
class FakeLocalNotifications final : public ILocalNotifications {
public:
    // Exactly one of the two times is set: localFireTime by Schedule, delay by ScheduleAfter. An
    // entry made one way therefore never equals one made the other way.
    struct Scheduled {
        LocalNotificationRequest request;
        std::optional<Core::DateTime> localFireTime;
        std::optional<Core::TimeSpan> delay;

        bool operator==(const Scheduled&) const = default;
    };

    // Reading the intent does not use it up; it is returned until another is set, and nullopt
    // clears it.
    void SetLastIntent(std::optional<NotificationIntent> intent) { intent_ = std::move(intent); }

    void Initialize() override { ++initializeCount_; }
    // Appended in call order, so registering the same id twice leaves two entries.
    void RegisterChannel(const NotificationChannel& channel) override { channels_.push_back(channel); }
    std::optional<NotificationIntent> GetLastNotificationIntent() override { return intent_; }
    void Schedule(const LocalNotificationRequest& request, Core::DateTime localFireTime) override;
    bool ScheduleAfter(const LocalNotificationRequest& request, Core::TimeSpan delay) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void RemoveAllDelivered() override { ++removeDeliveredCount_; }

    int InitializeCount() const { return initializeCount_; }
    int RemoveDeliveredCount() const { return removeDeliveredCount_; }
    int CancelAllCount() const { return cancelAllCount_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    // What is scheduled now, by id.
    const std::map<int, Scheduled>& Pending() const { return pending_; }
    // Ids in the order they were cancelled, including repeats and ids that were not scheduled.
    // CancelAll adds none; it has its own count.
    const std::vector<int>& Cancelled() const { return cancelled_; }

private:
    std::optional<NotificationIntent> intent_;
    std::vector<NotificationChannel> channels_;
    std::map<int, Scheduled> pending_;
    std::vector<int> cancelled_;
    int initializeCount_ = 0;
    int removeDeliveredCount_ = 0;
    int cancelAllCount_ = 0;
};

}  // namespace Tovak::Notifications
