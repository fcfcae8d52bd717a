#pragma once

#include <compare>
#include <cstdint>

#include "platform/core/TimeSpan.h"

namespace Tovak::Core {

enum class DateTimeKind { Unspecified, Utc, Local };

// A point in time as 100-nanosecond ticks from 0001-01-01T00:00:00, with a kind.
// Valid ticks run from 0 (0001-01-01) to MaxTicks (9999-12-31T23:59:59.9999999).
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {}

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    // Adding a span clamps at the ends of the valid range instead of overflowing.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    // Comparison looks at the ticks only, whatever the kind.
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Tovak::Core
