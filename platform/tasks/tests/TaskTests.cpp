#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Try.h"
#include "platform/tasks/WhenAll.h"

namespace Tovak::Tasks {
namespace {

using Core::FramePhase;
using Core::TestDriver;
using Core::TimeSpan;

Task<int> Child(TaskCompletionSource<int>& source, std::vector<std::string>& log) {
    log.push_back("child starts");
    const int value = co_await source.GetTask();
    log.push_back("child resumes");
    co_return value * 2;
}

Task<> Parent(TaskCompletionSource<int>& source, std::vector<std::string>& log) {
    log.push_back("parent starts");
    const int value = co_await Child(source, log);
    log.push_back("parent resumes with " + std::to_string(value));
}

TEST(TaskTests, RunsSynchronouslyToTheFirstSuspensionAndResumesInsideTheCompletion) {
    TestDriver driver;
    TaskCompletionSource<int> source;
    std::vector<std::string> log;

    Task<> parent = Parent(source, log);
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts"}));
    EXPECT_FALSE(parent.IsCompleted());

    // Completed in the middle of a frame: the whole chain resumes inside the call, in that frame.
    driver.Loop().AddPhaseHandler(FramePhase::Update, [&] {
        if (driver.Loop().FrameCount() == 2) {
            log.push_back("completing");
            EXPECT_TRUE(source.TrySetResult(21));
            log.push_back("completed");
        }
    });
    driver.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts", "completing", "child resumes",
                                             "parent resumes with 42", "completed"}));
    EXPECT_TRUE(parent.IsCompletedSuccessfully());
}

Task<int> AwaitCompleted(std::int64_t& frameAfter, TaskCompletionSource<int>& completedSource) {
    int sum = co_await FromResult(1);
    co_await CompletedTask();
    sum += co_await completedSource.GetTask();
    co_await DelayFrame(0);
    co_await Delay(TimeSpan::Zero());
    co_await WaitUntil([] { return true; });
    frameAfter = Core::FrameLoop::Main().FrameCount();
    co_return sum;
}

TEST(TaskTests, AlreadyCompletedAwaitablesResumeInTheSameFrame) {
    TestDriver driver;
    TaskCompletionSource<int> completedSource;
    ASSERT_TRUE(completedSource.TrySetResult(2));
    std::int64_t frameAfter = -1;
    Task<int> task;
    driver.Loop().AddPhaseHandler(FramePhase::Update, [&] {
        if (driver.Loop().FrameCount() == 3) {
            task = AwaitCompleted(frameAfter, completedSource);
            EXPECT_TRUE(task.IsCompleted());
        }
    });
    driver.StepFrames(3);
    EXPECT_EQ(frameAfter, 3);
    EXPECT_EQ(task.Result(), 3);
}

Task<int> Fails() {
    throw std::runtime_error("broken");
    co_return 0;
}

Task<std::string> CatchesFromChild() {
    try {
        co_await Fails();
    } catch (const std::runtime_error& error) {
        co_return std::string("caught ") + error.what();
    }
    co_return std::string("not caught");
}

TEST(TaskTests, FailuresTravelThroughAwaitsAndResults) {
    EXPECT_EQ(CatchesFromChild().Result(), "caught broken");

    Task<int> failed = Fails();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(failed.IsCanceled());
    EXPECT_THROW(failed.Result(), std::runtime_error);

    Task<> canceled = FromCanceled();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_THROW(canceled.Result(), OperationCanceledException);

    Task<int> fromException = FromException<int>(std::make_exception_ptr(std::out_of_range("range")));
    EXPECT_THROW(fromException.Result(), std::out_of_range);

    TaskCompletionSource<int> pending;
    EXPECT_THROW(pending.GetTask().Result(), std::logic_error);
}

TEST(TaskTests, MisusesFailTheAwaitingTaskClearly) {
    TaskCompletionSource<> source;
    Task<> awaited = source.GetTask();
    auto awaitIt = [](Task<>& task) -> Task<> { co_await task; };
    Task<> first = awaitIt(awaited);
    Task<> second = awaitIt(awaited);
    EXPECT_THROW(second.Result(), std::logic_error);
    source.TrySetResult();
    EXPECT_TRUE(first.IsCompletedSuccessfully());

    EXPECT_THROW(WhenAll(CompletedTask(), Task<>()).Result(), std::invalid_argument);
    EXPECT_THROW(Try(Task<int>()).Result(), std::invalid_argument);
    EXPECT_THROW(awaitIt(awaited = Task<>()).Result(), std::logic_error);
}

Task<> FailsAfter(TaskCompletionSource<>& source, const char* message) {
    co_await source.GetTask();
    throw std::runtime_error(message);
}

TEST(TaskTests, ForgottenTaskFailuresReachTheConsoleOnceAndCancellationsDoNot) {
    TestDriver driver;
    Core::ConsoleCapture console;
    TaskCompletionSource<> later;
    TaskCompletionSource<> canceled;

    FailsAfter(later, "late failure").Forget();
    Fails().Forget();  // already failed when forgotten
    FromCanceled().Forget();
    [](TaskCompletionSource<>& source) -> Task<> { co_await source.GetTask(); }(canceled).Forget();
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Exception), 1u);

    later.TrySetResult();
    canceled.TrySetCanceled();
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Exception), 2u);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "broken"));
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "late failure"));
}

TEST(TaskTests, ForgottenTaskRunsToItsEndAndFreesItself) {
    TestDriver driver;
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    bool finished = false;
    []([[maybe_unused]] std::shared_ptr<int> held, bool& done) -> Task<> {
        co_await NextFrame();
        co_await Delay(TimeSpan::FromSeconds(0.1));
        done = true;
    }(std::move(alive), finished)
                                                                      .Forget();
    EXPECT_FALSE(watch.expired());
    driver.RunFor(TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(finished);
    EXPECT_TRUE(watch.expired());
}

TEST(TaskTests, CompletionSourceTakesTheFirstCompletionAndCancelsWhenDestroyed) {
    TestDriver driver;
    TaskCompletionSource<std::string> source;
    Task<std::string> task = source.GetTask();
    EXPECT_THROW((void)source.GetTask(), std::logic_error);
    EXPECT_TRUE(source.TrySetResult("first"));
    EXPECT_FALSE(source.TrySetResult("second"));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(task.Result(), "first");

    Task<> orphan;
    {
        TaskCompletionSource<> dropped;
        orphan = dropped.GetTask();
    }
    EXPECT_TRUE(orphan.IsCanceled());
}

TEST(TaskTests, CompletionFromAnotherThreadResumesOnTheMainThreadInTheQueueDrain) {
    TestDriver driver;
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    std::optional<FramePhase> resumedIn;
    Task<int> task = [](TaskCompletionSource<int>& from, std::thread::id& thread,
                        std::optional<FramePhase>& phase) -> Task<int> {
        const int value = co_await from.GetTask();
        thread = std::this_thread::get_id();
        phase = Core::FrameLoop::Main().CurrentPhase();
        co_return value;
    }(source, resumedOn, resumedIn);

    std::thread worker([&source] { EXPECT_TRUE(source.TrySetResult(7)); });
    worker.join();
    EXPECT_FALSE(task.IsCompleted());

    driver.Step();
    EXPECT_EQ(task.Result(), 7);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(resumedIn, FramePhase::QueueDrain);
}

}  // namespace
}  // namespace Tovak::Tasks
