#pragma once

#include "framework/contracts/LocalNotification.h"

namespace Tovak::Framework {

// Notifications the device shows later by itself.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;
    virtual void ScheduleLocalNotification(const LocalNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelNotification(int id) = 0;
};

}  // namespace Tovak::Framework
