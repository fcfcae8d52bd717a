/*
 * Checks that chains release what their functions capture, whether they are disposed, end by
 * themselves or lose their source. A Probe is copied into the functions, and its count drops back
 * to 1, the test's own copy, when the chains are gone. FrameScheduler's live count and
 * HasObservers give the same answer for scheduled work and for the sources. The counts are also
 * read while chains still run, because a final 1 would prove little if nothing had been held.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/FrameScheduler.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Core::TimeSpan;
using Testing::Probe;

// Many kinds of chain over the same hot sources, each function holding a probe.
void SubscribeEverything(CompositeDisposable& subscriptions, const Probe& probe, Subject<int>& subject,
                         ReactiveProperty<int>& property, ReactiveCollection<int>& collection) {
    // Both the selector and the function of the stream it returns hold a probe, so a leak of the
    // outer chain or of an inner one shows in the count. A value of 1 starts a one-second timer.
    auto inner = [probe](int x) {
        return Observable<>::Timer(TimeSpan::FromSeconds(x)).Select([probe](std::int64_t) { return 1; });
    };
    subject.Where([probe](int x) { return x > 0; })
        .SelectMany(inner)
        .Merge(property.AsObservable())
        .Retry(3)
        .Timeout(TimeSpan::FromSeconds(30))
        .Share()
        .Subscribe([probe](int) {})
        .AddTo(subscriptions);
    // The interval starts only after both First streams have completed, and it has no end of its
    // own, so it depends on disposal to stop.
    Observable<>::WhenAll(subject.First(), property.Skip(1).First())
        .ContinueWith(
            [probe](const std::vector<int>&) { return Observable<>::Interval(TimeSpan::FromSeconds(1)); })
        .Subscribe([probe](std::int64_t) {}, [probe](std::exception_ptr) {})
        .AddTo(subscriptions);
    Observable<>::CombineLatest(subject.AsObservable(), collection.ObserveCountChanged(true))
        .Zip(Observable<>::EveryUpdate(), [probe](const auto&, std::int64_t) { return 0; })
        .Delay(TimeSpan::FromSeconds(1))
        .DelayFrame(2)
        .ThrottleFirst(TimeSpan::FromSeconds(1))
        .Catch([probe](std::exception_ptr) { return Observable<>::Never<int>(); })
        .Finally([probe] {})
        .DoOnCancelOrTerminate([probe] {})
        .Subscribe([probe](int) {})
        .AddTo(subscriptions);
    // Never keeps this chain from completing when the reset stream ends the first part. The timer
    // lies 100 seconds ahead, far beyond the three seconds the test runs.
    subject.TakeUntil(collection.ObserveReset())
        .Concat(Observable<>::Never<int>())
        .Amb(Observable<>::Timer(TimeSpan::FromSeconds(100)).Select([probe](std::int64_t) { return 0; }))
        .ObserveOnMainThread()
        .Subscribe([probe](int) {})
        .AddTo(subscriptions);
    Observable<>::ObserveEveryValueChanged([probe] { return 1; }).Subscribe().AddTo(subscriptions);
}

TEST(LifetimeTests, NothingIsHeldAfterEverySubscriptionIsDisposed) {
    Core::TestDriver driver;
    Subject<int> subject;
    ReactiveProperty<int> property(0);
    ReactiveCollection<int> collection;
    Probe probe;
    CompositeDisposable subscriptions;
    SubscribeEverything(subscriptions, probe, subject, property, collection);

    subject.OnNext(1);
    property.SetValue(2);
    collection.Add(3);
    driver.RunFor(TimeSpan::FromSeconds(3));
    // Proves that the chains hold probes and have frame work pending, so the checks after Dispose
    // compare against something real.
    EXPECT_GT(probe.Alive(), 1);
    EXPECT_GT(FrameScheduler::LiveCount(), 0u);

    subscriptions.Dispose();
    EXPECT_EQ(probe.Alive(), 1);
    EXPECT_EQ(FrameScheduler::LiveCount(), 0u);
    EXPECT_FALSE(subject.HasObservers());
    EXPECT_FALSE(property.HasObservers());
    driver.RunFor(TimeSpan::FromSeconds(1));  // nothing left to run
}

// A chain holds no cycle: once its source is gone, it goes too, disposed or not.
TEST(LifetimeTests, AChainGoesWithItsSource) {
    Core::TestDriver driver;
    Probe probe;
    std::weak_ptr<int> captured;
    {
        Subject<int> subject;
        // Only the Select function holds a copy beyond this local, so once the block ends the weak
        // pointer tells whether that function was destroyed.
        auto owned = std::make_shared<int>(5);
        captured = owned;
        (void)subject.Where([probe](int) { return true; })
            .Select([owned](int x) { return x + *owned; })
            .DoOnCancelOrTerminate([probe] {})
            .Subscribe([probe](int) {});
        (void)subject.Share().Subscribe([probe](int) {});
        subject.OnNext(1);
    }
    {
        // The frame loop goes, with its timers and everything their functions hold.
        Core::TestDriver other;
        (void)Observable<>::Interval(TimeSpan::FromSeconds(1))
            .Select([probe](std::int64_t x) { return x; })
            .Subscribe();
        // Runs the loop a little so that it goes away with the interval still active.
        other.StepFrames(2);
    }
    // The handles were discarded and no chain was disposed, so it is the end of the sources and of
    // the driver that freed everything.
    EXPECT_TRUE(captured.expired());
    EXPECT_EQ(probe.Alive(), 1);
}

TEST(LifetimeTests, AnEndedSubscriptionReleasesItsFunctionsBeforeItIsDisposed) {
    Probe probe;
    Subject<int> subject;
    Disposable subscription = subject.Take(1).Subscribe([probe](int) {}, [probe] {});
    subject.OnNext(1);
    // Take(1) has ended the chain on its first value. The handle is still in scope, but it must
    // not keep the two functions and their probes alive.
    EXPECT_EQ(probe.Alive(), 1);
    EXPECT_FALSE(subject.HasObservers());
    subscription.Dispose();
}

// Disposing itself from inside its own function releases the function after it has returned.
TEST(LifetimeTests, ASubscriberMayDisposeItselfWhileItRuns) {
    Probe probe;
    Subject<int> subject;
    Disposable subscription;
    int calls = 0;
    // The function disposes through a reference, as subscription is assigned only after Subscribe
    // returns.
    subscription = subject.Select([](int x) { return x; }).Subscribe([&calls, &subscription, probe](int) {
        ++calls;
        subscription.Dispose();
        // The two copies are the local one and the one captured here; 1 would mean that Dispose
        // had destroyed the function during its own call.
        EXPECT_EQ(probe.Alive(), 2);  // this very function is still alive while it runs
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(probe.Alive(), 1);
}

// A selector that can no longer be called is let go at once, with what it holds, while the chain
// still runs.
TEST(LifetimeTests, SelectorsAreReleasedOnceTheyCannotBeCalled) {
    Probe probe;
    Subject<int> outer;
    Subject<int> inner;
    (void)outer.SelectMany([probe, inner](int) { return inner.AsObservable(); }).Subscribe();
    (void)outer.ContinueWith([probe, inner](int) { return inner.AsObservable(); }).Subscribe();
    // SelectMany calls its selector now, while ContinueWith merely stores the 1.
    outer.OnNext(1);
    // SelectMany can drop its selector; ContinueWith calls its own with the stored 1 and then
    // drops it. Both chains still follow inner, which stays open, yet the count falls from 3 to 1.
    outer.OnCompleted();
    EXPECT_TRUE(inner.HasObservers());
    EXPECT_EQ(probe.Alive(), 1);
}

}  // namespace
}  // namespace Tovak::Rx
