/*
 * Checks the texts that numbers, time spans and times of day turn into, largely as tables of input
 * and expected text. Number formats take a culture or use the current one, which is shared state,
 * so a test that changes it does so under a ScopedCulture. Fixed formats round the shortest
 * decimal text of a number half away from zero, so a float and a double can give different
 * results. Span formats cut off what they do not show instead of rounding it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/formatting/Culture.h"
#include "framework/formatting/NumberFormat.h"
#include "framework/formatting/TimeFormat.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Framework {
namespace {

using Core::DateTime;
using Core::TimeSpan;

// Names match without regard to case, and the culture found carries the table's own spelling,
// en-GB for en-gb. A language without a region is not widened: de gets the invariant comma and
// point, not the separators of de-DE.
TEST(CultureTest, TableGivesSeparatorsAndAnythingElseIsInvariant) {
    struct Case {
        const char* name;
        const char* group;
        const char* decimal;
        const char* found;
    };
    const Case cases[] = {
        {"", ",", ".", ""},
        {"en-US", ",", ".", "en-US"},
        {"en-gb", ",", ".", "en-GB"},
        {"de-DE", ".", ",", "de-DE"},
        {"fr-FR", "\u202F", ",", "fr-FR"},
        {"es-ES", ".", ",", "es-ES"},
        {"pt-BR", ".", ",", "pt-BR"},
        {"de", ",", ".", ""},
        {"xx-YY", ",", ".", ""},
    };
    for (const Case& c : cases) {
        const Culture& culture = Culture::Find(c.name);
        EXPECT_EQ(culture.name, c.found) << c.name;
        EXPECT_EQ(culture.groupSeparator, c.group) << c.name;
        EXPECT_EQ(culture.decimalSeparator, c.decimal) << c.name;
    }
}

TEST(CultureTest, ScopedCurrentCultureIsPutBack) {
    EXPECT_EQ(Culture::Current().name, "");
    {
        // Lasts until the inner brace. Formats called without a culture follow it, so 1.5 is
        // written as 1,5 here and as 1.5 again after the block.
        ScopedCulture german("de-DE");
        EXPECT_EQ(Culture::Current().name, "de-DE");
        EXPECT_EQ(FormatFixed(1.5, 1), "1,5");
    }
    EXPECT_EQ(Culture::Current().name, "");
    EXPECT_EQ(FormatFixed(1.5, 1), "1.5");
}

TEST(CultureTest, TheCurrentCultureComesFromTheDevice) {
    Core::TestDriver driver;
    Engine::World world(driver.Loop());
    Engine::DeviceFacts facts;
    facts.cultureName = "pt-BR";
    const Engine::Device device(world, {}, facts);
    // SetCurrentFromDevice leaves its culture in place, so this scope is here to put the earlier
    // one back for the tests that follow.
    ScopedCulture restore("");
    Culture::SetCurrentFromDevice(device);
    EXPECT_EQ(Culture::Current().name, "pt-BR");
    EXPECT_EQ(FormatN0(1234.0), "1.234");
    EXPECT_EQ(FormatFixed(0.25, 1), "0,3");
}

// A carry can lengthen the number, as 999.96 gives 1000.0, and a value that rounds to zero loses
// its minus sign, as -0.04 gives 0.0. Very large and very small values are written out without an
// exponent.
TEST(NumberFormatTest, FixedRoundsTheShortestDigitsHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {1.45, 1, "1.5"},  // 1.45 is stored just below 1.45; its shortest text is what rounds
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.05, 1, "0.1"},
        {-0.04, 1, "0.0"},
        {999.96, 1, "1000.0"},
        {4.99, 2, "4.99"},
        {0, 2, "0.00"},
        {1e-7, 2, "0.00"},
        {123456.789, 2, "123456.79"},
        {1e20, 1, "100000000000000000000.0"},
        {0.5, 0, "1"},
        {9.995, 2, "10.00"},
        {7, 0, "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals, Culture::Invariant()), c.text) << c.value;
    }
}

// The type of the argument decides which digits get rounded, so a cast to double before the call
// can change the last digit, here from 2.68 to 2.67.
TEST(NumberFormatTest, SinglePrecisionKeepsTheDigitsOfAFloat) {
    // 2.675f reads as 2.675 in single precision, 2.67499995... in double.
    EXPECT_EQ(FormatFixed(2.675f, 2, Culture::Invariant()), "2.68");
    EXPECT_EQ(FormatFixed(static_cast<double>(2.675f), 2, Culture::Invariant()), "2.67");
    EXPECT_EQ(FormatFixed(4.99f, 2, Culture::Invariant()), "4.99");
    // Above 2^24 a float has lost its last digits.
    EXPECT_EQ(FormatN0(16777217.0f, Culture::Invariant()), "16,777,216");
}

// Rounds to a whole number half away from zero, so -1234.5 becomes -1,235, while -0.4 becomes 0
// without a minus sign.
TEST(NumberFormatTest, N0GroupsWithTheCulture) {
    EXPECT_EQ(FormatN0(1234567.0, Culture::Find("en-US")), "1,234,567");
    EXPECT_EQ(FormatN0(1234567.0, Culture::Find("de-DE")), "1.234.567");
    EXPECT_EQ(FormatN0(1234567.0, Culture::Find("fr-FR")), "1\u202F234\u202F567");
    EXPECT_EQ(FormatN0(-1234.5, Culture::Invariant()), "-1,235");
    EXPECT_EQ(FormatN0(999.0, Culture::Invariant()), "999");
    EXPECT_EQ(FormatN0(-0.4, Culture::Invariant()), "0");
}

// Rounding comes before grouping, so a carry can open a new group: 999999.5 gives 1,000,000.
TEST(NumberFormatTest, GroupedMagnitudeDropsTheSignAndWritesZero) {
    EXPECT_EQ(FormatGroupedMagnitude(10000.0f), "10,000");
    EXPECT_EQ(FormatGroupedMagnitude(-1500.0f), "1,500");
    EXPECT_EQ(FormatGroupedMagnitude(0.4f), "0");
    EXPECT_EQ(FormatGroupedMagnitude(0.0), "0");
    EXPECT_EQ(FormatGroupedMagnitude(999999.5), "1,000,000");
}

TEST(NumberFormatTest, NotFiniteNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatFixed(nan, 1, Culture::Invariant()), "NaN");
    EXPECT_EQ(FormatN0(-infinity, Culture::Invariant()), "-Infinity");
    EXPECT_EQ(FormatGroupedMagnitude(-infinity), "Infinity");
}

// The three arrays belong together by index. The rules part only on ties: 2.5 goes to 2 or to 3,
// while 1.5 goes to 2 under both, as 2 is even and also lies away from zero.
TEST(NumberFormatTest, RoundingRules) {
    const double values[] = {0.5, 1.5, 2.5, -2.5, -3.5, 2.4, 2.6};
    const double halfEven[] = {0, 2, 2, -2, -4, 2, 3};
    const double awayFromZero[] = {1, 2, 3, -3, -4, 2, 3};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(RoundHalfToEven(values[i]), halfEven[i]) << values[i];
        EXPECT_EQ(RoundHalfToEven(static_cast<float>(values[i])), static_cast<float>(halfEven[i]));
        EXPECT_EQ(RoundHalfAwayFromZero(values[i]), awayFromZero[i]) << values[i];
    }
}

// Ticks are added on top of the whole seconds, so 1 s and 5'000'000 ticks make 1.5 s.
TimeSpan Span(int days, int hours, int minutes, int seconds, std::int64_t ticks = 0) {
    return TimeSpan(days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                    minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + ticks);
}

TEST(TimeFormatTest, SpanTexts) {
    struct Case {
        TimeSpan span;
        const char* hms;
        const char* ms;
        const char* daysHours;
        const char* standard;
    };
    // Only the standard text keeps the sign and the fraction; the other three show the size of the
    // span. MinValue is one tick larger in size than MaxValue, 5808 against 5807 at the end, so
    // its 64-bit count cannot simply be negated to drop the sign.
    const Case cases[] = {
        {Span(0, 0, 0, 0), "00:00:00", "00:00", "0d:0h", "00:00:00"},
        {Span(1, 2, 3, 4), "02:03:04", "03:04", "1d:2h", "1.02:03:04"},
        {Span(0, 23, 59, 59), "23:59:59", "59:59", "0d:23h", "23:59:59"},
        {Span(0, 0, 0, 1, 5'000'000), "00:00:01", "00:01", "0d:0h", "00:00:01.5000000"},
        {Span(0, 0, 0, 0, 1), "00:00:00", "00:00", "0d:0h", "00:00:00.0000001"},
        {-Span(2, 5, 0, 1), "05:00:01", "00:01", "2d:5h", "-2.05:00:01"},
        {TimeSpan::MaxValue(), "02:48:05", "48:05", "10675199d:2h", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "02:48:05", "48:05", "10675199d:2h", "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatHoursMinutesSeconds(c.span), c.hms) << c.standard;
        EXPECT_EQ(FormatMinutesSeconds(c.span), c.ms) << c.standard;
        EXPECT_EQ(FormatDaysHours(c.span), c.daysHours) << c.standard;
        EXPECT_EQ(ToStandardString(c.span), c.standard);
    }
}

// Milliseconds are padded to three digits: 7 has to give .007, since .7 would read as 700.
TEST(TimeFormatTest, TimeOfDayWithMilliseconds) {
    EXPECT_EQ(FormatTimeOfDayWithMilliseconds(DateTime(2024, 5, 1, 13, 45, 12, 345)), "13:45:12.345");
    EXPECT_EQ(FormatTimeOfDayWithMilliseconds(DateTime(2024, 5, 1, 0, 0, 0, 7)), "00:00:00.007");
}

}  // namespace
}  // namespace Tovak::Framework
