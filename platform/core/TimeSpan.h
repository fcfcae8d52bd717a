/*
 * Holds a duration in one signed 64-bit tick count, on which construction, comparison and
 * arithmetic all work. Whole ticks are exact; floating point comes in only through the From
 * factories that take a double and the Total methods. The compound operators go through the binary
 * ones and so share their clamping.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Tovak::Core {

// A span of time as a signed count of 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare integer is not silently taken for a tick count.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Conversions from fractional units round to the nearest tick and saturate at the ends of the range.
    static TimeSpan FromMilliseconds(double value);
    // A sixtieth of a second becomes 166,667 ticks.
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    // This is 10,675,199 whole days, so Days fits an int over the full range.
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    // A double holds whole numbers exactly up to 2^53, so spans beyond about 28 years may lose
    // single ticks here.
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    // Components, truncated towards zero as for the whole span.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // Each component carries the sign of the span: minus 90 minutes gives Hours -1 and Minutes
    // -30.
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    // Arithmetic saturates instead of overflowing.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    // Once a sum has clamped, subtracting the same span does not bring the old value back.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Tovak::Core
