#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Framework {

// The time texts the system defines. The custom span forms write the parts of the span's length (a
// negative span reads as its magnitude, with no sign), as the system's own formats do.

// "hh\:mm\:ss": the hours part (00-23), minutes and seconds, two digits each ("01:02:03").
std::string FormatHoursMinutesSeconds(Core::TimeSpan span);
// "mm\:ss": the minutes part (00-59) and seconds ("05:09").
std::string FormatMinutesSeconds(Core::TimeSpan span);
// "{0:%d}d:{0:%h}h": the days and the hours part without padding ("2d:5h").
std::string FormatDaysHours(Core::TimeSpan span);
// The standard span text "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the seven-digit
// fraction only when it is not zero ("1.02:03:04.5000000", "-00:00:01").
std::string ToStandardString(Core::TimeSpan span);
// "HH:mm:ss.fff" of a date's clock, as it stands (no zone conversion).
std::string FormatTimeOfDayWithMilliseconds(Core::DateTime time);

}  // namespace Tovak::Framework
