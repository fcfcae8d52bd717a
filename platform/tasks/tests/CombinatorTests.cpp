/*
 * Checks WhenAll and WhenAny on value tasks, plain tasks and frame waits. Most tests hold tasks
 * back with completion sources used as gates: opening a gate on the main thread resumes its task
 * inside TrySetResult, and the combinator settles in the same call, so the order of completion is
 * exact and needs no frame loop.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/WhenAny.h"

namespace Tovak::Tasks {
namespace {

using Core::TestDriver;

// Sets `resumed` only once the gate has opened, so a flag still false after that shows that the
// coroutine was destroyed while waiting. The flag is held by reference and must outlive the task.
Task<int> ValueAfter(TaskCompletionSource<>& gate, int value, bool& resumed) {
    co_await gate.GetTask();
    resumed = true;
    co_return value;
}

Task<int> FailAfter(TaskCompletionSource<>& gate) {
    co_await gate.GetTask();
    throw std::runtime_error("second failed");
}

TEST(CombinatorTests, WhenAllKeepsTheOrderGivenAndFailsAsSoonAsOneFails) {
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    bool resumedA = false;
    bool resumedB = false;
    Task<std::vector<int>> all =
        WhenAll(ValueAfter(a, 1, resumedA), ValueAfter(b, 2, resumedB), FromResult(3));
    // The second task finishes first, yet its 2 must still come after the 1 of the first.
    b.TrySetResult();
    EXPECT_FALSE(all.IsCompleted());
    a.TrySetResult();
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    // Fails with the first failure at once; the task still pending is destroyed, never resumed.
    TaskCompletionSource<> slow;
    TaskCompletionSource<> failing;
    bool slowResumed = false;
    Task<std::vector<int>> failed = WhenAll(ValueAfter(slow, 1, slowResumed), FailAfter(failing));
    failing.TrySetResult();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // Opening the gate of a destroyed task is harmless: the source still completes, but nobody is
    // left to resume.
    slow.TrySetResult();
    EXPECT_FALSE(slowResumed);

    EXPECT_TRUE(WhenAll(std::vector<Task<int>>()).Result().empty());
    EXPECT_TRUE(WhenAll(std::vector<Task<>>()).IsCompletedSuccessfully());
    // A cancelled task counts as a failure and keeps its kind, so the joined task is cancelled and
    // not faulted.
    EXPECT_TRUE(WhenAll(FromCanceled(), CompletedTask()).IsCanceled());
}

TEST(CombinatorTests, WhenAllOfFramesCompletesWithTheLastOne) {
    TestDriver driver;
    Task<> all = WhenAll(NextFrame(), DelayFrame(3), CompletedTask());
    // NextFrame is done after one frame, but DelayFrame(3) needs a third, so the join is still
    // open here.
    driver.StepFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    driver.Step();
    EXPECT_TRUE(all.IsCompletedSuccessfully());
}

TEST(CombinatorTests, WhenAnyTakesTheFirstToCompleteAndDestroysTheRest) {
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    bool resumedA = false;
    bool resumedB = false;
    Task<WhenAnyResult<int>> any = WhenAny(ValueAfter(a, 1, resumedA), ValueAfter(b, 2, resumedB));
    b.TrySetResult();
    EXPECT_EQ(any.Result().index, 1u);
    EXPECT_EQ(any.Result().value, 2);
    a.TrySetResult();
    EXPECT_FALSE(resumedA);

    // Among those already completed, the first in order; a failure of the first is the result.
    bool unused = false;
    TaskCompletionSource<> never;
    // Index 0 is still pending and indexes 1 and 2 are both complete, so index 1 wins with the
    // value 5.
    Task<WhenAnyResult<int>> ready = WhenAny(ValueAfter(never, 0, unused), FromResult(5), FromResult(6));
    EXPECT_EQ(ready.Result().index, 1u);
    EXPECT_EQ(ready.Result().value, 5);

    TaskCompletionSource<> failing;
    TaskCompletionSource<> later;
    Task<WhenAnyResult<int>> failed = WhenAny(FailAfter(failing), ValueAfter(later, 0, unused));
    failing.TrySetResult();
    EXPECT_THROW(failed.Result(), std::runtime_error);

    // The exception is stored in the returned task, so it surfaces from Result().
    EXPECT_THROW(WhenAny(std::vector<Task<>>()).Result(), std::invalid_argument);
}

TEST(CombinatorTests, WhenAnyOfATimeoutAndWork) {
    TestDriver driver;
    TaskCompletionSource<> reply;
    Task<std::size_t> race = WhenAny(reply.GetTask(), Delay(Core::TimeSpan::FromSeconds(1)));
    // Half of the timeout has passed, so the reply wins with index 0.
    driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    reply.TrySetResult();
    EXPECT_EQ(race.Result(), 0u);

    TaskCompletionSource<> silent;
    Task<std::size_t> timedOut = WhenAny(silent.GetTask(), Delay(Core::TimeSpan::FromSeconds(1)));
    driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(timedOut.Result(), 1u);
}

}  // namespace
}  // namespace Tovak::Tasks
