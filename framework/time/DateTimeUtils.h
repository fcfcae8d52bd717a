#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Framework {

// The one date text form that the server and the client exchange, and Unix time.
class DateTimeUtils {
public:
    DateTimeUtils() = delete;

    // Four-digit year, month, day, "T", 24-hour clock, exactly three digits of milliseconds and "Z"
    // (2024-05-01T13:45:12.345Z).
    static constexpr std::string_view DateTimeIsoFormat = "yyyy-MM-dd\\THH:mm:ss.fff\\Z";
    static constexpr Core::TimeSpan OneSecond = Core::TimeSpan(Core::TimeSpan::TicksPerSecond);

    // A UTC date; a number outside the dates (or NaN) writes "Invalid timestamp: {0}" to the console as
    // an error and gives the largest date.
    static Core::DateTime ConvertFromUnixTimestamp(double seconds);
    // The whole seconds since 1970-01-01 00:00:00, rounded down; the date is read as UTC whatever its kind.
    static double ConvertToUnixTimestamp(Core::DateTime date);

    // The date of a text in exactly the form above, of unspecified kind (callers read it as UTC); another
    // text throws Core::FormatException, or gives no value from the Try form.
    static Core::DateTime ParseFromIso(std::string_view text);
    static std::optional<Core::DateTime> TryParseFromIso(std::string_view text);

    // The current UTC time of the installed frame loop's clock, in the form.
    static std::string GetIsoTimeStamp();
    // The date in the form, as it stands (no zone conversion).
    static std::string GetIsoFromDateTime(Core::DateTime date);
    static std::string ToIsoString(Core::DateTime date) { return GetIsoFromDateTime(date); }
};

}  // namespace Tovak::Framework
