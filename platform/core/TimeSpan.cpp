/*
 * Turns fractional units into ticks and does the arithmetic that clamps at both ends of the 64-bit
 * range. The five factories differ only in the tick count they hand to FromUnits.
 */
#include "platform/core/TimeSpan.h"

#include <cmath>

namespace Tovak::Core {

namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    // NaN would fail both range tests below and reach the integer cast, which is undefined for it.
    if (std::isnan(value)) {
        return TimeSpan::Zero();
    }
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (ticks >= 9223372036854775808.0) {
        return TimeSpan::MaxValue();
    }
    if (ticks <= -9223372036854775808.0) {
        return TimeSpan::MinValue();
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
        // A sum overflows only when both operands have the same sign, so one sign tells which end
        // was passed.
        return other.ticks_ > 0 ? MaxValue() : MinValue();
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
        // A difference overflows only when the signs differ: subtracting a negative passes the
        // top.
        return other.ticks_ < 0 ? MaxValue() : MinValue();
    }
    return TimeSpan(result);
}

// INT64_MIN has no positive counterpart, so its negation ends one tick short.
TimeSpan TimeSpan::operator-() const { return ticks_ == INT64_MIN ? MaxValue() : TimeSpan(-ticks_); }

}  // namespace Tovak::Core
