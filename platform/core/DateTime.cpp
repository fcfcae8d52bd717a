/*
 * Converts calendar fields to 100-nanosecond ticks and back, and does date arithmetic and Unix
 * time on those ticks. Calendar does the year, month and day work in days from 1970, so the code
 * shifts by UnixEpochDays on the way in and out. The field constructors check their input in
 * TicksFromFields and throw, while arithmetic clamps to the first or last tick. The clock fields
 * come from plain division and remainder, which works because ticks are never negative and tick 0
 * is a midnight.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Calendar.h"

namespace Tovak::Core {

namespace {

// Day numbers here count from 0001-01-01; Calendar counts from 1970-01-01.
constexpr std::int64_t UnixEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
// The whole seconds that fit the tick range: -62,135,596,800 for 0001-01-01 up to 253,402,300,799
// for the last second of 9999.
constexpr std::int64_t MinUnixSeconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr std::int64_t MaxUnixSeconds =
    (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;

void Require(bool condition, const char* what, int value) {
    if (!condition) {
        throw std::out_of_range(std::string("DateTime ") + what + " out of range: " + std::to_string(value));
    }
}

// The checks run in order because the day's limit depends on a valid year and month. 1970-01-02
// gives day 1 from Calendar, plus 719,162 days to 1970, so day 719,163 from 0001-01-01.
std::int64_t TicksFromFields(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    Require(year >= 1 && year <= 9999, "year", year);
    Require(month >= 1 && month <= 12, "month", month);
    Require(day >= 1 && day <= Calendar::DaysInMonth(year, month), "day", day);
    Require(hour >= 0 && hour <= 23, "hour", hour);
    Require(minute >= 0 && minute <= 59, "minute", minute);
    Require(second >= 0 && second <= 59, "second", second);
    Require(millisecond >= 0 && millisecond <= 999, "millisecond", millisecond);
    const std::int64_t days = Calendar::DaysFromCivil(year, month, day) + UnixEpochDays;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// The division drops the time of day before the day number is moved to Calendar's origin.
CivilDate CivilOf(std::int64_t ticks) {
    return Calendar::CivilFromDays(ticks / TimeSpan::TicksPerDay - UnixEpochDays);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(TicksFromFields(year, month, day, 0, 0, 0, 0), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksFromFields(year, month, day, hour, minute, second, 0), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(TicksFromFields(year, month, day, hour, minute, second, millisecond), kind) {}

bool DateTime::IsLeapYear(int year) {
    Require(year >= 1 && year <= 9999, "year", year);
    return Calendar::IsLeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    Require(year >= 1 && year <= 9999, "year", year);
    Require(month >= 1 && month <= 12, "month", month);
    return Calendar::DaysInMonth(year, month);
}

int DateTime::Year() const {
    return static_cast<int>(CivilOf(ticks_).year);
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// The cast relies on Calendar numbering weekdays as the enum does, with Sunday as 0.
Core::DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<Core::DayOfWeek>(
        Calendar::WeekdayFromDays(ticks_ / TimeSpan::TicksPerDay - UnixEpochDays));
}

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks_ / TimeSpan::TicksPerDay - UnixEpochDays;
    // Adds 1 because January 1st is day 1, not 0: February 1st lies 31 days after it and gives 32.
    return static_cast<int>(days - Calendar::DaysFromCivil(CivilOf(ticks_).year, 1, 1) + 1);
}

DateTimeParts DateTime::Parts() const {
    const CivilDate date = CivilOf(ticks_);
    DateTimeParts parts;
    parts.year = static_cast<int>(date.year);
    parts.month = date.month;
    parts.day = date.day;
    parts.hour = Hour();
    parts.minute = Minute();
    parts.second = Second();
    parts.millisecond = Millisecond();
    // Holds the whole fraction of the second, milliseconds included: .1234567 gives millisecond
    // 123 and fractionTicks 1,234,567. Adding both would count the milliseconds twice.
    parts.fractionTicks = static_cast<int>(ticks_ % TimeSpan::TicksPerSecond);
    return parts;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::operator+(TimeSpan span) const {
    const std::int64_t delta = span.Ticks();
    // Compares the span with the room left instead of adding first, since the sum could overflow
    // 64 bits.
    if (delta > 0 && delta > MaxTicks - ticks_) {
        return DateTime(MaxTicks, kind_);
    }
    if (delta < 0 && delta < -ticks_) {
        return DateTime(0, kind_);
    }
    return DateTime(ticks_ + delta, kind_);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // The smallest 64-bit value has no positive counterpart, so it cannot be negated below.
    // Subtracting it moves forward past the end, hence MaxTicks.
    if (span.Ticks() == INT64_MIN) {
        return DateTime(MaxTicks, kind_);
    }
    return *this + TimeSpan(-span.Ticks());
}

DateTime DateTime::AddMilliseconds(double value) const {
    return *this + TimeSpan::FromMilliseconds(value);
}
DateTime DateTime::AddSeconds(double value) const {
    return *this + TimeSpan::FromSeconds(value);
}
DateTime DateTime::AddMinutes(double value) const {
    return *this + TimeSpan::FromMinutes(value);
}
DateTime DateTime::AddHours(double value) const {
    return *this + TimeSpan::FromHours(value);
}
DateTime DateTime::AddDays(double value) const {
    return *this + TimeSpan::FromDays(value);
}

DateTime DateTime::AddMonths(int months) const {
    const CivilDate date = CivilOf(ticks_);
    // Counts months from year 0 with January as 0, so year changes need no special case. 2024-03
    // less 3 months is 24,290 - 3 = 24,287, which splits into year 2023 and remainder 11,
    // December.
    const std::int64_t monthIndex = date.year * 12 + (date.month - 1) + months;
    // Rounds down, so a negative month index gives a negative year and is clamped just below.
    const std::int64_t year = Calendar::FloorDiv(monthIndex, 12);
    // Outside the range the result is the very first or last tick; the time of day is not kept
    // there.
    if (year < 1) {
        return DateTime(0, kind_);
    }
    if (year > 9999) {
        return DateTime(MaxTicks, kind_);
    }
    const int month = static_cast<int>(monthIndex - year * 12) + 1;
    // 2024-01-31 plus 1 month keeps the smaller of 31 and 29, so February 29th.
    const int day = std::min(date.day, Calendar::DaysInMonth(year, month));
    const std::int64_t days = Calendar::DaysFromCivil(year, month, day) + UnixEpochDays;
    return DateTime(days * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // Twelve times an int may not fit an int, but that many months lie past either end anyway.
    const std::int64_t months = static_cast<std::int64_t>(years) * 12;
    if (months > INT32_MAX) {
        return DateTime(MaxTicks, kind_);
    }
    if (months < INT32_MIN) {
        return DateTime(0, kind_);
    }
    // A leap day can move here: 2024-02-29 plus 1 year becomes 12 months and lands on 2025-02-28.
    return AddMonths(static_cast<int>(months));
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // Checked before the multiplication below, which could overflow for large input.
    if (seconds < MinUnixSeconds || seconds > MaxUnixSeconds) {
        throw std::out_of_range("Unix time out of range: " + std::to_string(seconds) + " s");
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    // The extra 999 admits the milliseconds within the last second of 9999.
    if (milliseconds < MinUnixSeconds * 1000 || milliseconds > MaxUnixSeconds * 1000 + 999) {
        throw std::out_of_range("Unix time out of range: " + std::to_string(milliseconds) + " ms");
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::TryFromUnixTimeSeconds(double seconds) {
    // Written as a negated "in range" test so that NaN, which fails every comparison, is refused
    // too. It also keeps the later casts to integers within range.
    if (!(seconds >= static_cast<double>(MinUnixSeconds) &&
          seconds < static_cast<double>(MaxUnixSeconds + 1))) {
        return std::nullopt;
    }
    // Whole seconds and the fraction apart, so that large values keep tick precision.
    const double whole = std::trunc(seconds);
    // The fraction has the sign of the input: -1.5 splits into -1 and -5,000,000 ticks, one and a
    // half seconds before 1970. If rounding gives a full 10,000,000 ticks, the sum below carries
    // it into the next second.
    const auto fraction = static_cast<std::int64_t>(std::round((seconds - whole) * TimeSpan::TicksPerSecond));
    const std::int64_t ticks =
        UnixEpochTicks + static_cast<std::int64_t>(whole) * TimeSpan::TicksPerSecond + fraction;
    // Checked again after rounding, because the constructor would throw where this method must
    // return no value.
    if (ticks < 0 || ticks > MaxTicks) {
        return std::nullopt;
    }
    return DateTime(ticks, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // Rounds down, not toward zero: half a second before 1970 is -1, where plain division would
    // give 0.
    return Calendar::FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return Calendar::FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

}  // namespace Tovak::Core
