/*
 * Counts calendar days since day one and picks the analytics hook for that count.
 */
#include "net/RetentionDay.h"

#include <array>

namespace Tovak::Net {

int RetentionDay(Core::DateTime dayOneUtc, Core::DateTime nowUtc) {
    // Date() drops the time after the shift: 07:00 and 09:00 UTC on one date become 23:00 the day
    // before and 01:00, so they are one day apart.
    const Core::DateTime dayOne = dayOneUtc.AddHours(-8).Date();
    const Core::DateTime now = nowUtc.AddHours(-8).Date();
    return (now - dayOne).Days();
}

Framework::AnalyticsHook RetentionHook(int day) {
    using Framework::AnalyticsHook;
    static constexpr std::array<AnalyticsHook, 8> kDays = {
        AnalyticsHook::retention_day0, AnalyticsHook::retention_day1, AnalyticsHook::retention_day2,
        AnalyticsHook::retention_day3, AnalyticsHook::retention_day4, AnalyticsHook::retention_day5,
        AnalyticsHook::retention_day6, AnalyticsHook::retention_day7};
    // The test for negative days comes before the cast, which would turn -1 into a huge index.
    return day >= 0 && day < static_cast<int>(kDays.size()) ? kDays[static_cast<std::size_t>(day)]
                                                            : AnalyticsHook::retention_day;
}

}  // namespace Tovak::Net
