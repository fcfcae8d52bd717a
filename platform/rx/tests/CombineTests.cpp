/*
 * Checks the operators that join several streams: which values come out, in what order, and which
 * notification ends the result. Most tests drive Subjects by hand and compare what a Recorder
 * collected, so the order of the OnNext and OnCompleted calls is the scenario itself. HasObservers
 * on a source shows whether the operator has let go of it. Where time matters, a TestDriver moves
 * it forward in fixed amounts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Core::TimeSpan;
using Testing::Recorder;

TEST(CombineTests, MergeInterleavesAndEndsWhenAllHaveCompleted) {
    Subject<int> a;
    Subject<int> b;
    Recorder<int> recorder;
    recorder.Watch(a.Merge(b));
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    b.OnNext(3);
    // One source has ended but b is still open, so the merged stream must go on.
    EXPECT_FALSE(recorder.Ended());
    b.OnCompleted();
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(recorder.completions, 1);

    Subject<int> c;
    Subject<int> d;
    Recorder<int> failed;
    failed.Watch(Observable<>::Merge(c, d));
    c.OnError(std::make_exception_ptr(std::runtime_error("c")));
    EXPECT_EQ(failed.errors, (std::vector<std::string>{"c"}));
    // An error does not wait for the other sources: it ends the merge at once and unsubscribes
    // from d, which is still open.
    EXPECT_FALSE(d.HasObservers());
}

TEST(CombineTests, ConcatSubscribesEachSourceWhenTheOneBeforeHasCompleted) {
    int secondSubscribed = 0;
    Subject<int> first;
    // Defer runs its function at subscription, so the counter shows the moment Concat turns to the
    // second source, not the moment the chain was built.
    auto second = Observable<>::Defer([&] {
        ++secondSubscribed;
        return Observable<>::Return(2);
    });
    Recorder<int> recorder;
    recorder.Watch(first.Concat(second));
    first.OnNext(1);
    EXPECT_EQ(secondSubscribed, 0);
    first.OnCompleted();
    EXPECT_EQ(secondSubscribed, 1);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(recorder.completions, 1);
}

// Chains of many instant steps (a flow of 32 steps, a retry loop) must not nest one call per step.
TEST(CombineTests, LongChainsOfInstantSourcesStayFlat) {
    // Every step emits and completes inside its own Subscribe. If each completion subscribed to
    // the next step from within, 100,000 steps would pile up on the call stack. The sum shows that
    // no step was skipped.
    std::vector<Observable<int>> steps(100'000, Observable<>::Return(1));
    int sum = 0;
    bool completed = false;
    (void)Observable<>::Concat(steps).Subscribe([&](int x) { sum += x; }, [&] { completed = true; });
    EXPECT_EQ(sum, 100'000);
    EXPECT_TRUE(completed);
}

TEST(CombineTests, ZipPairsValuesInOrderAndEndsWhenASourceIsUsedUp) {
    Subject<int> numbers;
    Subject<std::string> names;
    Recorder<std::string> recorder;
    recorder.Watch(
        numbers.Zip(names.AsObservable(), [](int n, const std::string& s) { return s + std::to_string(n); }));
    // Both numbers wait in order for a partner. "a" takes the 1 and gives "a1", so the 2 is left
    // when numbers completes.
    numbers.OnNext(1);
    numbers.OnNext(2);
    names.OnNext("a");
    numbers.OnCompleted();
    EXPECT_FALSE(recorder.Ended());  // 2 still waits for its pair
    // "b" takes the waiting 2. Numbers has ended and has nothing left to pair, so the result
    // completes and drops names although names is still open.
    names.OnNext("b");
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"a1", "b2"}));
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_FALSE(names.HasObservers());
}

TEST(CombineTests, CombineLatestGivesEveryChangeOnceAllHaveAValue) {
    Subject<int> a;
    Subject<int> b;
    Recorder<std::tuple<int, int>> recorder;
    recorder.Watch(Observable<>::CombineLatest(a.AsObservable(), b.AsObservable()));
    // The 1 is replaced by 2 before b has a value, so it appears in no pair. The first pair is {2,
    // 10}.
    a.OnNext(1);
    a.OnNext(2);
    b.OnNext(10);
    a.OnNext(3);
    a.OnCompleted();
    // A completed source keeps taking part with its last value: a stays at 3, which gives {3, 20}.
    b.OnNext(20);
    EXPECT_EQ(recorder.values, (std::vector<std::tuple<int, int>>{{2, 10}, {3, 10}, {3, 20}}));
    EXPECT_FALSE(recorder.Ended());
    b.OnCompleted();
    EXPECT_EQ(recorder.completions, 1);

    // A source that ends without a value leaves nothing to combine.
    Subject<int> c;
    Recorder<std::tuple<int, int>> empty;
    empty.Watch(Observable<>::CombineLatest(c.AsObservable(), Observable<>::Empty<int>()));
    EXPECT_EQ(empty.completions, 1);
    EXPECT_FALSE(c.HasObservers());
}

TEST(CombineTests, WhenAllGivesTheLastValuesOnceEverySourceHasCompleted) {
    struct Case {
        const char* name;
        std::vector<Observable<int>> sources;
        // The outer list holds the emissions, the inner one the values of a single emission. {{1,
        // 3}} is one result with two values, {{}} is one empty result, and {} means nothing was
        // emitted.
        std::vector<std::vector<int>> values;
        int completions;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"values",
         {Observable<>::Return(1), Observable<>::Return(2).Concat(Observable<>::Return(3))},
         {{1, 3}},
         1,
         {}},
        {"no sources", {}, {{}}, 1, {}},
        {"a source without a value", {Observable<>::Return(1), Observable<>::Empty<int>()}, {}, 1, {}},
        {"an error",
         {Observable<>::Never<int>(), Observable<>::Throw<int>(std::runtime_error("load"))},
         {},
         0,
         {"load"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder<std::vector<int>> recorder;
        // In the error case the first source never completes, so the expected "load" also shows
        // that an error ends the result without waiting for the rest.
        recorder.Watch(Observable<>::WhenAll(c.sources));
        EXPECT_EQ(recorder.values, c.values);
        EXPECT_EQ(recorder.completions, c.completions);
        EXPECT_EQ(recorder.errors, c.errors);
    }
}

// The signal form counts completions: a step that completes without a value still counts.
TEST(CombineTests, WhenAllOfSignalsWaitsForTheSlowestAndCountsEmptySteps) {
    Core::TestDriver driver;
    Recorder<Unit> recorder;
    recorder.Watch(Observable<>::WhenAll(Observable<>::Empty(),
                                         Observable<>::Timer(TimeSpan::FromSeconds(1)).AsUnitObservable(),
                                         Observable<>::ReturnUnit()));
    // The empty and the unit step have completed by now; the one-second timer is halfway and holds
    // back the signal. The next half second brings it to its end.
    driver.RunFor(TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(recorder.Ended());
    driver.RunFor(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(recorder.values.size(), 1u);
    EXPECT_EQ(recorder.completions, 1);

    Recorder<Unit> none;
    // With no steps to wait for, the signal comes during Subscribe, so no time has to pass.
    none.Watch(Observable<>::WhenAll(std::vector<Observable<Unit>>{}));
    EXPECT_EQ(none.values.size(), 1u);
}

TEST(CombineTests, AmbFollowsTheFirstToNotifyAndDropsTheOthers) {
    Subject<int> reply;
    Subject<int> error;
    Subject<int> closed;
    Recorder<int> recorder;
    recorder.Watch(Observable<>::Amb(reply, error, closed));
    // This subject is an ordinary stream of values despite its name. Its 2 comes first and decides
    // the race, so the 1 from reply is dropped and the later 3 still passes.
    error.OnNext(2);
    reply.OnNext(1);
    error.OnNext(3);
    EXPECT_EQ(recorder.values, (std::vector<int>{2, 3}));
    EXPECT_FALSE(reply.HasObservers());
    EXPECT_FALSE(closed.HasObservers());

    // A completion wins as well.
    Subject<int> late;
    Recorder<int> completed;
    completed.Watch(late.Amb(Observable<>::Empty<int>()));
    EXPECT_EQ(completed.completions, 1);
    EXPECT_FALSE(late.HasObservers());

    // A source that answers at once: the ones after it are never subscribed.
    Subject<int> never;
    Recorder<int> instant;
    instant.Watch(Observable<>::Return(5).Amb(never));
    EXPECT_EQ(instant.values, (std::vector<int>{5}));
    EXPECT_FALSE(never.HasObservers());
}

TEST(CombineTests, SelectManyMergesItsInnerStreamsAndEndsAfterAll) {
    Subject<int> outer;
    std::vector<Subject<std::string>> inners(2);
    Recorder<std::string> recorder;
    // The value is the index of the inner stream to follow. The subjects are captured by
    // reference, so the test can drive them after the selector has returned.
    recorder.Watch(outer.SelectMany([&](int i) { return inners[i].AsObservable(); }));
    outer.OnNext(0);
    outer.OnNext(1);
    // Results come in the order the inner streams emit, not the order they were subscribed: "b"
    // precedes "a".
    inners[1].OnNext("b");
    inners[0].OnNext("a");
    outer.OnCompleted();
    inners[0].OnCompleted();
    EXPECT_FALSE(recorder.Ended());
    inners[1].OnCompleted();
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(recorder.completions, 1);
}

// The source ends from inside the selector: the inner stream made for that value still counts.
TEST(CombineTests, SelectManyWaitsForTheInnerStreamOfAValueDuringWhichTheSourceEnded) {
    Subject<int> outer;
    Recorder<int> recorder;
    recorder.Watch(outer.SelectMany([&](int x) {
        // Completing here makes the source end before the timer stream exists. The result may
        // complete only after that timer has given 7.
        outer.OnCompleted();
        return Observable<>::Timer(TimeSpan::FromSeconds(1)).Select([x](std::int64_t) { return x; });
    }));
    Core::TestDriver driver;
    outer.OnNext(7);
    EXPECT_FALSE(recorder.Ended());
    driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_EQ(recorder.values, (std::vector<int>{7}));
    EXPECT_EQ(recorder.completions, 1);
}

TEST(CombineTests, DisposingACombinationReleasesEverySource) {
    Subject<int> a;
    Subject<int> b;
    std::vector<Disposable> subscriptions = {
        a.Merge(b).Subscribe(),
        Observable<>::Zip(a.AsObservable(), b.AsObservable()).Subscribe(),
        Observable<>::CombineLatest(a.AsObservable(), b.AsObservable()).Subscribe(),
        Observable<>::WhenAll(a, b).Subscribe(),
        a.Amb(b).Subscribe(),
        a.SelectMany([&](int) { return b.AsObservable(); }).Subscribe(),
        a.Concat(b).Subscribe(),
    };
    // This value makes SelectMany subscribe to b, so disposal has an inner subscription to release
    // too. Concat is still on a, which has not completed.
    a.OnNext(1);
    for (auto& subscription : subscriptions) {
        subscription.Dispose();
    }
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());
}

}  // namespace
}  // namespace Tovak::Rx
