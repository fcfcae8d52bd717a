#pragma once

#include <string>

#include "platform/core/TimeSpan.h"

namespace Tovak::Framework {

// One local notification, shown after the delay from now.
struct LocalNotification {
    // A new random id.
    LocalNotification();
    LocalNotification(Core::TimeSpan delay, std::string title, std::string body);

    Core::TimeSpan Delay;
    std::string Title;
    std::string Body;
    int ID;
};

}  // namespace Tovak::Framework
