/*
 * Checks the date type, which counts ticks of 100 nanoseconds from the start of year 1 and carries
 * a kind: Utc, Local or Unspecified. The tests go from components and arithmetic to Unix time and
 * then to three text forms: strict ISO, round trip and lenient. Most are tables whose rows run
 * through one loop, with SCOPED_TRACE naming the failing row. Arithmetic clamps at the ends of the
 * range, while construction and parsing refuse values outside it. Tests that depend on the local
 * zone install a fixed one for their scope.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/FormatException.h"
#include "platform/core/TimeZone.h"

namespace Tovak::Core {
namespace {

constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;

// Shorthand for a date of kind Utc. Where the kind matters, the tests check Kind() as well as the
// ticks.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

TEST(DateTimeTests, ComponentsAcrossTheWholeRange) {
    struct Row {
        std::int64_t dayTicks;  // ticks at midnight of the day
        int year, month, day;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // Ticks are whole days times 864,000,000,000: 1970-01-01 is day 719,162, which gives
    // 621,355,968,000,000,000. The rows sit around leap days: 1900-03-01 is day 31 + 28 + 1 = 60
    // because 1900 has no leap day, and in 2024 day 60 is still February 29.
    const std::vector<Row> rows = {
        {0, 1, 1, 1, DayOfWeek::Monday, 1},
        {3'155'378'112'000'000'000, 9999, 12, 31, DayOfWeek::Friday, 365},
        {638'447'616'000'000'000, 2024, 2, 29, DayOfWeek::Thursday, 60},
        {621'355'968'000'000'000, 1970, 1, 1, DayOfWeek::Thursday, 1},
        {631'138'176'000'000'000, 2000, 12, 31, DayOfWeek::Sunday, 366},
        {599'317'056'000'000'000, 1900, 3, 1, DayOfWeek::Thursday, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        const DateTime midnight(row.year, row.month, row.day);
        EXPECT_EQ(midnight.Ticks(), row.dayTicks);
        // The last millisecond of the day must give the same date as midnight; rounding up
        // anywhere would move it to the next day.
        const DateTime late(row.year, row.month, row.day, 23, 59, 59, 999);
        for (const DateTime& date : {midnight, late}) {
            EXPECT_EQ(date.Year(), row.year);
            EXPECT_EQ(date.Month(), row.month);
            EXPECT_EQ(date.Day(), row.day);
            EXPECT_EQ(date.DayOfWeek(), row.dayOfWeek);
            EXPECT_EQ(date.DayOfYear(), row.dayOfYear);
            EXPECT_EQ(date.Date(), midnight);
        }
        EXPECT_EQ(late.Hour(), 23);
        EXPECT_EQ(late.Minute(), 59);
        EXPECT_EQ(late.Second(), 59);
        EXPECT_EQ(late.Millisecond(), 999);
        EXPECT_EQ(late.TimeOfDay(), TimeSpan(TicksPerDay - TimeSpan::TicksPerMillisecond));
    }

    const DateTimeParts max = DateTime::MaxValue().Parts();
    EXPECT_EQ(max.year, 9999);
    EXPECT_EQ(max.millisecond, 999);
    // fractionTicks holds the whole part below a second, the milliseconds included: 999 of them
    // are 9,990,000 ticks, and 9,999 more make 9,999,999.
    EXPECT_EQ(max.fractionTicks, 9'999'999);
    // This constructor goes no finer than a millisecond, so its latest date lies 9,999 ticks
    // before the maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9'999, DateTime::MaxTicks);
}

TEST(DateTimeTests, ConstructionRefusesDatesThatDoNotExist) {
    struct Row {
        int year, month, day, hour, minute, second, millisecond;
    };
    // Each row breaks one limit. 1900 is divisible by 100 but not by 400, so it has no February
    // 29, and neither hour 24 nor second 60 is accepted.
    const std::vector<Row> rows = {
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},
        {1900, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 0, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0, 0},
        {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000},
        {2024, 1, 1, -1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.year << "-" << r.month << "-" << r.day << " " << r.hour << ":"
                                        << r.minute << ":" << r.second << "." << r.millisecond);
        EXPECT_THROW(DateTime(r.year, r.month, r.day, r.hour, r.minute, r.second, r.millisecond),
                     std::out_of_range);
    }
    // The valid ticks run from 0 to MaxTicks, both included; these are the nearest values outside.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
}

TEST(DateTimeTests, ArithmeticClampsAtTheEndsWithoutOverflow) {
    const DateTime min = DateTime::MinValue();
    const DateTime max = DateTime::MaxValue();
    const DateTime mid = Utc(2024, 5, 1, 13, 45, 12, 345);
    struct Row {
        const char* name;
        DateTime result;
        DateTime expected;
    };
    // A result outside the range stops at the nearer end instead of wrapping or throwing. The rows
    // inside it can be followed by hand: 13.75 hours are 13:45, so 13:45:12.345 goes back to
    // 00:00:12.345; 12.345 s + 0.655 s is 13 s; and 615 minutes are 10:15, which takes 13:45 to
    // midnight of the next day.
    const std::vector<Row> rows = {
        {"max plus a tick", max + TimeSpan(1), max},
        {"min minus a tick", min - TimeSpan(1), min},
        {"min plus the largest span", min + TimeSpan::MaxValue(), max},
        {"max plus the smallest span", max + TimeSpan::MinValue(), min},
        {"max minus the smallest span", max - TimeSpan::MinValue(), max},
        {"min minus the largest span", min - TimeSpan::MaxValue(), min},
        {"a date minus a huge negative span", mid - (min - max), max},
        {"days beyond any range", mid.AddDays(1e300), max},
        {"negative days beyond any range", mid.AddDays(-1e300), min},
        {"hours", mid.AddHours(-13.75), Utc(2024, 5, 1, 0, 0, 12, 345)},
        {"fractional seconds", mid.AddSeconds(0.655), Utc(2024, 5, 1, 13, 45, 13)},
        {"milliseconds", mid.AddMilliseconds(-345), Utc(2024, 5, 1, 13, 45, 12)},
        {"minutes into the next day", mid.AddMinutes(10 * 60 + 15), Utc(2024, 5, 2, 0, 0, 12, 345)},
        {"ticks", mid.AddTicks(-mid.Ticks()), min},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Ticks are compared because the rows leave the kind aside; the checks at the end of the
        // test cover it.
        EXPECT_EQ(row.result.Ticks(), row.expected.Ticks());
    }

    // The span between the ends, either way round, and what the minimum date minus now gives.
    EXPECT_EQ((max - min).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ((min - max).Ticks(), -DateTime::MaxTicks);
    // The date is 739,006 whole days after the minimum, so the span is a little below -739,006
    // days, and adding it back must land exactly on the minimum.
    const TimeSpan sinceNow = min - mid;
    EXPECT_LT(sinceNow.TotalDays(), -739'000);
    EXPECT_EQ(mid + sinceNow, min);
    // The kind comes from the date that is added to, even when the result is clamped.
    EXPECT_EQ((min + TimeSpan::MaxValue()).Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(mid.AddDays(1e300).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTests, CalendarMonthsAndYears) {
    struct Row {
        DateTime start;
        int months;
        DateTime expected;
    };
    // A day that the target month lacks becomes its last day: January 31 plus a month is February
    // 29 in 2024 and February 28 in 2023. Thirteen months back from January 2024 is December 2022,
    // so the year must borrow correctly for negative counts. Leaving the range clamps, also for
    // INT_MAX and INT_MIN, where a month sum kept in an int could overflow.
    const std::vector<Row> rows = {
        {Utc(2024, 1, 31, 10, 30), 1, Utc(2024, 2, 29, 10, 30)},
        {Utc(2023, 1, 31), 1, Utc(2023, 2, 28)},
        {Utc(2024, 3, 31), -1, Utc(2024, 2, 29)},
        {Utc(2024, 12, 15), 1, Utc(2025, 1, 15)},
        {Utc(2024, 1, 15), -13, Utc(2022, 12, 15)},
        {Utc(9999, 12, 1), 1, DateTime::MaxValue()},
        {Utc(1, 1, 31), -1, DateTime::MinValue()},
        {Utc(2024, 5, 1), INT_MAX, DateTime::MaxValue()},
        {Utc(2024, 5, 1), INT_MIN, DateTime::MinValue()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.months);
        EXPECT_EQ(row.start.AddMonths(row.months), row.expected);
    }
    EXPECT_EQ(Utc(2024, 2, 29).AddYears(1), Utc(2025, 2, 28));
    // Four years back is a leap year again, so the 29th stays.
    EXPECT_EQ(Utc(2024, 2, 29).AddYears(-4), Utc(2020, 2, 29));
    // Twelve times this count does not fit in an int, so years cannot simply be turned into int
    // months.
    EXPECT_EQ(Utc(2024, 2, 29).AddYears(INT_MAX), DateTime::MaxValue());
    EXPECT_EQ(Utc(2024, 2, 29).AddYears(INT_MIN), DateTime::MinValue());
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    // 2100 is divisible by 100 but not by 400.
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
}

TEST(DateTimeTests, UnixTimeBothWaysRoundsDown) {
    struct Row {
        DateTime date;
        std::int64_t seconds;
        std::int64_t milliseconds;
    };
    // Rounding goes towards the past, not towards zero: half a second before the epoch is -500
    // milliseconds but second -1, where integer division would give 0.
    const std::vector<Row> rows = {
        {DateTime::UnixEpoch(), 0, 0},
        {Utc(1970, 1, 1, 0, 0, 1, 999), 1, 1999},
        {Utc(1969, 12, 31, 23, 59, 59, 500), -1, -500},
        {Utc(2024, 5, 1, 13, 45, 12, 345), 1'714'571'112, 1'714'571'112'345},
        {DateTime::MinValue(), -62'135'596'800, -62'135'596'800'000},
        {DateTime::MaxValue(), 253'402'300'799, 253'402'300'799'999},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(row.date.ToUnixTimeSeconds(), row.seconds);
        EXPECT_EQ(row.date.ToUnixTimeMilliseconds(), row.milliseconds);
        // The kind is not looked at.
        EXPECT_EQ(row.date.WithKind(DateTimeKind::Local).ToUnixTimeSeconds(), row.seconds);
        // Back again: the start of the second or millisecond that holds the date.
        const DateTime fromSeconds = DateTime::FromUnixTimeSeconds(row.seconds);
        EXPECT_EQ(fromSeconds.Kind(), DateTimeKind::Utc);
        EXPECT_LE(fromSeconds, row.date);
        EXPECT_GT(fromSeconds.Ticks() + TimeSpan::TicksPerSecond, row.date.Ticks());
        const DateTime fromMilliseconds = DateTime::FromUnixTimeMilliseconds(row.milliseconds);
        EXPECT_LE(fromMilliseconds, row.date);
        EXPECT_GT(fromMilliseconds.Ticks() + TimeSpan::TicksPerMillisecond, row.date.Ticks());
    }

    // One second past each end of the range. Unlike arithmetic, conversion from Unix time throws
    // here.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253'402'300'800), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62'135'596'801), std::out_of_range);
    // Converting this count to ticks multiplies it by 10,000, which overflows 64 bits unless the
    // range is checked first.
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(INT64_MIN), std::out_of_range);

    // A double of this size has steps of about 0.24 microseconds and cannot hold .345 exactly, so
    // the result must be rounded to give the whole millisecond.
    EXPECT_EQ(DateTime::TryFromUnixTimeSeconds(1'714'571'112.345), Utc(2024, 5, 1, 13, 45, 12, 345));
    EXPECT_EQ(DateTime::TryFromUnixTimeSeconds(-0.5), Utc(1969, 12, 31, 23, 59, 59, 500));
    EXPECT_EQ(DateTime::TryFromUnixTimeSeconds(1e20), std::nullopt);
    EXPECT_EQ(DateTime::TryFromUnixTimeSeconds(-1e20), std::nullopt);
    // NaN compares false with both bounds, so a test for "too small or too large" alone would let
    // it through.
    EXPECT_EQ(DateTime::TryFromUnixTimeSeconds(std::nan("")), std::nullopt);
    EXPECT_EQ(DateTime::TryFromUnixTimeSeconds(std::numeric_limits<double>::infinity()), std::nullopt);
    // The last whole second of the range is accepted; it lies 9,999,999 ticks before the maximum.
    EXPECT_EQ(DateTime::TryFromUnixTimeSeconds(253'402'300'799.0), DateTime(DateTime::MaxTicks - 9'999'999));
}

TEST(DateTimeTests, IsoFormatIsExactAndConvertsNothing) {
    // A local zone far from UTC shows that no conversion happens on the way out or in.
    ScopedLocalTimeZone zone(TimeZone::FixedOffset(TimeSpan::FromHours(5)));
    struct Row {
        DateTime date;
        const char* text;
    };
    // The text ends in Z whatever the kind, and the clock time is written as it stands. The 9,999
    // extra ticks are cut off, not rounded up to .346.
    const std::vector<Row> rows = {
        {DateTime::MinValue(), "0001-01-01T00:00:00.000Z"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.999Z"},
        {DateTime(2024, 5, 1, 13, 45, 12, 345, DateTimeKind::Local), "2024-05-01T13:45:12.345Z"},
        {DateTime(2024, 5, 1, 13, 45, 12, 345, DateTimeKind::Unspecified).AddTicks(9'999),
         "2024-05-01T13:45:12.345Z"},
        {Utc(2024, 1, 31, 18, 5), "2024-01-31T18:05:00.000Z"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.date.ToIsoString(), row.text);
        const DateTime parsed = DateTime::ParseIso(row.text);
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
        // The text holds three decimals, so what comes back is the date cut to its millisecond,
        // and its kind is Utc even for the Local and Unspecified rows.
        EXPECT_EQ(parsed.Ticks(), row.date.Ticks() - row.date.Ticks() % TimeSpan::TicksPerMillisecond);
    }
}

TEST(DateTimeTests, StrictIsoParseRefusesEveryOtherShape) {
    // Only the 24-character form with three decimals and a capital Z passes. Digits must be
    // digits, so "+024" is no year, though a general number parser might take it. The last text is
    // given its length of 25 so that the trailing zero byte is part of it.
    const std::vector<std::string> texts = {
        "2024-05-01T13:45:12Z",
        "2024-05-01T13:45:12.34Z",
        "2024-05-01T13:45:12.3456Z",
        "2024-05-01 13:45:12.345Z",
        "2024-05-01T13:45:12.345",
        "2024-05-01T13:45:12.345+00:00",
        " 2024-05-01T13:45:12.345Z",
        "2024-05-01T13:45:12.345Z ",
        "2024-05-01t13:45:12.345z",
        "2024-02-30T13:45:12.345Z",
        "2024-05-01T24:00:00.000Z",
        "2024-05-01T13:60:00.000Z",
        "0000-01-01T00:00:00.000Z",
        "2024-5-01T13:45:12.345Z",
        "",
        "2024-05-01",
        "+024-05-01T13:45:12.345Z",
        std::string("2024-05-01T13:45:12.345Z\0", 25),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // The two forms must agree: where TryParseIso gives nullopt, ParseIso throws.
        EXPECT_EQ(DateTime::TryParseIso(text), std::nullopt);
        EXPECT_THROW(DateTime::ParseIso(text), FormatException);
    }
    try {
        DateTime::ParseIso("2024-05-01T13:45:12Z");
        FAIL() << "no exception";
    } catch (const FormatException& error) {
        // The message quotes the refused text.
        EXPECT_NE(std::string(error.what()).find("'2024-05-01T13:45:12Z'"), std::string::npos)
            << error.what();
    }
}

TEST(DateTimeTests, RoundTripFormKeepsSevenDigitsAndTheKind) {
    // -210 minutes is the offset -03:30 expected in the Local row. It also explains the converted
    // text below: 13:45:12 at +02:00 is 11:45:12 UTC, which is 08:15:12 here.
    ScopedLocalTimeZone zone(TimeZone::FixedOffset(TimeSpan::FromMinutes(-210)));
    // The fraction 1,234,567 has seven different digits, so a lost or swapped one shows.
    const std::int64_t ticks = Utc(2024, 5, 1, 13, 45, 12).Ticks() + 1'234'567;
    struct Row {
        DateTime date;
        const char* text;
    };
    const std::vector<Row> rows = {
        {DateTime(ticks, DateTimeKind::Utc), "2024-05-01T13:45:12.1234567Z"},
        {DateTime(ticks, DateTimeKind::Unspecified), "2024-05-01T13:45:12.1234567"},
        {DateTime(ticks, DateTimeKind::Local), "2024-05-01T13:45:12.1234567-03:30"},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Utc), "9999-12-31T23:59:59.9999999Z"},
        {DateTime(0, DateTimeKind::Unspecified), "0001-01-01T00:00:00.0000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.date.ToRoundTripString(), row.text);
        const DateTime parsed = DateTime::ParseRoundTrip(row.text);
        EXPECT_EQ(parsed.Ticks(), row.date.Ticks());
        // The suffix carries the kind: Z is Utc, an offset is Local, and no suffix is Unspecified.
        EXPECT_EQ(parsed.Kind(), row.date.Kind());
    }
    // Another offset is converted to the local zone.
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-05-01T13:45:12.0000000+02:00"),
              DateTime(2024, 5, 1, 8, 15, 12, DateTimeKind::Local));
    // The fraction must have exactly seven digits and the offset its colon, with nothing after it.
    // The last text is well formed, but its instant lies an hour before the minimum date.
    for (const char* bad :
         {"2024-05-01T13:45:12.123456Z", "2024-05-01T13:45:12.12345678Z", "2024-05-01T13:45:12.1234567+0200",
          "2024-05-01T13:45:12.1234567Zx", "0001-01-01T00:00:00.0000000+01:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DateTime::TryParseRoundTrip(bad), std::nullopt);
        EXPECT_THROW(DateTime::ParseRoundTrip(bad), FormatException);
    }
}

TEST(DateTimeTests, LenientParseFollowsItsGrammar) {
    struct Row {
        const char* text;
        DateTime expected;  // the kind is checked too
    };
    const std::int64_t base = Utc(2024, 5, 1, 13, 45, 12).Ticks();
    // An offset is subtracted to reach UTC and can change the day: 00:30 at +01:00 on May 1 is
    // 23:30 on April 30. A fraction counts from its left, so ".1" is 1,000,000 ticks, not 1. Text
    // without Z or offset gives Local, and a bare date means its midnight. The last row lands
    // exactly on the minimum date and is still accepted.
    const std::vector<Row> rows = {
        {"2024-05-01T13:45:12.345Z", Utc(2024, 5, 1, 13, 45, 12, 345)},
        {"2024-05-01T13:45:12Z", Utc(2024, 5, 1, 13, 45, 12)},
        {"2024-05-01t13:45:12,5z", Utc(2024, 5, 1, 13, 45, 12, 500)},
        {"2024-05-01T15:45:12.345+02:00", Utc(2024, 5, 1, 13, 45, 12, 345)},
        {"2024-05-01T08:15:12-0530", Utc(2024, 5, 1, 13, 45, 12)},
        {"2024-05-01T15:45+02", Utc(2024, 5, 1, 13, 45)},
        {"2024-05-01T00:30:00+01:00", Utc(2024, 4, 30, 23, 30)},
        {"2024-05-01T13:45:12.1234567Z", DateTime(base + 1'234'567, DateTimeKind::Utc)},
        {"2024-05-01T13:45:12.1Z", DateTime(base + 1'000'000, DateTimeKind::Utc)},
        {"2024-05-01 13:45:12.1234567", DateTime(base + 1'234'567, DateTimeKind::Local)},
        {"2024-05-01T13:45", DateTime(2024, 5, 1, 13, 45, 0, DateTimeKind::Local)},
        {"2024-05-01", DateTime(2024, 5, 1, DateTimeKind::Local)},
        {"  2024-05-01T13:45:12Z \t", Utc(2024, 5, 1, 13, 45, 12)},
        {"2024-05-01 ", DateTime(2024, 5, 1, DateTimeKind::Local)},
        {"9999-12-31T23:59:59.9999999Z", DateTime::MaxValue().WithKind(DateTimeKind::Utc)},
        {"0001-01-01T01:00:00+01:00", DateTime::MinValue().WithKind(DateTimeKind::Utc)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<DateTime> parsed = DateTime::TryParseLenient(row.text);
        // ASSERT stops the test here, because reading an empty optional below would be undefined
        // behaviour.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Ticks(), row.expected.Ticks());
        EXPECT_EQ(parsed->Kind(), row.expected.Kind());
    }

    // Even the lenient form has limits: minutes must follow the hour, Z needs a time before it,
    // and the minutes of an offset stay below 60. Blanks may surround the text but not stand
    // before the Z. Two rows are well formed, yet their offsets push the instant out of the range,
    // one at each end.
    const std::vector<const char*> bad = {
        "2024-05-01T13:45:12.12345678Z",
        "2024-05-01T13",
        "2024-05-01T13:45:12+15:00",
        "2024/05/01",
        "2024-05-01T25:00",
        "2024-05-01T13:45:12.Z",
        "2024-05-01Z",
        "2024-05-01T13:45:12+02:",
        "2024-05-01T13:45:12+0260",
        "0001-01-01T00:30:00+01:00",
        "9999-12-31T23:30:00-01:00",
        "x",
        "",
        "2024-05-01T13:45:12 Z",
        "2024-02-30",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DateTime::TryParseLenient(text), std::nullopt);
        EXPECT_THROW(DateTime::ParseLenient(text), FormatException);
    }
}

TEST(DateTimeTests, ZonelessTextIsLocalTime) {
    // A fixed zone of +02:00 makes the result the same on every machine: 15:45:12.345 local is
    // 13:45:12.345 UTC.
    ScopedLocalTimeZone zone(TimeZone::FixedOffset(TimeSpan::FromHours(2)));
    const DateTime local = DateTime::ParseLenient("2024-05-01T15:45:12.345");
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), Utc(2024, 5, 1, 13, 45, 12, 345));
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Local and UTC texts of the same instant agree once both are in UTC.
    EXPECT_EQ(DateTime::ParseLenient("2024-05-01T13:45:12.345Z"), local.ToUniversalTime());
}

}  // namespace
}  // namespace Tovak::Core
