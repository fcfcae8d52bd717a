#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/rx/Exceptions.h"
#include "platform/rx/FrameScheduler.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/ToTask.h"

namespace Tovak::Tasks {
namespace {

using Core::TestDriver;
using Core::TimeSpan;
using Rx::Observable;
using Rx::Subject;
using Rx::Unit;

// A stream of signals is awaited as a plain step, any other stream as its first value.
static_assert(std::is_same_v<decltype(ToTask(std::declval<Subject<Unit>>())), Task<>>);
static_assert(std::is_same_v<decltype(ToTask(std::declval<Subject<int>>())), Task<std::optional<int>>>);

std::string Describe(const Task<std::optional<int>>& task) {
    if (!task.IsCompleted()) {
        return "pending";
    }
    if (task.IsCanceled()) {
        return "cancelled";
    }
    if (task.IsFaulted()) {
        return "error " + Rx::ErrorMessage(task.Exception());
    }
    const std::optional<int>& value = task.Result();
    return value ? "value " + std::to_string(*value) : "none";
}

std::string Describe(const Task<>& task) {
    if (!task.IsCompleted()) {
        return "pending";
    }
    if (task.IsCanceled()) {
        return "cancelled";
    }
    return task.IsFaulted() ? "error " + Rx::ErrorMessage(task.Exception()) : "done";
}

std::exception_ptr Broken() {
    return std::make_exception_ptr(std::runtime_error("broken"));
}

template <typename T>
struct StreamCase {
    std::string name;
    std::function<Observable<T>(Subject<T>&)> stream;
    std::function<void(Subject<T>&, TestDriver&)> drive;
    std::string atStart;
    std::string atEnd;
};

void Nothing(Subject<int>&, TestDriver&) {}

TEST(ToTaskTests, CompletesWithTheFirstValueNoneOnAnEmptyStreamOrTheStreamsError) {
    const auto subject = [](Subject<int>& s) { return s.AsObservable(); };
    const std::vector<StreamCase<int>> cases = {
        {"synchronous value", [](Subject<int>&) { return Observable<>::Return(7); }, Nothing, "value 7",
         "value 7"},
        {"first of several values", subject,
         [](Subject<int>& s, TestDriver&) {
             s.OnNext(3);
             s.OnNext(4);
         },
         "pending", "value 3"},
        {"first value that passes a filter",
         [](Subject<int>& s) { return s.Where([](int x) { return x > 10; }); },
         [](Subject<int>& s, TestDriver&) {
             s.OnNext(3);
             s.OnNext(12);
         },
         "pending", "value 12"},
        {"timer",
         [](Subject<int>&) {
             return Observable<>::Timer(TimeSpan::FromSeconds(1)).Select([](auto) { return 9; });
         },
         [](Subject<int>&, TestDriver& d) { d.RunFor(TimeSpan::FromSeconds(1)); }, "pending", "value 9"},
        {"empty", [](Subject<int>&) { return Observable<>::Empty<int>(); }, Nothing, "none", "none"},
        {"completion without a value", subject, [](Subject<int>& s, TestDriver&) { s.OnCompleted(); },
         "pending", "none"},
        {"synchronous error", [](Subject<int>&) { return Observable<>::Throw<int>(Broken()); }, Nothing,
         "error broken", "error broken"},
        {"error", subject, [](Subject<int>& s, TestDriver&) { s.OnError(Broken()); }, "pending",
         "error broken"},
        {"error after a value", subject,
         [](Subject<int>& s, TestDriver&) {
             s.OnNext(1);
             s.OnError(Broken());
         },
         "pending", "value 1"},
    };
    for (const StreamCase<int>& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        Subject<int> subject;
        Task<std::optional<int>> task = ToTask(c.stream(subject));
        EXPECT_EQ(Describe(task), c.atStart);
        c.drive(subject, driver);
        EXPECT_EQ(Describe(task), c.atEnd);
        // The subscription is gone once the task has its answer.
        EXPECT_FALSE(subject.HasObservers());
        EXPECT_EQ(Rx::FrameScheduler::LiveCount(), 0u);
    }
}

TEST(ToTaskTests, SignalStreamGoesOnAtItsFirstValueOrItsCompletion) {
    const auto subject = [](Subject<Unit>& s) { return s.AsObservable(); };
    const auto none = [](Subject<Unit>&, TestDriver&) {};
    const std::vector<StreamCase<Unit>> cases = {
        {"value and completion", [](Subject<Unit>&) { return Observable<>::ReturnUnit(); }, none, "done",
         "done"},
        {"bare completion", [](Subject<Unit>&) { return Observable<>::Empty<Unit>(); }, none, "done", "done"},
        {"a raise of a signal that goes on", subject, [](Subject<Unit>& s, TestDriver&) { s.OnNext(Unit{}); },
         "pending", "done"},
        {"completion later", subject, [](Subject<Unit>& s, TestDriver&) { s.OnCompleted(); }, "pending",
         "done"},
        {"next frame", [](Subject<Unit>&) { return Observable<>::NextFrame(); },
         [](Subject<Unit>&, TestDriver& d) { d.Step(); }, "pending", "done"},
        {"error", subject, [](Subject<Unit>& s, TestDriver&) { s.OnError(Broken()); }, "pending",
         "error broken"},
        {"nothing yet", subject, none, "pending", "pending"},
    };
    for (const StreamCase<Unit>& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        Subject<Unit> subject;
        Task<> task = ToTask(c.stream(subject));
        EXPECT_EQ(Describe(task), c.atStart);
        c.drive(subject, driver);
        EXPECT_EQ(Describe(task), c.atEnd);
        EXPECT_EQ(subject.HasObservers(), c.atEnd == "pending");
    }
}

// A stream whose every subscription is counted, and whose chain holds a probe.
struct Watched {
    Subject<int> subject;
    Rx::Testing::Probe probe;
    int subscriptions = 0;

