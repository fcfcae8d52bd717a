/*
 * Checks countdown spans, a one-second tick, and conversions between dates, ISO text and Unix
 * seconds. A test driver supplies the frame loop and the clock, so time moves in the steps a test
 * asks for and the expected values can be exact. The server-time settings are shared by everything
 * that reads the clock through them, so the fixture resets them after each of its tests. The pure
 * conversions need no clock and run without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "framework/Config.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/time/DateTimeUtils.h"
#include "framework/time/LifeSpan.h"
#include "framework/time/TimeService.h"
#include "platform/core/FormatException.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Framework {
namespace {

using Core::DateTime;
using Core::DateTimeKind;
using Core::TimeSpan;

TimeSpan Seconds(double seconds) {
    return TimeSpan::FromSeconds(seconds);
}

// A frame loop on a manual clock, with the server-time settings put back afterwards.
class TimeTest : public ::testing::Test {
protected:
    // These settings outlive a test. Left on, the 10 second difference would shift the server time
    // seen by the next one.
    void TearDown() override {
        Config::UseServerTime = false;
        Config::DiffServerTimeToLocal = TimeSpan::Zero();
    }

    Core::TestDriver driver;
};

TEST_F(TimeTest, LifeSpanCountsDownOnRealTime) {
    const LifeSpan span = LifeSpan::FromSeconds(10);
    driver.RunFor(Seconds(4));
    EXPECT_EQ(span.TimeLeft(), Seconds(6));
    EXPECT_FALSE(span.Expired());
    EXPECT_EQ(span.ToString(), "Value: 00:00:10, TimeLeft: 00:00:06");
    // Now 12 seconds have passed on a 10 second span; the time left stops at zero and does not
    // become -2.
    driver.RunFor(Seconds(8));
    EXPECT_EQ(span.TimeLeft(), TimeSpan::Zero());
    EXPECT_TRUE(span.Expired());
}

TEST_F(TimeTest, WhileTheTimeScaleIsZeroTheLifeSpanCountsAndTheTickDoesNot) {
    TimeService service(driver.Loop());
    int ticks = 0;
    (void)service.OneSecondTicked().Add([&] { ++ticks; });
    // The service does not advance by itself here: Tick has to be called in every frame.
    driver.Loop().AddPhaseHandler(Core::FramePhase::Update, [&] { service.Tick(); });
    const LifeSpan span = LifeSpan::FromSeconds(5);

    // Three seconds at scale zero take the span from 5 to 2 but raise no tick, so the tick follows
    // scaled time and the span does not.
    driver.Loop().SetTimeScale(0);
    driver.RunFor(Seconds(3));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(span.TimeLeft(), Seconds(2));

    driver.Loop().SetTimeScale(1);
    // A little over three scaled seconds gives three ticks. In real time 6.05 seconds have passed,
    // more than the span's 5.
    driver.RunFor(Seconds(3.05));
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(span.Expired());
}

TEST_F(TimeTest, OneTickAfterALongFrameAndAThrowingHandlerDoesNotStopTheOthers) {
    TimeService service(driver.Loop());
    // The throwing handler is added first, so the count can grow only if the service carries on
    // after the exception.
    int ticks = 0;
    (void)service.OneSecondTicked().Add([] { throw std::runtime_error("handler failed"); });
    (void)service.OneSecondTicked().Add([&] { ++ticks; });
    Framework::LogCapture console;

    driver.Step(Seconds(0.5));
    service.Tick();
    EXPECT_EQ(ticks, 0);
    driver.Step(Seconds(5));  // one long frame: one tick
    service.Tick();
    service.Tick();  // the same frame again: no second tick
    EXPECT_EQ(ticks, 1);
    // The tick is dated to the current frame, 0.5 + 5, so the seconds skipped by the long frame
    // are not made up later. The next step reaches 6.4, only 0.9 after that tick, and raises none.
    EXPECT_FLOAT_EQ(service.LastTickTime(), 5.5f);
    EXPECT_TRUE(console.Contains("handler failed"));
    driver.Step(Seconds(0.9));
    service.Tick();
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimeTest, LifeSpanToAnEndTimeFollowsTheServerClock) {
    const DateTime now = driver.Clock().UtcNow();
    EXPECT_TRUE(LifeSpan(now - Seconds(1)).Expired());
    EXPECT_EQ(LifeSpan(now + Seconds(30)).TimeLeft(), Seconds(30));

    Config::DiffServerTimeToLocal = Seconds(10);
    EXPECT_EQ(DateTimeHelper::UtcServerTime(), now);  // not in use yet
    Config::UseServerTime = true;
    EXPECT_EQ(DateTimeHelper::UtcServerTime(), now + Seconds(10));
    // The server clock is 10 seconds ahead, so an end 30 seconds from now is 20 seconds away.
    EXPECT_EQ(LifeSpan(now + Seconds(30)).TimeLeft(), Seconds(20));
}

TEST_F(TimeTest, LifeSpansCompareTheirTimeLeftAtTheMoment) {
    const LifeSpan longer = LifeSpan::FromSeconds(10);
    driver.RunFor(Seconds(5));
    const LifeSpan later = LifeSpan::FromSeconds(5);
    // The spans were given 10 and 5 seconds, but 5 of the 10 are used up, so both have 5 left. The
    // result can change as time passes: the shorter span is less now and equal once both have
    // expired, which makes a span unfit as a sorted key.
    EXPECT_TRUE(longer == later);
    EXPECT_EQ(longer.CompareTo(later), 0);
    const LifeSpan shorter = LifeSpan::FromSeconds(4);
    EXPECT_TRUE(shorter < longer);
    EXPECT_TRUE(longer > shorter);
    EXPECT_TRUE(shorter != longer);
    driver.RunFor(Seconds(6));  // both expired: equal again
    EXPECT_TRUE(shorter == longer);
    EXPECT_EQ(LifeSpan::Zero().TimeLeft(), TimeSpan::Zero());
}

TEST_F(TimeTest, FromSecondsTruncatesToTicksAndRefusesWhatNoSpanHolds) {
    // One tick is 100 nanoseconds, so these are 0.5 and 1.9 ticks, cut to 0 and 1 instead of
    // rounded.
    EXPECT_EQ(LifeSpan::FromSeconds(0.00000005).Value().Ticks(), 0);
    EXPECT_EQ(LifeSpan::FromSeconds(0.00000019).Value().Ticks(), 1);
    EXPECT_EQ(LifeSpan::FromSeconds(-1.5).Value(), Seconds(-1.5));
    EXPECT_EQ(LifeSpan::FromMilliseconds(2.5).Value().Ticks(), 25'000);
    EXPECT_EQ(LifeSpan(std::int64_t{42}).Value().Ticks(), 42);
    // The number of seconds that makes 2 to the power 63 ticks, one more than a signed 64-bit
    // count can hold.
    const double twoTo63Seconds = 9'223'372'036'854'775'808.0 / 1e7;
    // 1e12 seconds would be 1e19 ticks, above the limit of about 9.22e18. NaN needs care of its
    // own, since each ordered comparison with it is false and a plain range check can miss it.
    const double refused[] = {1e12,
                              -1e12,
                              twoTo63Seconds,
                              -twoTo63Seconds,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()};
    for (const double seconds : refused) {
        try {
            (void)LifeSpan::FromSeconds(seconds);
            ADD_FAILURE() << seconds;
        } catch (const std::overflow_error& error) {
            EXPECT_STREQ(error.what(), "Timespan too long");
        }
    }
    EXPECT_THROW((void)LifeSpan::FromMilliseconds(1e16), std::overflow_error);
}

// Exactly three fraction digits and a closing Z are required. The Z is accepted but does not make
// the date UTC. One method throws on a bad text, the other returns an empty result.
TEST(DateTimeUtilsTest, IsoFormIsStrictAndOfUnspecifiedKind) {
    const DateTime date = DateTimeUtils::ParseFromIso("2024-05-01T13:45:12.345Z");
    EXPECT_EQ(date, DateTime(2024, 5, 1, 13, 45, 12, 345));
    EXPECT_EQ(date.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTimeUtils::ToIsoString(date), "2024-05-01T13:45:12.345Z");
    EXPECT_THROW((void)DateTimeUtils::ParseFromIso("2024-05-01T13:45:12Z"), Core::FormatException);
    EXPECT_FALSE(DateTimeUtils::TryParseFromIso("2024-05-01T13:45:12Z"));
    EXPECT_FALSE(DateTimeUtils::TryParseFromIso("2024-05-01T13:45:12.345+02:00"));
    EXPECT_EQ(DateTimeUtils::TryParseFromIso("0001-01-01T00:00:00.000Z"), DateTime::MinValue());
}

TEST(DateTimeUtilsTest, UnixTimestamps) {
    EXPECT_EQ(DateTimeUtils::ConvertToUnixTimestamp(DateTime(1970, 1, 1, 0, 0, 1, 999)), 1);
    // Half a second before 1970 is -0.5, which rounds down to -1; cutting towards zero would give
    // 0. The Local kind does not shift the result.
    EXPECT_EQ(
        DateTimeUtils::ConvertToUnixTimestamp(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Local)),
        -1);
    const DateTime date = DateTimeUtils::ConvertFromUnixTimestamp(1714571112.345);
    EXPECT_EQ(date, DateTime(2024, 5, 1, 13, 45, 12, 345));
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);

    Framework::LogCapture console;
    // A number no date can hold is logged and gives the largest date instead of an exception; NaN
    // is treated alike.
    EXPECT_EQ(DateTimeUtils::ConvertFromUnixTimestamp(1e20), DateTime::MaxValue());
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "Invalid timestamp: 1E+20"));
    EXPECT_EQ(DateTimeUtils::ConvertFromUnixTimestamp(std::nan("")), DateTime::MaxValue());
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "Invalid timestamp: NaN"));
}

TEST_F(TimeTest, IsoTimeStampIsTheClocksUtcTime) {
    driver.Clock().SetUtcNow(DateTime(2024, 5, 1, 13, 45, 12, 345, DateTimeKind::Utc));
    EXPECT_EQ(DateTimeUtils::GetIsoTimeStamp(), "2024-05-01T13:45:12.345Z");
    EXPECT_EQ(DateTimeUtils::OneSecond, Seconds(1));
}

}  // namespace
}  // namespace Tovak::Framework
