/*
 * Runs a table of operator cases twice: once to the end of each script, comparing values,
 * completions and error texts, and once with the subscription disposed before any value is sent.
 * Each row wraps a fresh subject through its apply function and a Recorder watches the result, so
 * both tests can share the table without carrying state from row to row. The remaining tests cover
 * what a row cannot script: values raised from inside a delivery, a second stream that stops the
 * first, and the order of actions around an end or a dispose.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/Exceptions.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Testing::Recorder;

// As an input end, None means the script sends no end at all, so an expected Completed or Error
// must then come from the operator itself.
enum class End { None, Completed, Error };

// One operator over a scripted subject: the values it is given, then how the subject ends.
struct Case {
    const char* name;
    // Takes the source as an Observable, so a row never sees the subject that feeds it and cannot
    // raise or end it.
    std::function<Observable<int>(const Observable<int>&)> apply;
    std::vector<int> input;
    End inputEnd;
    std::vector<int> values;
    End end;
    // Compared only when the expected end is Error. The text "source" stands for the scripted
    // error passed through; other texts show an error raised by the operator or by its callback.
    std::string error = "";
};

// With the input 1, 2, 3 the 1 gets through, the 2 turns into the error, and the 3 shows that
// nothing is delivered after that error.
int ThrowOnTwo(int x) {
    if (x == 2) {
        throw std::runtime_error("two");
    }
    return x;
}

const std::vector<Case>& Cases() {
    // Built at the first call and then shared by both tests. The rows must stay free of state: a
    // lambda that kept a counter would give the second test a different operator.
    static const std::vector<Case> cases = {
        {"Select",
         [](auto s) { return s.Select([](int x) { return x * 10; }); },
         {1, 2, 3},
         End::Completed,
         {10, 20, 30},
         End::Completed},
        {"Select passes the error on",
         [](auto s) { return s.Select([](int x) { return x * 10; }); },
         {1},
         End::Error,
         {10},
         End::Error,
         "source"},
        {"Select that throws",
         [](auto s) { return s.Select(ThrowOnTwo); },
         {1, 2, 3},
         End::None,
         {1},
         End::Error,
         "two"},
        {"Where",
         [](auto s) { return s.Where([](int x) { return x % 2 == 0; }); },
         {1, 2, 3, 4},
         End::Completed,
         {2, 4},
         End::Completed},
        {"Where that throws",
         [](auto s) { return s.Where([](int x) { return ThrowOnTwo(x) > 0; }); },
         {1, 2, 3},
         End::None,
         {1},
         End::Error,
         "two"},
        {"First", [](auto s) { return s.First(); }, {1, 2}, End::None, {1}, End::Completed},
        {"First with a predicate",
         [](auto s) { return s.First([](int x) { return x > 1; }); },
         {1, 2, 3},
         End::None,
         {2},
         End::Completed},
        {"First of nothing",
         [](auto s) { return s.First(); },
         {},
         End::Completed,
         {},
         End::Error,
         "Sequence contains no elements."},
        {"FirstOrDefault of nothing",
         [](auto s) { return s.FirstOrDefault(7); },
         {},
         End::Completed,
         {7},
         End::Completed},
        {"FirstOrDefault",
         [](auto s) { return s.FirstOrDefault(7); },
         {3, 4},
         End::None,
         {3},
         End::Completed},
        {"Take", [](auto s) { return s.Take(2); }, {1, 2, 3}, End::None, {1, 2}, End::Completed},
        {"Take(0)", [](auto s) { return s.Take(0); }, {1}, End::None, {}, End::Completed},
        {"Take more than there are",
         [](auto s) { return s.Take(5); },
         {1, 2},
         End::Completed,
         {1, 2},
         End::Completed},
        {"TakeWhile",
         [](auto s) { return s.TakeWhile([](int x) { return x < 3; }); },
         {1, 2, 3, 1},
         End::None,
         {1, 2},
         End::Completed},
        {"Skip", [](auto s) { return s.Skip(2); }, {1, 2, 3, 4}, End::Completed, {3, 4}, End::Completed},
        {"DistinctUntilChanged",
         [](auto s) { return s.DistinctUntilChanged(); },
         {1, 1, 2, 2, 1},
         End::Completed,
         {1, 2, 1},
         End::Completed},
        {"Do that throws",
         [](auto s) { return s.Do([](int x) { ThrowOnTwo(x); }); },
         {1, 2},
         End::None,
         {1},
         End::Error,
         "two"},
        {"Catch continues with the handler's stream",
         [](auto s) { return s.Catch([](std::exception_ptr) { return Observable<>::Return(9); }); },
         {1},
         End::Error,
         {1, 9},
         End::Completed},
        {"Catch of a kind lets other kinds pass",
         [](auto s) {
             // The word template is needed because s is a generic parameter: without it the <
             // after Catch would be read as less-than. The scripted error is a plain
             // std::runtime_error, so this handler is not chosen and its 9 must not appear.
             return s.template Catch<TimeoutException>(
                 [](const TimeoutException&) { return Observable<>::Return(9); });
         },
         {1},
         End::Error,
         {1},
         End::Error,
         "source"},
        {"Catch whose handler throws",
         [](auto s) {
             // The return type is spelled out because the body only throws, so it would otherwise
             // be deduced as void.
             return s.Catch([](std::exception_ptr) -> Observable<int> { throw std::logic_error("handler"); });
         },
         {},
         End::Error,
         {},
         End::Error,
         "handler"},
        {"ContinueWith the last value",
         [](auto s) { return s.ContinueWith([](int x) { return Observable<>::Return(x * 100); }); },
         {1, 2},
         End::Completed,
         {200},
         End::Completed},
        {"SelectMany of instant streams",
         [](auto s) { return s.SelectMany([](int x) { return Observable<>::Return(x + 1); }); },
         {1, 2},
         End::Completed,
         {2, 3},
         End::Completed},
        {"SelectMany of a failing stream",
         [](auto s) {
             // Throw has no argument that tells its value type, hence the explicit int. The inner
             // stream made for 1 fails at once and ends the whole, so the 2 must not add a second
             // "inner" error.
             return s.SelectMany([](int) { return Observable<>::Throw<int>(std::runtime_error("inner")); });
         },
         {1, 2},
         End::None,
         {},
         End::Error,
         "inner"},
    };
    return cases;
}

// Plays each row's script in full and compares everything the recorder heard.
TEST(OperatorTests, ValuesCompletionAndErrorsOfEachOperator) {
    for (const auto& c : Cases()) {
        // All rows share the same checks below, so the row's name has to be added to a failure
        // message to tell which one failed.
        SCOPED_TRACE(c.name);
        Subject<int> subject;
        Recorder<int> recorder;
        // The returned handle is dropped here, yet the values below still arrive: letting go of a
        // handle does not end the subscription.
        recorder.Watch(c.apply(subject));
        // The values go on even after the operator has ended. First completes on the 1, and the 2
        // that follows must leave the record at {1}.
        for (int value : c.input) {
            subject.OnNext(value);
        }
        if (c.inputEnd == End::Completed) {
            subject.OnCompleted();
        } else if (c.inputEnd == End::Error) {
            subject.OnError(std::make_exception_ptr(std::runtime_error("source")));
        }
        EXPECT_EQ(recorder.values, c.values);
        // Counted rather than kept as a flag, so a completion delivered twice fails too, as does
        // one delivered beside an error.
        EXPECT_EQ(recorder.completions, c.end == End::Completed ? 1 : 0);
        // Comparing whole lists catches a missing error, a second one and a wrong text in one
        // check.
        const std::vector<std::string> errors =
            c.end == End::Error ? std::vector<std::string>{c.error} : std::vector<std::string>{};
        EXPECT_EQ(recorder.errors, errors);
        // An operator that ended lets go of its source.
        if (c.end != End::None) {
            // This matters most in rows whose subject sends no end: after Take(2) of 1, 2, 3 the
            // subject is still live, so only the operator can have unsubscribed.
            EXPECT_FALSE(subject.HasObservers());
        }
    }
}

// Disposes each row right after subscribing and then plays its values, so whatever is recorded
// must have slipped past the dispose.
TEST(OperatorTests, DisposingInTheMiddleStopsDeliveryAndReleasesTheSource) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        Subject<int> subject;
        Recorder<int> recorder;
        Disposable subscription = recorder.Watch(c.apply(subject));
        subscription.Dispose();
        for (int value : c.input) {
            subject.OnNext(value);
        }
        // Sent to every row, whatever end its script names. FirstOrDefault would answer a
        // completion with its default 7 and First with an error, so these rows show that the end
        // is cut off as well as the values.
        subject.OnCompleted();
        EXPECT_FALSE(subject.HasObservers());
        // Take(0) completes at subscription, before it could be disposed.
        if (std::string(c.name) != "Take(0)") {
            // The exception is found by the row's name. If that row is renamed in the table alone,
            // it falls into these checks and its completion fails them.
            EXPECT_TRUE(recorder.values.empty());
            EXPECT_FALSE(recorder.Ended());
        }
    }
}

// A value that arrives while the last one is being delivered is not passed on.
TEST(OperatorTests, TakeAndFirstIgnoreAValueDeliveredDuringTheirLast) {
    // With Take(1) the 11 raised while 1 is delivered comes too late and is dropped. With Take(2)
    // the 11 is the second and last value, and the 21 raised during its delivery is dropped.
    for (int take : {1, 2}) {
        Subject<int> subject;
        std::vector<int> seen;
        int completions = 0;
        (void)subject.Take(take).Subscribe(
            [&](int x) {
                seen.push_back(x);
                // Raises the subject from inside its own delivery. An operator that counted a
                // value only after passing it on would let this recurse without end.
                subject.OnNext(x + 10);
            },
            [&] { ++completions; });
        subject.OnNext(1);
        const std::vector<int> expected = take == 1 ? std::vector<int>{1} : std::vector<int>{1, 11};
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(completions, 1);
    }
}

// Tries three kinds of other stream in turn: one that completes without a value, one that gives a
// value later, and one that gives it during subscription.
TEST(OperatorTests, TakeUntilEndsWhenTheOtherGivesAValue) {
    Subject<int> source;
    Subject<std::string> stop;
    Recorder<int> recorder;
    recorder.Watch(source.TakeUntil(stop.AsObservable()));
    source.OnNext(1);
    stop.OnCompleted();  // the other's completion is not a value: it goes on
    source.OnNext(2);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));
    EXPECT_FALSE(recorder.Ended());

    Subject<std::string> stopNow;
    Recorder<int> stopped;
    stopped.Watch(source.TakeUntil(stopNow.AsObservable()));
    stopNow.OnNext("stop");
    source.OnNext(3);
    EXPECT_TRUE(stopped.values.empty());
    EXPECT_EQ(stopped.completions, 1);
    // Asked of stopNow and not of source, because the first recorder is still subscribed to
    // source.
    EXPECT_FALSE(stopNow.HasObservers());

    // An other stream that gives a value at once: the source is never subscribed.
    Subject<int> untouched;
    Recorder<int> at;
    at.Watch(untouched.TakeUntil(Observable<>::Return(0)));
    // Nothing was raised by hand here, so the completion must have been delivered before Watch
    // returned.
    EXPECT_EQ(at.completions, 1);
    EXPECT_FALSE(untouched.HasObservers());
}

// Each script ends the stream twice in some way, and the exact log shows that the second end runs
// no action again.
TEST(OperatorTests, DoOnCancelOrTerminateAndFinallyRunExactlyOnce) {
    struct EndCase {
        const char* name;
        // Gets both the subject and the live subscription, so that a row can choose which of the
        // two ends the stream first.
        std::function<void(Subject<int>&, Disposable&)> end;
    };
    const std::vector<EndCase> cases = {
        {"completion then dispose",
         [](Subject<int>& s, Disposable& d) {
             s.OnCompleted();
             d.Dispose();
         }},
        {"error then dispose",
         [](Subject<int>& s, Disposable& d) {
             s.OnError(std::make_exception_ptr(std::runtime_error("x")));
             d.Dispose();
         }},
        {"dispose then completion",
         [](Subject<int>& s, Disposable& d) {
             d.Dispose();
             s.OnCompleted();
         }},
        {"dispose twice",
         [](Subject<int>&, Disposable& d) {
             d.Dispose();
             d.Dispose();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> subject;
        std::vector<std::string> log;
        // The order of the chain decides the expected logs: DoOnCancelOrTerminate stands nearest
        // to the subject, then Finally, then the subscriber's own handlers.
        Disposable subscription =
            subject.DoOnCancelOrTerminate([&] { log.push_back("cancel-or-terminate"); })
                .Finally([&] { log.push_back("finally"); })
                .Subscribe([](int) {}, [&](std::exception_ptr) { log.push_back("error"); },
                           [&] { log.push_back("completed"); });
        c.end(subject, subscription);
        // rfind with position 0 matches only at the start, so this is false for "completion then
        // dispose" although it contains the word. The row names therefore choose the expected log
        // and must keep their first word.
        const bool disposedFirst = std::string(c.name).rfind("dispose", 0) == 0;
        if (disposedFirst) {
            // A dispose goes upstream first, then runs each one's action.
            EXPECT_EQ(log, (std::vector<std::string>{"cancel-or-terminate", "finally"}));
        } else {
            // DoOnCancelOrTerminate runs before the end is passed on, Finally after it.
            const std::string end = std::string(c.name).rfind("error", 0) == 0 ? "error" : "completed";
            EXPECT_EQ(log, (std::vector<std::string>{"cancel-or-terminate", end, "finally"}));
        }
    }
}

TEST(OperatorTests, DoOnCancelOrTerminateRunsWhenAStreamThatNeverEndsIsLeft) {
    int runs = 0;
    // Never gives neither a value nor an end, so the dispose is the only thing that can run the
    // action.
    Disposable subscription = Observable<>::Never<int>().DoOnCancelOrTerminate([&] { ++runs; }).Subscribe();
    EXPECT_EQ(runs, 0);
    subscription.Dispose();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Tovak::Rx