    Observable<int> FromSubject() {
        return Observable<>::Defer([this, probe = probe] {
            ++subscriptions;
            return subject.Select([probe](int x) { return x; });
        });
    }
    Observable<int> FromTimer() {
        return Observable<>::Defer([this, probe = probe] {
            ++subscriptions;
            return Observable<>::Timer(TimeSpan::FromSeconds(5)).Select([probe](auto) { return 1; });
        });
    }
};

struct EndCase {
    std::string name;
    std::function<Observable<int>(Watched&)> stream;
};

std::vector<EndCase> WatchedStreams() {
    return {
        {"subject", [](Watched& w) { return w.FromSubject(); }},
        {"timer", [](Watched& w) { return w.FromTimer(); }},
    };
}

// Nothing of the subscription is left: no observer on the subject, no timer, no copy of the chain.
void ExpectReleased(const Watched& watched, int probesDefined) {
    EXPECT_FALSE(watched.subject.HasObservers());
    EXPECT_EQ(Rx::FrameScheduler::LiveCount(), 0u);
    EXPECT_EQ(watched.probe.Alive(), probesDefined);
}

TEST(ToTaskTests, CancellingTheTokenMidWaitDisposesTheSubscriptionAndCancelsTheTask) {
    for (const EndCase& c : WatchedStreams()) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        Watched watched;
        CancellationTokenSource cancellation;
        Observable<int> stream = c.stream(watched);
        const int probesDefined = watched.probe.Alive();
        Task<std::optional<int>> task = ToTask(stream, cancellation.Token());
        driver.Step();
        EXPECT_EQ(Describe(task), "pending");
        EXPECT_GT(watched.probe.Alive(), probesDefined);

        cancellation.Cancel();
        EXPECT_EQ(Describe(task), "cancelled");
        ExpectReleased(watched, probesDefined);
        watched.subject.OnNext(1);
        driver.RunFor(TimeSpan::FromSeconds(6));
        EXPECT_EQ(Describe(task), "cancelled");
        EXPECT_EQ(watched.subscriptions, 1);
    }
}

TEST(ToTaskTests, TaskDestroyedMidAwaitLeavesNoSubscriptionBehind) {
    for (const EndCase& c : WatchedStreams()) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        Watched watched;
        Observable<int> stream = c.stream(watched);
        const int probesDefined = watched.probe.Alive();
        int resumed = 0;
        {
            Task<> awaiting = [](Observable<int> awaited, int& resumed) -> Task<> {
                co_await ToTask(std::move(awaited));
                ++resumed;
            }(stream, resumed);
            EXPECT_GT(watched.probe.Alive(), probesDefined);
        }
        ExpectReleased(watched, probesDefined);
        watched.subject.OnNext(1);
        driver.RunFor(TimeSpan::FromSeconds(6));
        EXPECT_EQ(resumed, 0);
    }
}

TEST(ToTaskTests, TokenAlreadyCancelledFailsAtOnceWithoutSubscribing) {
    TestDriver driver;
    Watched watched;
    CancellationTokenSource cancellation;
    cancellation.Cancel();
    EXPECT_EQ(Describe(ToTask(Observable<>::Return(1), cancellation.Token())), "cancelled");
    EXPECT_EQ(Describe(ToTask(watched.FromSubject(), cancellation.Token())), "cancelled");
    EXPECT_EQ(watched.subscriptions, 0);
}

// A stream whose notifications come from a worker thread.
Observable<int> FromWorker(int value) {
    return Observable<>::Create<int>([value](Rx::Observer<int> observer) {
        std::thread worker([observer, value] {
            observer.OnNext(value);
            observer.OnCompleted();
        });
        worker.join();
    });
}

Task<> AwaitOnMainThread(Observable<int> stream, std::vector<std::string>& log) {
    const std::optional<int> value = co_await ToTask(std::move(stream));
    const bool onMain = Core::FrameLoop::Main().IsMainThread();
    log.push_back("value " + std::to_string(value.value_or(-1)) +
                  (onMain ? " on the main thread" : " elsewhere"));
}

TEST(ToTaskTests, AnotherThreadsValueAndCancelComeThroughTheMainThreadQueue) {
    TestDriver driver;
    std::vector<std::string> log;
    Task<> task = AwaitOnMainThread(FromWorker(4), log);
    EXPECT_TRUE(log.empty());
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"value 4 on the main thread"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    Subject<int> subject;
    CancellationTokenSource cancellation;
    Task<std::optional<int>> canceled = ToTask(subject.AsObservable(), cancellation.Token());
    std::thread canceller([&cancellation] { cancellation.Cancel(); });
    canceller.join();
    EXPECT_EQ(Describe(canceled), "pending");
    driver.Step();
    EXPECT_EQ(Describe(canceled), "cancelled");
    EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace Tovak::Tasks
