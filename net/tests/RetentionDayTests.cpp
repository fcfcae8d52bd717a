#include <gtest/gtest.h>

#include "net/RetentionDay.h"

namespace Tovak::Net {
namespace {

using Core::DateTime;
using Core::DateTimeKind;
using Framework::AnalyticsHook;

TEST(RetentionDay, CountsCalendarDaysThatBeginAtEightUtc) {
    struct Case {
        DateTime dayOne;
        DateTime now;
        int day;
    };
    const DateTime seven(2026, 3, 10, 7, 0, 0, DateTimeKind::Utc);
    const Case cases[] = {
        {seven, seven, 0},
        {seven, DateTime(2026, 3, 10, 7, 59, 59, DateTimeKind::Utc), 0},
        // Same calendar day in UTC, but past 08:00: already the next shifted date.
        {seven, DateTime(2026, 3, 10, 9, 0, 0, DateTimeKind::Utc), 1},
        {seven, DateTime(2026, 3, 11, 7, 59, 0, DateTimeKind::Utc), 1},
        {seven, DateTime(2026, 3, 17, 8, 0, 0, DateTimeKind::Utc), 8},
        // Across a month and a year end.
        {DateTime(2026, 12, 31, 12, 0, 0, DateTimeKind::Utc),
         DateTime(2027, 1, 1, 8, 0, 0, DateTimeKind::Utc), 1},
        // A day one ahead of the clock (a clock set back) gives a negative day.
        {DateTime(2026, 3, 12, 9, 0, 0, DateTimeKind::Utc), seven, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RetentionDay(c.dayOne, c.now), c.day)
            << c.dayOne.ToIsoString() << " " << c.now.ToIsoString();
    }
}

TEST(RetentionDay, NamesDaysZeroToSevenAndPoolsTheRest) {
    EXPECT_EQ(RetentionHook(0), AnalyticsHook::retention_day0);
    EXPECT_EQ(RetentionHook(7), AnalyticsHook::retention_day7);
    EXPECT_EQ(RetentionHook(8), AnalyticsHook::retention_day);
    EXPECT_EQ(RetentionHook(-1), AnalyticsHook::retention_day);
}

}  // namespace
}  // namespace Tovak::Net
