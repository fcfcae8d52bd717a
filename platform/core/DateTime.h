#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/TimeSpan.h"

namespace Tovak::Core {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// All the calendar and clock fields of a date at once, for formatters that need several of them.
struct DateTimeParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    // The ticks within the second, 0 to 9,999,999 (seven fractional digits).
    int fractionTicks = 0;
};

// A point in time as 100-nanosecond ticks from 0001-01-01T00:00:00, with a kind.
// Valid ticks run from 0 (0001-01-01) to MaxTicks (9999-12-31T23:59:59.9999999); construction
// outside that range throws std::out_of_range, while arithmetic clamps at its ends.
//
// Text forms:
// - ToIsoString / ParseIso / TryParseIso: exactly "yyyy-MM-ddTHH:mm:ss.fffZ" (24 characters, a capital
//   T and Z, three fractional digits). Written from the date's own fields with no zone conversion;
//   parsing accepts nothing else (no missing milliseconds, no spaces, no offset) and gives a UTC date.
// - ToRoundTripString / ParseRoundTrip / TryParseRoundTrip: "yyyy-MM-ddTHH:mm:ss.fffffff" followed by
//   "Z" for UTC, the local zone's offset ("+02:00") for local dates and nothing for unspecified ones.
//   Parsing keeps the kind: "Z" gives UTC, an offset gives the local time of the current local zone,
//   no suffix gives an unspecified date.
// - ParseLenient / TryParseLenient read this grammar (ASCII only, case-insensitive T and Z):
//       text     = ws* date [ sep time [ zone ] ] ws*
//       date     = yyyy "-" MM "-" dd
//       sep      = "T" | " "
//       time     = HH ":" mm [ ":" ss [ ( "." | "," ) 1*7 digit ] ]
//       zone     = "Z" | ( "+" | "-" ) hh [ [ ":" ] mm ]        (at most 14:00)
//   Fields have exactly the digits shown, within their calendar ranges (hours 00 to 23). With a zone
//   the text is converted to UTC and the result is a UTC date; without one it is local time as
//   written and the result is a local date; a date alone is midnight local time. A text whose UTC
//   instant falls outside the range fails.
// Parse* throw FormatException; TryParse* return no value instead.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks between 0001-01-01 and 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(CheckTicks(ticks)), kind_(kind) {}
    // Calendar constructors validate every field and throw std::out_of_range for a date that does
    // not exist (month 13, February 30, hour 24, year 0 or 10000...).
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    // The same ticks with another kind; nothing is converted.
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    Core::DayOfWeek DayOfWeek() const;
    // 1 for January 1st up to 366.
    int DayOfYear() const;
    DateTimeParts Parts() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // Adding clamps at MinValue and MaxValue instead of overflowing, for spans of any size. The
    // fractional Add* forms round to the nearest tick.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    DateTime Add(TimeSpan span) const { return *this + span; }
    DateTime Subtract(TimeSpan span) const { return *this - span; }
    TimeSpan Subtract(DateTime other) const { return *this - other; }
    DateTime AddTicks(std::int64_t ticks) const { return *this + TimeSpan(ticks); }
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar months and years keep the time of day; a day past the end of the target month becomes
    // its last day (January 31st + 1 month = February 28th or 29th).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Unix time. The kind is not looked at: the date is read as UTC. Results round down.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);            // UTC; throws std::out_of_range
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);  // UTC; throws std::out_of_range
    // Fractional seconds, rounded to the nearest tick; no value for NaN or outside the range.
    static std::optional<DateTime> TryFromUnixTimeSeconds(double seconds);
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    // Conversions through the current local zone (TimeZone::Local()). ToLocalTime reads a UTC or
    // unspecified date as UTC; ToUniversalTime reads a local or unspecified date as local time.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    std::string ToIsoString() const;
    static DateTime ParseIso(std::string_view text);
    static std::optional<DateTime> TryParseIso(std::string_view text);
    std::string ToRoundTripString() const;
    static DateTime ParseRoundTrip(std::string_view text);
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text);
    static DateTime ParseLenient(std::string_view text);
    static std::optional<DateTime> TryParseLenient(std::string_view text);

    // Comparison looks at the ticks only, whatever the kind.
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    static constexpr std::int64_t CheckTicks(std::int64_t ticks) {
        if (ticks < 0 || ticks > MaxTicks) {
            throw std::out_of_range("DateTime ticks out of range: " + std::to_string(ticks));
        }
        return ticks;
    }

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Tovak::Core
