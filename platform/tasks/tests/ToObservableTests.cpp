#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Liveness.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Exceptions.h"
#include "platform/rx/testing/Recorder.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/ToObservable.h"
#include "platform/tasks/tests/FrameSentinel.h"

namespace Tovak::Tasks {
namespace {

using Core::TestDriver;
using Core::TimeSpan;
using Rx::Testing::Recorder;
using Testing::FrameSentinel;

std::string Describe(const Recorder<int>& recorder) {
    std::string text;
    for (int value : recorder.values) {
        text += std::to_string(value) + " ";
    }
    if (recorder.completions > 0) {
        text += "completed";
    } else if (recorder.lastError != nullptr) {
        text += Rx::IsError<OperationCanceledException>(recorder.lastError)
                    ? "cancelled"
                    : "error " + recorder.errors.front();
    } else {
        text += "pending";
    }
    return text;
}

Task<int> AfterFrames(int frames, int value) {
    co_await DelayFrame(frames);
    co_return value;
}

Task<int> FailsAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

struct Sources {
    TaskCompletionSource<int> completion;
    Core::Liveness owner;
};

struct TaskCase {
    std::string name;
    std::function<Task<int>(Sources&)> start;
    std::function<void(Sources&)> drive;
    std::string atSubscribe;
    std::string atEnd;
};

TEST(ToObservableTests, GivesTheTasksValueThenCompletionOrItsFailure) {
    const auto step = [](Sources&) {};
    const std::vector<TaskCase> cases = {
        {"completed task", [](Sources&) { return FromResult(5); }, step, "5 completed", "5 completed"},
        {"task completed later", [](Sources& s) { return s.completion.GetTask(); },
         [](Sources& s) { s.completion.TrySetResult(8); }, "pending", "8 completed"},
        {"coroutine", [](Sources&) { return AfterFrames(2, 3); }, step, "pending", "3 completed"},
        {"failed task",
         [](Sources&) { return FromException<int>(std::make_exception_ptr(std::runtime_error("broken"))); },
         step, "error broken", "error broken"},
        {"failure later", [](Sources&) { return FailsAfterAFrame(); }, step, "pending", "error broken"},
        {"cancelled task", [](Sources& s) { return s.completion.GetTask(); },
         [](Sources& s) { s.completion.TrySetCanceled(); }, "pending", "cancelled"},
        {"task whose owner is gone", [](Sources& s) { return AfterFrames(2, 3).BindTo(s.owner.Token()); },
         [](Sources& s) { s.owner.Kill(); }, "pending", "cancelled"},
    };
    for (const TaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        Sources sources;
        Recorder<int> recorder;
        recorder.Watch(ToObservable([&] { return c.start(sources); }));
        EXPECT_EQ(Describe(recorder), c.atSubscribe);
        c.drive(sources);
        driver.StepFrames(3);
        EXPECT_EQ(Describe(recorder), c.atEnd);
    }
}

TEST(ToObservableTests, EachSubscriptionStartsItsOwnTask) {
    TestDriver driver;
    int starts = 0;
    Rx::Observable<int> stream = ToObservable([&starts] {
        ++starts;
        return AfterFrames(1, starts * 10);
    });
    EXPECT_EQ(starts, 0);
    Recorder<int> first;
    Recorder<int> second;
    first.Watch(stream);
    second.Watch(stream);
    EXPECT_EQ(starts, 2);
    driver.Step();
    EXPECT_EQ(Describe(first), "10 completed");
    EXPECT_EQ(Describe(second), "20 completed");

    // A task without a value gives a Unit.
    Recorder<Rx::Unit> signal;
    signal.Watch(ToObservable([] { return NextFrame(); }));
    EXPECT_TRUE(signal.values.empty());
    driver.Step();
    EXPECT_EQ(signal.values.size(), 1u);
    EXPECT_EQ(signal.completions, 1);

    // A factory that throws, or gives an empty task, fails the stream.
    Recorder<int> throwing;
    throwing.Watch(ToObservable([]() -> Task<int> { throw std::runtime_error("no task"); }));
    EXPECT_EQ(Describe(throwing), "error no task");
    Recorder<int> empty;
    empty.Watch(ToObservable([] { return Task<int>(); }));
    EXPECT_EQ(empty.errors.size(), 1u);
}

Task<int> CountedWork(int& frames, int& resumed) {
    FrameSentinel sentinel(frames);
    co_await Delay(TimeSpan::FromSeconds(1));
    ++resumed;
    co_return 1;
}

TEST(ToObservableTests, DisposingBeforeTheTaskEndsDestroysItWhileADroppedHandleLetsItRun) {
    TestDriver driver;
    int frames = 0;
    int resumed = 0;
    Rx::Observable<int> stream = ToObservable([&] { return CountedWork(frames, resumed); });

    Recorder<int> disposed;
    Rx::Disposable subscription = disposed.Watch(stream);
    EXPECT_EQ(frames, 1);
    subscription.Dispose();
    EXPECT_EQ(frames, 0);
    driver.RunFor(TimeSpan::FromSeconds(2));
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(Describe(disposed), "pending");

    Recorder<int> dropped;
    dropped.Watch(stream);
    driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(Describe(dropped), "1 completed");
}

TEST(ToObservableTests, SubscriberThatThrowsOnALaterEndIsReportedOnTheConsole) {
    TestDriver driver;
    Core::ConsoleCapture console;
    std::vector<int> values;
    // No error function: the error would be rethrown to whoever delivered it.
    (void)ToObservable(FailsAfterAFrame).Subscribe([&values](int value) { values.push_back(value); });
    int after = 0;
    (void)ToObservable([] { return AfterFrames(1, 2); }).Subscribe([](int) {
        throw std::logic_error("handler");
    });
    (void)ToObservable([] { return AfterFrames(1, 3); }).Subscribe([&after](int value) { after = value; });
    driver.Step();
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(after, 3);
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Exception), 2u);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "broken"));
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "handler"));
}

}  // namespace
}  // namespace Tovak::Tasks
