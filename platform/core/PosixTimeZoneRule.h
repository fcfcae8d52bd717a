#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/IZoneRules.h"

namespace Tovak::Core {

// A POSIX TZ rule ("CET-1CEST,M3.5.0,M10.5.0/3", "<+0330>-3:30", "EST5EDT"): a standard offset and
// optionally a daylight one with the yearly dates it starts and ends. Offsets count east of UTC
// here, the opposite of the text's sign. A daylight zone without dates follows the US rules
// (second Sunday of March to first Sunday of November). Also the tail of tz database files.
class PosixTimeZoneRule final : public IZoneRules {
public:
    // No value when the text is not a rule.
    static std::optional<PosixTimeZoneRule> Parse(std::string_view text);

    ZoneOffset OffsetAt(std::int64_t unixSeconds) const override;
    ZoneOffset StandardOffset() const override { return standard_; }
    std::optional<ZoneOffset> DaylightOffset() const override { return daylight_; }

private:
    // A yearly date: "Jn" (day 1 to 365, February 29th never counted), "n" (day 0 to 365 counting it)
    // or "Mm.w.d" (weekday d of week w of month m, week 5 meaning the last), with a time of day.
    struct YearlyDate {
        enum class Form { JulianNoLeap, ZeroBasedDay, MonthWeekDay };
        Form form = Form::MonthWeekDay;
        int day = 0;
        int month = 0;
        int week = 0;
        int weekday = 0;
        std::int64_t seconds = 2 * 3600;  // local time of day, may be negative or past 24 hours
    };

    class Reader;
    // The UTC instant of the date in a year, given the offset in force just before it.
    static std::int64_t TransitionAt(std::int64_t year, const YearlyDate& date, std::int64_t offsetBefore);

    ZoneOffset standard_;
    std::optional<ZoneOffset> daylight_;
    YearlyDate start_;
    YearlyDate end_;
};

}  // namespace Tovak::Core
