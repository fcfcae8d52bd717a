/*
 * Splits a tick count into days, hours, minutes, seconds and a remainder in PartsOf, and prints a
 * different choice of them in each span format. Parts that a format leaves out are dropped, not
 * carried into a smaller one, so 25 hours read "01:00:00" in the hours form. The time of day takes
 * its parts straight from the date instead.
 */
#include "framework/formatting/TimeFormat.h"

#include <cstdint>

#include <fmt/format.h>

namespace Tovak::Framework {

namespace {

// The parts of a span's length; unsigned, so that the smallest span has a magnitude too.
struct SpanParts {
    bool negative = false;
    std::uint64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int fractionTicks = 0;
};

SpanParts PartsOf(Core::TimeSpan span) {
    const std::int64_t ticks = span.Ticks();
    // Negates in unsigned arithmetic, because negating the smallest signed value would overflow.
    // For -5 the inverted bits are 4, and adding 1 gives 5.
    const std::uint64_t magnitude =
        ticks < 0 ? ~static_cast<std::uint64_t>(ticks) + 1 : static_cast<std::uint64_t>(ticks);
    const auto perSecond = static_cast<std::uint64_t>(Core::TimeSpan::TicksPerSecond);
    const std::uint64_t totalSeconds = magnitude / perSecond;
    SpanParts parts;
    parts.negative = ticks < 0;
    parts.fractionTicks = static_cast<int>(magnitude % perSecond);
    // Each remainder drops what the larger parts hold: 93784 seconds give 4 seconds, 3 minutes, 2
    // hours and 1 day.
    parts.seconds = static_cast<int>(totalSeconds % 60);
    parts.minutes = static_cast<int>(totalSeconds / 60 % 60);
    parts.hours = static_cast<int>(totalSeconds / 3600 % 24);
    parts.days = totalSeconds / 86400;
    return parts;
}

}  // namespace

std::string FormatHoursMinutesSeconds(Core::TimeSpan span) {
    const SpanParts parts = PartsOf(span);
    return fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
}

std::string FormatMinutesSeconds(Core::TimeSpan span) {
    const SpanParts parts = PartsOf(span);
    return fmt::format("{:02}:{:02}", parts.minutes, parts.seconds);
}

std::string FormatDaysHours(Core::TimeSpan span) {
    const SpanParts parts = PartsOf(span);
    return fmt::format("{}d:{}h", parts.days, parts.hours);
}

std::string ToStandardString(Core::TimeSpan span) {
    const SpanParts parts = PartsOf(span);
    std::string text = parts.negative ? "-" : "";
    if (parts.days > 0) {
        text += fmt::format("{}.", parts.days);
    }
    text += fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
    if (parts.fractionTicks > 0) {
        // The leading zeros keep the place value: 5000 ticks must read ".0005000", not ".5000".
        text += fmt::format(".{:07}", parts.fractionTicks);
    }
    return text;
}

std::string FormatTimeOfDayWithMilliseconds(Core::DateTime time) {
    const Core::DateTimeParts parts = time.Parts();
    return fmt::format("{:02}:{:02}:{:02}.{:03}", parts.hour, parts.minute, parts.second, parts.millisecond);
}

}  // namespace Tovak::Framework
