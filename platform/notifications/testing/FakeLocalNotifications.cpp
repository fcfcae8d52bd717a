/*
 * Stores schedules and cancellations for tests to inspect. Both scheduling calls write to one map,
 * so the later call for an id wins whichever kind it is.
 */
#include "platform/notifications/testing/FakeLocalNotifications.h"

namespace Tovak::Notifications {

void FakeLocalNotifications::Schedule(const LocalNotificationRequest& request, Core::DateTime localFireTime) {
    pending_.insert_or_assign(request.id, Scheduled{request, localFireTime, std::nullopt});
}

bool FakeLocalNotifications::ScheduleAfter(const LocalNotificationRequest& request, Core::TimeSpan delay) {
    // A refused delay leaves an earlier schedule of that id in place.
    if (delay <= Core::TimeSpan()) {
        return false;
    }
    pending_.insert_or_assign(request.id, Scheduled{request, std::nullopt, delay});
    return true;
}

void FakeLocalNotifications::Cancel(int id) {
    cancelled_.push_back(id);
    pending_.erase(id);
}

void FakeLocalNotifications::CancelAll() {
    ++cancelAllCount_;
    pending_.clear();
}

}  // namespace Tovak::Notifications
