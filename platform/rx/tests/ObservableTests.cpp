/*
 * Checks the basic contract of a stream: nothing runs before Subscribe, values may be followed by
 * one completion or one error, and nothing arrives after that or after disposal. Most tests build
 * a stream, let a Recorder watch it and compare the values, completions and error messages. The
 * rest cover what Subscribe does when no error function is given, the functions that unit streams
 * accept, and chains in which a step completes empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Testing::Recorder;

TEST(ObservableTests, CreateAndDeferAreColdAndRunOncePerSubscription) {
    int created = 0;
    int deferred = 0;
    // The emitted number is the number of the run: the first subscriber gets 1 and the second 2,
    // which would fail if they shared a run or if building the stream started one.
    auto create =
        Observable<>::Create<int>([&](Observer<int> observer) { observer.EmitAndComplete(++created); });
    auto defer = Observable<>::Defer([&] { return Observable<>::Return(++deferred); });
    EXPECT_EQ(created + deferred, 0);

    Recorder<int> first;
    Recorder<int> second;
    first.Watch(create);
    second.Watch(create);
    first.Watch(defer);
    second.Watch(defer);
    EXPECT_EQ(first.values, (std::vector<int>{1, 1}));
    EXPECT_EQ(second.values, (std::vector<int>{2, 2}));
}

// One row of the table: make builds the stream inside the loop, and the other fields say what a
// recorder must have seen once Subscribe has returned.
struct FactoryCase {
    const char* name;
    std::function<Observable<int>()> make;
    std::vector<int> values;
    int completions;
    std::vector<std::string> errors;
};

TEST(ObservableTests, FactoriesGiveTheirThreeKindsOfEnding) {
    const std::vector<FactoryCase> cases = {
        {"Return", [] { return Observable<>::Return(7); }, {7}, 1, {}},
        {"Empty", [] { return Observable<>::Empty<int>(); }, {}, 1, {}},
        {"Never", [] { return Observable<>::Never<int>(); }, {}, 0, {}},
        {"Throw", [] { return Observable<>::Throw<int>(std::runtime_error("boom")); }, {}, 0, {"boom"}},
        {"default", [] { return Observable<int>(); }, {}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder<int> recorder;
        // The default row expects silence: a default-constructed Observable can be subscribed to
        // and behaves here like Never.
        recorder.Watch(c.make());
        EXPECT_EQ(recorder.values, c.values);
        EXPECT_EQ(recorder.completions, c.completions);
        EXPECT_EQ(recorder.errors, c.errors);
    }
}

TEST(ObservableTests, CreateKeepsTheGrammarAndReleasesItsResourceOnce) {
    int released = 0;
    Observer<int> kept;
    auto stream = Observable<>::Create<int>([&](Observer<int> observer) {
        // Keeping the observer lets the test notify after the stream has ended. Each subscription
        // replaces it.
        kept = observer;
        observer.OnNext(1);
        return Disposable::Create([&] { ++released; });
    });

    Recorder<int> completed;
    completed.Watch(stream);
    // Completion releases the resource without a Dispose. The value 2 and the late error that
    // follow must both be dropped.
    kept.OnCompleted();
    kept.OnNext(2);
    kept.OnError(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_EQ(completed.values, (std::vector<int>{1}));
    EXPECT_EQ(completed.completions, 1);
    EXPECT_TRUE(completed.errors.empty());
    EXPECT_EQ(released, 1);

    Recorder<int> disposed;
    // This is a copy of the handle that the recorder keeps, and disposing it ends the recorder's
    // subscription.
    Disposable subscription = disposed.Watch(stream);
    subscription.Dispose();
    subscription.Dispose();
    kept.OnNext(3);
    EXPECT_EQ(disposed.values, (std::vector<int>{1}));
    EXPECT_FALSE(disposed.Ended());
    // One release came from the completed subscription and one from this one; the second Dispose
    // added none.
    EXPECT_EQ(released, 2);
}

TEST(ObservableTests, AnExceptionFromCreateOrDeferIsTheStreamsError) {
    Recorder<int> created;
    // The functions here state their return type because a lambda that only throws would otherwise
    // be deduced to return void.
    created.Watch(
        Observable<>::Create<int>([](Observer<int>) -> Disposable { throw std::runtime_error("create"); }));
    Recorder<int> deferred;
    deferred.Watch(Observable<>::Defer([]() -> Observable<int> { throw std::runtime_error("defer"); }));
    EXPECT_EQ(created.errors, (std::vector<std::string>{"create"}));
    EXPECT_EQ(deferred.errors, (std::vector<std::string>{"defer"}));
}

TEST(ObservableTests, SubscribeWithoutAnErrorFunctionRethrowsToTheDeliverer) {
    Subject<int> subject;
    std::vector<int> seen;
    bool completed = false;
    (void)subject.Select([](int x) { return x + 1; }).Subscribe([&](int x) { seen.push_back(x); });
    (void)subject.Subscribe([&](int x) { seen.push_back(x * 10); }, [&] { completed = true; });
    subject.OnNext(1);
    // The error comes out of the OnError call itself, as neither subscriber has a function for it.
    // The completion function must stay silent, since an error is not a completion.
    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::runtime_error("fail"))), std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{2, 10}));
    EXPECT_FALSE(completed);

    // A cold stream fails inside Subscribe, so Subscribe itself throws.
    EXPECT_THROW(Observable<>::Throw<int>(std::logic_error("cold")).Subscribe(), std::logic_error);
}

TEST(ObservableTests, UnitStreamsTakeFunctionsOfNothing) {
    int signals = 0;
    (void)Observable<>::ReturnUnit().Subscribe([&] { ++signals; });
    (void)Observable<>::Return(5).AsUnitObservable().Subscribe([&] { ++signals; });
    // One signal came from each stream; the 5 was turned into a Unit, so a function without
    // parameters fits there too.
    EXPECT_EQ(signals, 2);
}

// A chain that waits for a value ends without one, and without an error, when a step completes empty.
TEST(ObservableTests, ACompletionWithoutAValueEndsAThenChainQuietly) {
    struct Case {
        const char* name;
        Observable<int> chain;
    };
    int laterSteps = 0;
    // The parameter is generic because the steps before it differ in type: WhenAll passes a
    // vector, the other chains an int. The counter is shared by all the cases.
    auto later = [&laterSteps](auto) {
        ++laterSteps;
        return Observable<>::Return(1);
    };
    const std::vector<Case> cases = {
        {"SelectMany", Observable<>::Empty<int>().SelectMany(later)},
        {"ContinueWith", Observable<>::Empty<int>().ContinueWith(later)},
        {"SelectMany of an empty step", Observable<>::Return(1)
                                            .SelectMany([](int) { return Observable<>::Empty<int>(); })
                                            .SelectMany(later)},
        {"WhenAll with an empty source",
         Observable<>::WhenAll(Observable<>::Return(1), Observable<>::Empty<int>()).SelectMany(later)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder<int> recorder;
        recorder.Watch(c.chain);
        EXPECT_TRUE(recorder.values.empty());
        EXPECT_EQ(recorder.completions, 1);
        EXPECT_TRUE(recorder.errors.empty());
    }
    // Checked once after the loop: in every chain an earlier step ended without a value, so the
    // last step had nothing to be called with.
    EXPECT_EQ(laterSteps, 0);
}

}  // namespace
}  // namespace Tovak::Rx
