#pragma once

#include "platform/core/DateTime.h"

namespace Tovak::Core {
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Framework {

class DateTimeHelper {
public:
    DateTimeHelper() = delete;

    // The device's UTC time, moved by Config::DiffServerTimeToLocal while Config::UseServerTime is set;
    // from the installed frame loop's clock, or from the given one.
    static Core::DateTime UtcServerTime();
    static Core::DateTime UtcServerTime(const Core::IClock& clock);
};

}  // namespace Tovak::Framework
