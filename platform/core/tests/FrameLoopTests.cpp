/*
 * Drives a FrameLoop by hand through a clock that moves only when told to, so that times can be
 * compared with exact expected values. Step moves the clock and runs one frame; handlers
 * registered for phases or events record what ran and in which order. The tests cover the order
 * inside a frame, the scaled and unscaled clocks, the pause, focus and quit states, and failures
 * inside a frame. The last one follows which loop counts as the current one while several exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Core {
namespace {

TEST(FrameLoopTests, PhasesRunInTheirFixedOrder) {
    TestDriver driver;
    std::vector<FramePhase> seen;
    // Registered in reverse, to show that the phase and not the registration decides.
    for (auto it = AllFramePhases.rbegin(); it != AllFramePhases.rend(); ++it) {
        const FramePhase phase = *it;
        driver.Loop().AddPhaseHandler(phase, [&seen, phase] { seen.push_back(phase); });
    }
    driver.Step();
    // Comparing the whole list also shows that one step runs each phase exactly once.
    EXPECT_EQ(seen, std::vector<FramePhase>(AllFramePhases.begin(), AllFramePhases.end()));
}

TEST(FrameLoopTests, TimeScaleZeroStopsGameTimeButNotRealTime) {
    TestDriver driver;
    driver.Step(TimeSpan::FromSeconds(1));
    driver.Loop().SetTimeScale(0);
    driver.Step(TimeSpan::FromSeconds(2));
    // Game time keeps the 1 second of the first frame and gains 2 * 0 in the second, while the
    // unscaled clock reaches 1 + 2 = 3.
    EXPECT_DOUBLE_EQ(driver.Loop().Time(), 1.0);
    EXPECT_DOUBLE_EQ(driver.Loop().DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(driver.Loop().UnscaledTime(), 3.0);
    EXPECT_DOUBLE_EQ(driver.Loop().UnscaledDeltaTime(), 2.0);
    EXPECT_DOUBLE_EQ(driver.Loop().RealtimeSinceStartup(), 3.0);
    EXPECT_EQ(driver.Loop().FrameCount(), 2);
}

TEST(FrameLoopTests, PostedWorkRunsFirstInTheNextFrameInPostingOrder) {
    TestDriver driver;
    std::vector<std::string> seen;
    driver.Loop().AddPhaseHandler(FramePhase::Update, [&] { seen.push_back("update"); });
    PostToMainThread([&] { seen.push_back("a"); });
    PostToMainThread([&] { seen.push_back("b"); });
    // Posting only queues the work, even from the thread that runs the frames. The update handler
    // was registered before either post, yet runs after both.
    EXPECT_TRUE(seen.empty());
    driver.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "update"}));
}

TEST(FrameLoopTests, ClocksAcrossFramesAndTimeScales) {
    // Each row sets the scale, moves the clock by delta and runs one frame; the clocks accumulate.
    struct Row {
        double scale;
        double delta;
        double time, deltaTime, unscaledTime, unscaledDelta;
    };
    // Game time grows by scale times delta: in the second row 2 * 0.25 = 0.5 takes it from 0.5 to
    // 1.0, while unscaled time gains only 0.25. A negative or NaN scale counts as 0, so game time
    // neither runs backwards nor turns into NaN.
    const std::vector<Row> rows = {
        {1.0, 0.5, 0.5, 0.5, 0.5, 0.5},          {2.0, 0.25, 1.0, 0.5, 0.75, 0.25},
        {0.0, 1.0, 1.0, 0.0, 1.75, 1.0},         {0.0, 0.25, 1.0, 0.0, 2.0, 0.25},
        {0.5, 1.0, 1.5, 0.5, 3.0, 1.0},          {-1.0, 1.0, 1.5, 0.0, 4.0, 1.0},
        {std::nan(""), 0.5, 1.5, 0.0, 4.5, 0.5}, {1.0, 0.0, 1.5, 0.0, 4.5, 0.0},
    };
    TestDriver driver;
    FrameLoop& loop = driver.Loop();
    EXPECT_EQ(loop.FrameCount(), 0);
    // No frame count is negative, so a handler that never ran would fail the check.
    std::int64_t countInFrame = -1;
    loop.AddPhaseHandler(FramePhase::Update, [&] { countInFrame = loop.FrameCount(); });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(i);
        loop.SetTimeScale(row.scale);
        driver.Step(TimeSpan::FromSeconds(row.delta));
        EXPECT_DOUBLE_EQ(loop.Time(), row.time);
        EXPECT_DOUBLE_EQ(loop.DeltaTime(), row.deltaTime);
        EXPECT_DOUBLE_EQ(loop.UnscaledTime(), row.unscaledTime);
        EXPECT_DOUBLE_EQ(loop.UnscaledDeltaTime(), row.unscaledDelta);
        EXPECT_DOUBLE_EQ(loop.RealtimeSinceStartup(), row.unscaledTime);
        EXPECT_EQ(loop.FrameCount(), static_cast<std::int64_t>(i + 1));
        // The count goes up before the phases run: a handler in the first frame already reads 1.
        EXPECT_EQ(countInFrame, loop.FrameCount());
    }
    // The scale set by the last row reads back unchanged, so the negative and NaN rows before it
    // left nothing behind.
    EXPECT_EQ(loop.TimeScale(), 1.0);
}

TEST(FrameLoopTests, RealtimeMovesBetweenFramesWhileFrameTimesHold) {
    TestDriver driver;
    driver.Step(TimeSpan::FromSeconds(1));
    // Moves the clock without a frame. Realtime reads the clock directly and gives 1 + 2 = 3; the
    // frame times stay as the last frame set them.
    driver.Clock().Advance(TimeSpan::FromSeconds(2));
    EXPECT_DOUBLE_EQ(driver.Loop().RealtimeSinceStartup(), 3.0);
    EXPECT_DOUBLE_EQ(driver.Loop().UnscaledTime(), 1.0);
    EXPECT_DOUBLE_EQ(driver.Loop().Time(), 1.0);
    // The clock refuses to go back, even by the smallest span.
    EXPECT_THROW(driver.Clock().Advance(TimeSpan(-1)), std::invalid_argument);
}

TEST(FrameLoopTests, PauseResumeFocusAndQuitRules) {
    enum class Call { Pause, Resume, Blur, Focus, Quit };
    struct Row {
        const char* name;
        std::vector<Call> calls;
        std::vector<std::string> events;
        // The state after the last call. A new loop starts unpaused, focused and not quitting, so
        // the first Focus call of the focus row raises no event.
        bool paused, focused, quitting;
    };
    const std::vector<Row> rows = {
        {"resume without a pause does nothing", {Call::Resume}, {}, false, true, false},
        {"pause then resume", {Call::Pause, Call::Resume}, {"paused", "resumed"}, false, true, false},
        {"a second pause and a second resume do nothing",
         {Call::Pause, Call::Pause, Call::Resume, Call::Resume},
         {"paused", "resumed"},
         false,
         true,
         false},
        {"pause twice over",
         {Call::Pause, Call::Resume, Call::Pause},
         {"paused", "resumed", "paused"},
         true,
         true,
         false},
        {"focus changes only when it differs",
         {Call::Focus, Call::Blur, Call::Blur, Call::Focus},
         {"focus false", "focus true"},
         false,
         true,
         false},
        {"quit once", {Call::Quit, Call::Quit}, {"quitting"}, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new driver for each row, since pause, focus and quit would otherwise carry over into
        // the next.
        TestDriver driver;
        FrameLoop& loop = driver.Loop();
        std::vector<std::string> events;
        (void)loop.Paused().Add([&] { events.push_back("paused"); });
        (void)loop.Resumed().Add([&] { events.push_back("resumed"); });
        (void)loop.FocusChanged().Add(
            [&](bool focused) { events.push_back(focused ? "focus true" : "focus false"); });
        (void)loop.Quitting().Add([&] { events.push_back("quitting"); });
        for (Call call : row.calls) {
            switch (call) {
                case Call::Pause:
                    loop.Pause();
                    break;
                case Call::Resume:
                    loop.Resume();
                    break;
                case Call::Blur:
                    loop.SetFocus(false);
                    break;
                case Call::Focus:
                    loop.SetFocus(true);
                    break;
                case Call::Quit:
                    loop.Quit();
                    break;
            }
        }
        EXPECT_EQ(events, row.events);
        EXPECT_EQ(loop.IsPaused(), row.paused);
        EXPECT_EQ(loop.HasFocus(), row.focused);
        EXPECT_EQ(loop.IsQuitting(), row.quitting);
    }
}

TEST(FrameLoopTests, AThrowingPhaseHandlerIsReportedAndTheFrameGoesOn) {
    TestDriver driver;
    ConsoleCapture console;
    std::vector<FramePhase> seen;
    // Registered first, so that the other handler of the same phase shows that the rest of the
    // phase still runs, and LateUpdate that later phases do too.
    driver.Loop().AddPhaseHandler(FramePhase::Update, [] { throw std::runtime_error("update failed"); });
    driver.Loop().AddPhaseHandler(FramePhase::Update, [&] { seen.push_back(FramePhase::Update); });
    driver.Loop().AddPhaseHandler(FramePhase::LateUpdate, [&] { seen.push_back(FramePhase::LateUpdate); });
    driver.Step();
    EXPECT_EQ(seen, (std::vector<FramePhase>{FramePhase::Update, FramePhase::LateUpdate}));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Exception, "update failed"));
    EXPECT_FALSE(driver.Loop().IsInFrame());
}

TEST(FrameLoopTests, AFrameInsideAFrameIsRefused) {
    TestDriver driver;
    ConsoleCapture console;
    int updates = 0;
    driver.Loop().AddPhaseHandler(FramePhase::Update, [&] {
        ++updates;
        // Were this call accepted, it would run Update again and so call itself without end. It is
        // reported as an error and returns, leaving both counts at 1.
        driver.Loop().RunFrame();
    });
    driver.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(driver.Loop().FrameCount(), 1);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "inside a frame"));
}

TEST(FrameLoopTests, LoopsEndingInAnyOrderLeaveTheRightOneInstalled) {
    // One clock serves every loop here and, declared first, outlives them all.
    ManualClock clock;
    auto first = std::make_unique<FrameLoop>(clock);
    auto second = std::make_unique<FrameLoop>(clock);
    EXPECT_EQ(FrameLoop::Current(), second.get());
    // Ending an older loop must not disturb the newer one that is installed.
    first.reset();
    EXPECT_EQ(FrameLoop::Current(), second.get());
    // The earlier loop is already gone, so there is none to go back to and Current gives null, not
    // a dangling pointer.
    second.reset();
    EXPECT_EQ(FrameLoop::Current(), nullptr);

    auto outer = std::make_unique<FrameLoop>(clock);
    {
        FrameLoop inner(clock);
        EXPECT_EQ(&FrameLoop::Main(), &inner);
    }
    // Here the older loop is still alive, so the end of the inner one puts it back.
    EXPECT_EQ(&FrameLoop::Main(), outer.get());
}

}  // namespace
}  // namespace Tovak::Core
