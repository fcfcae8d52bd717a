#pragma once

#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace Tovak::Api {
class ScheduledHost;
}  // namespace Tovak::Api

namespace Tovak::Application {

// One planned appearance of a host in a show slot.
struct HostScheduleViewModel {
    std::string HostId;
    // UTC; consumers convert to the device's local time before they compare or show it.
    Core::DateTime StartTime{};

    // None when the start time is not exactly "yyyy-MM-ddTHH:mm:ss.fffZ".
    static std::optional<HostScheduleViewModel> FromScheduledHost(const Api::ScheduledHost& scheduled);
};

}  // namespace Tovak::Application
