/*
 * Checks the driver with which tests run a frame loop by hand. RunFor, RunUntil and StepFrames
 * advance frames, by a span, up to a condition or by a count. PumpIo and PumpIoUntil instead run
 * posted completions while IoActivity counts the transfers in flight. Begin has to come before a
 * transfer starts and End after its completion was posted, because a count of zero tells the pump
 * that nothing more is on its way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/IoActivity.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Core {
namespace {

TEST(TestDriverTests, RunForLandsTheLastFrameOnTheEndOfTheSpan) {
    struct Row {
        double seconds;
        double framesPerSecond;
        std::int64_t frames;
        double lastDelta;
    };
    // At 60 frames a second a frame is rounded to 0.0166667 s, so 59 of them leave 0.0166647 s for
    // the last. At 3 a second a whole frame would be longer than the span of 0.25 s, so the single
    // frame is cut to it.
    const std::vector<Row> rows = {
        {1.0, 60, 60, 1.0 - 59 * 0.0166667},
        {0.5, 10, 5, 0.1},
        {0.25, 3, 1, 0.25},
        {0.0, 60, 0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        TestDriver driver;
        driver.RunFor(TimeSpan::FromSeconds(row.seconds), row.framesPerSecond);
        EXPECT_EQ(driver.Loop().FrameCount(), row.frames);
        EXPECT_DOUBLE_EQ(driver.Loop().UnscaledTime(), row.seconds);
        EXPECT_NEAR(driver.Loop().UnscaledDeltaTime(), row.lastDelta, 1e-9);
    }
    TestDriver driver;
    EXPECT_THROW(driver.RunFor(TimeSpan::FromSeconds(1), 0), std::invalid_argument);
    EXPECT_THROW(driver.RunFor(TimeSpan::FromSeconds(1), -60), std::invalid_argument);
}

TEST(TestDriverTests, RunUntilTestsBeforeEachFrame) {
    TestDriver driver;
    EXPECT_TRUE(driver.RunUntil([&] { return driver.Loop().FrameCount() == 3; }));
    EXPECT_EQ(driver.Loop().FrameCount(), 3);
    EXPECT_TRUE(driver.RunUntil([] { return true; }));
    EXPECT_EQ(driver.Loop().FrameCount(), 3);
    // The condition never holds, so the limit of 5 ends the run and the count goes from 3 to 8.
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 5));
    EXPECT_EQ(driver.Loop().FrameCount(), 8);
    driver.StepFrames(2, TimeSpan::FromSeconds(1));
    EXPECT_DOUBLE_EQ(driver.Loop().UnscaledDeltaTime(), 1.0);
}

TEST(TestDriverTests, PumpIoRunsPostedCompletionsWithoutMovingTheClock) {
    TestDriver driver;
    const TimeSpan before = driver.Clock().Elapsed();
    int completions = 0;
    std::vector<std::thread> transfers;
    for (int i = 0; i < 3; ++i) {
        // Counted here and not in the new thread, which might start so late that the pump would
        // find nothing in flight and return.
        IoActivity::Begin();
        transfers.emplace_back([&completions] {
            // Posted before End: the other way round, the pump could see the count reach zero
            // while this completion was still missing from the queue.
            PostToMainThread([&completions] { ++completions; });
            IoActivity::End();
        });
    }
    EXPECT_TRUE(driver.PumpIo(std::chrono::minutes(10)));
    for (auto& transfer : transfers) {
        transfer.join();
    }
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(IoActivity::InFlight(), 0u);
    EXPECT_EQ(driver.Clock().Elapsed(), before);
}

// I/O that ends without posting anything must still end the wait at once; with a limit of an hour a
// missed wake-up shows as the test's time-out.
TEST(TestDriverTests, PumpIoWakesWhenIoEndsWithoutAPost) {
    TestDriver driver;
    std::promise<void> reached;
    IoActivity::Begin();
    std::thread transfer([future = reached.get_future()]() mutable {
        future.wait();
        IoActivity::End();
    });
    // The transfer ends only after the pump has run a frame, so the pump is waiting by then or soon.
    PostToMainThread([&reached] { reached.set_value(); });
    EXPECT_TRUE(driver.PumpIo(std::chrono::hours(1)));
    transfer.join();
    EXPECT_EQ(IoActivity::InFlight(), 0u);
}

TEST(TestDriverTests, PumpIoUntilStopsAtTheConditionAndWithNothingInFlight) {
    TestDriver driver;
    EXPECT_TRUE(driver.PumpIo());
    // With nothing in flight the condition can't come true any more, so the pump gives up instead
    // of waiting.
    EXPECT_FALSE(driver.PumpIoUntil([] { return false; }));
    bool done = false;
    PostToMainThread([&done] { done = true; });
    // Work that is already queued still runs, although no transfer is in flight.
    EXPECT_TRUE(driver.PumpIoUntil([&done] { return done; }));
}

TEST(TestDriverTests, AnUnmatchedIoEndIsReportedAndIgnored) {
    ConsoleCapture console;
    IoActivity::End();
    EXPECT_EQ(IoActivity::InFlight(), 0u);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "without a matching Begin"));
    {
        // The unmatched End must not have taken the count below zero, or the scope would not bring
        // it to exactly 1.
        IoActivityScope scope;
        EXPECT_EQ(IoActivity::InFlight(), 1u);
    }
    EXPECT_EQ(IoActivity::InFlight(), 0u);
}

}  // namespace
}  // namespace Tovak::Core
