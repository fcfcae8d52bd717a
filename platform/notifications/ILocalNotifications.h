#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Notifications {

// A notification channel with its settings (importance on the platform's scale: 3 is the default).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    // Lock-screen visibility: -1 secret, 0 private, 1 public.
    int lockScreenVisibility = 0;

    bool operator==(const NotificationChannel&) const = default;
};

// What a scheduled notification shows, and the channel it goes on.
struct LocalNotificationRequest {
    int id = 0;
    std::string title;
    std::string body;
    std::string channelId;

    bool operator==(const LocalNotificationRequest&) const = default;
};

// The notification that opened the app: its id, channel and the data it carried.
struct NotificationIntent {
    int id = 0;
    std::string channel;
    std::string intentData;

    bool operator==(const NotificationIntent&) const = default;
};

// The platform's local-notification service. Schedules are kept by id: scheduling an id again replaces the
// earlier one. Main thread only.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The intent of the notification that opened the app, if one did.
    virtual std::optional<NotificationIntent> GetLastNotificationIntent() = 0;
    // Fires at the local time given (a time in the past fires at once).
    virtual void Schedule(const LocalNotificationRequest& request, Core::DateTime localFireTime) = 0;
    // Fires at the local time now plus the delay; a delay that is not positive is refused (false).
    virtual bool ScheduleAfter(const LocalNotificationRequest& request, Core::TimeSpan delay) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Removes the notifications still shown.
    virtual void RemoveAllDelivered() = 0;
};

}  // namespace Tovak::Notifications
