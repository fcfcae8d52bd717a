/*
 * Checks when each frame wait resumes: in which frame, in which phase and by which clock. A
 * TestDriver steps the main frame loop by hand, so frame numbers and times are exact and no test
 * sleeps. The tests then cover how a wait ends early: a cancel on the main thread ends it inside
 * Cancel, a cancel from another thread ends it at a later step of the loop, and a throwing
 * condition faults its task.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"

namespace Tovak::Tasks {
namespace {

using Core::FrameLoop;
using Core::FramePhase;
using Core::TestDriver;
using Core::TimeSpan;

// Where a wait resumed. The initial values match no expected frame or phase, so a wait that never
// resumes fails the comparison.
struct Resumption {
    std::int64_t frame = -1;
    std::optional<FramePhase> phase;
};

// Takes a function and not a ready task, so that the wait begins in the phase from which this is
// called. `seen` is written after the await and must outlive the task.
Task<> AwaitAndNote(std::function<Task<>()> wait, Resumption& seen) {
    co_await wait();
    seen.frame = FrameLoop::Main().FrameCount();
    seen.phase = FrameLoop::Main().CurrentPhase();
}

// The expected frames count from frame 2: DelayFrame(3) ends in 2 + 3 = 5. A delay ends in the
// first frame that has reached its time, so 10 frames' worth ends in frame 12 and 10.5 frames'
// worth, due at 12.5, in frame 13. A wait begun in the very phase it resumes in goes on to the
// next frame, not to the same pass.
TEST(FrameWaitTests, EachWaitResumesInItsPhaseAndFrame) {
    struct Case {
        std::string name;
        FramePhase startIn;
        std::function<Task<>()> wait;
        std::int64_t frame;
        FramePhase phase;
    };
    // All start in frame 2; at 60 frames per second a frame is 1/60 s.
    const std::vector<Case> cases = {
        {"next frame from update", FramePhase::Update, [] { return NextFrame(); }, 3,
         FramePhase::Resumptions},
        {"next frame from resumptions", FramePhase::Resumptions, [] { return NextFrame(); }, 3,
         FramePhase::Resumptions},
        {"next frame from late update", FramePhase::LateUpdate, [] { return NextFrame(); }, 3,
         FramePhase::Resumptions},
        {"three frames", FramePhase::Update, [] { return DelayFrame(3); }, 5, FramePhase::Resumptions},
        {"end of frame from update", FramePhase::Update, [] { return WaitForEndOfFrame(); }, 2,
         FramePhase::EndOfFrame},
        {"end of frame from end of frame", FramePhase::EndOfFrame, [] { return WaitForEndOfFrame(); }, 3,
         FramePhase::EndOfFrame},
        {"delay of ten frames", FramePhase::Update, [] { return Delay(TimeSpan::FromSeconds(10.0 / 60)); },
         12, FramePhase::Resumptions},
        {"delay just over ten frames", FramePhase::Update,
         [] { return Delay(TimeSpan::FromSeconds(10.5 / 60)); }, 13, FramePhase::Resumptions},
        {"unscaled delay", FramePhase::Update,
         [] { return Delay(TimeSpan::FromSeconds(5.0 / 60), Core::TimeKind::Unscaled); }, 7,
         FramePhase::Resumptions},
        {"condition", FramePhase::Update,
         [] { return WaitUntil([] { return FrameLoop::Main().FrameCount() == 4; }); }, 4,
         FramePhase::Resumptions},
        {"while", FramePhase::Update,
         [] { return WaitWhile([] { return FrameLoop::Main().FrameCount() < 6; }); }, 6,
         FramePhase::Resumptions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        Resumption seen;
        // Declared after `seen`, so the coroutine is destroyed before the object it refers to.
        Task<> task;
        driver.Loop().AddPhaseHandler(c.startIn, [&] {
            // The handler runs in every frame; this starts the wait in just one of them.
            if (driver.Loop().FrameCount() == 2) {
                task = AwaitAndNote(c.wait, seen);
            }
        });
        // Half a second is 30 frames, well past frame 13, the latest one expected.
        driver.RunFor(TimeSpan::FromSeconds(0.5));
        EXPECT_EQ(seen.frame, c.frame);
        EXPECT_EQ(seen.phase, c.phase);
    }
}

TEST(FrameWaitTests, ScaledDelayFollowsTheTimeScaleAndUnscaledDoesNot) {
    TestDriver driver;
    driver.Loop().SetTimeScale(0.5);
    Task<> scaled = Delay(TimeSpan::FromSeconds(1));
    Task<> unscaled = Delay(TimeSpan::FromSeconds(1), Core::TimeKind::Unscaled);
    // At a scale of 0.5 this second gives the scaled delay only 0.5 s. The 5 s at scale 0 add
    // nothing, and the last 0.5 s at scale 1 bring it to exactly 1 s.
    driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    driver.Loop().SetTimeScale(0);
    driver.RunFor(TimeSpan::FromSeconds(5));
    EXPECT_FALSE(scaled.IsCompleted());
    driver.Loop().SetTimeScale(1);
    driver.RunFor(TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(scaled.IsCompletedSuccessfully());
}

// The wall clock runs on through a pause and a time scale of 0, and a device clock set forward
// moves it alone, so only the wall-clock delay sees that time pass.
TEST(FrameWaitTests, WallClockDelayRunsOnThroughAPauseAndATimeScaleOfZero) {
    TestDriver driver;
    Task<> wall = Delay(TimeSpan::FromSeconds(10), Core::TimeKind::Wall);
    Task<> unscaled = Delay(TimeSpan::FromSeconds(10), Core::TimeKind::Unscaled);
    Task<> scaled = Delay(TimeSpan::FromSeconds(10));
    driver.Loop().SetTimeScale(0);
    driver.Loop().Pause();
    driver.RunFor(TimeSpan::FromSeconds(9.9));
    EXPECT_FALSE(wall.IsCompleted());
    driver.Clock().SetUtcNow(driver.Clock().UtcNow() + TimeSpan::FromSeconds(0.2));
    // A step without any time of its own, so only the clock change counts: wall time becomes 9.9 +
    // 0.2 = 10.1 and passes 10, while unscaled time stays at 9.9.
    driver.Step(TimeSpan::Zero());
    EXPECT_TRUE(wall.IsCompletedSuccessfully());
    EXPECT_FALSE(unscaled.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_NEAR(driver.Loop().WallTime(), 10.1, 1e-6);
    EXPECT_NEAR(driver.Loop().UnscaledTime(), 9.9, 1e-6);
}

TEST(FrameWaitTests, CancellingEndsEveryWaitAtOnceWithTheCancelledError) {
    // No frame is stepped in this test, so none of these waits can end by itself and the token
    // alone explains a cancelled task.
    const std::vector<std::function<Task<>(CancellationToken)>> waits = {
        [](CancellationToken t) { return Delay(TimeSpan::FromSeconds(10), t); },
        [](CancellationToken t) { return Delay(TimeSpan::FromSeconds(10), Core::TimeKind::Unscaled, t); },
        [](CancellationToken t) { return Delay(TimeSpan::FromSeconds(10), Core::TimeKind::Wall, t); },
        [](CancellationToken t) { return NextFrame(t); },
        [](CancellationToken t) { return DelayFrame(100, t); },
        [](CancellationToken t) { return WaitForEndOfFrame(t); },
        [](CancellationToken t) { return WaitUntil([] { return false; }, t); },
    };
    for (std::size_t i = 0; i < waits.size(); ++i) {
        SCOPED_TRACE(i);
        TestDriver driver;
        CancellationTokenSource source;
        Task<> task = waits[i](source.Token());
        EXPECT_FALSE(task.IsCompleted());
        source.Cancel();
        EXPECT_TRUE(task.IsCanceled());

        // A token already cancelled fails the wait at once.
        EXPECT_TRUE(waits[i](source.Token()).IsCanceled());
    }
}

TEST(FrameWaitTests, CancelFromAnotherThreadEndsTheWaitOnTheMainThread) {
    TestDriver driver;
    CancellationTokenSource source;
    std::thread::id endedOn;
    // The token and the thread id are parameters and not captures: parameters are kept in the
    // coroutine frame, while captures would live in the lambda object, which is gone after this
    // statement although the coroutine is still suspended.
    Task<> task = [](CancellationToken token, std::thread::id& thread) -> Task<> {
        try {
            co_await Delay(TimeSpan::FromSeconds(10), token);
        } catch (const OperationCanceledException&) {
            // Recorded before the rethrow, which then ends the task as cancelled.
            thread = std::this_thread::get_id();
            throw;
        }
    }(source.Token(), endedOn);

    std::thread worker([&source] { source.Cancel(); });
    worker.join();
    // The worker has finished, so the cancel has certainly been requested. The task is still
    // pending because its end waits for the main thread, which handles it in the next step.
    EXPECT_FALSE(task.IsCompleted());
    driver.Step();
    EXPECT_TRUE(task.IsCanceled());
    // A default thread id equals that of no running thread, so this also proves that the catch
    // block ran.
    EXPECT_EQ(endedOn, std::this_thread::get_id());
}

TEST(FrameWaitTests, ConditionIsTestedAtOnceAndAThrowingOneFailsTheWait) {
    TestDriver driver;
    int tests = 0;
    Task<> atOnce = WaitUntil([&] {
        ++tests;
        return true;
    });
    EXPECT_TRUE(atOnce.IsCompletedSuccessfully());
    // One test, made during the call itself, since no frame has been stepped yet.
    EXPECT_EQ(tests, 1);

    Task<> throwing = WaitUntil([&driver] {
        if (driver.Loop().FrameCount() == 2) {
            throw std::runtime_error("condition failed");
        }
        return false;
    });
    // The exception from the condition must end up in the task and not escape from the loop
    // through this call.
    driver.StepFrames(2);
    EXPECT_TRUE(throwing.IsFaulted());
    EXPECT_THROW(throwing.Result(), std::runtime_error);
}

}  // namespace
}  // namespace Tovak::Tasks
