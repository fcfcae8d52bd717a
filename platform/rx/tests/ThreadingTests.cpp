/*
 * Checks how notifications cross from a worker thread to the main thread, and how events become
 * streams. The driver runs the main loop by hand: what a worker sends through ObserveOnMainThread
 * waits until the test calls Step, so a test can look before and after the delivery. Workers are
 * joined before the expectations, which keeps the order of steps fixed.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Observable.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Testing::Recorder;

// A stream whose notifications come from another thread.
Observable<int> FromWorker(std::vector<int> values, bool complete) {
    // Joining inside the subscribe function means the notifications have all been sent by the time
    // Subscribe returns, so a test needs no waiting of its own.
    return Observable<>::Create<int>([values, complete](Observer<int> observer) {
        std::thread worker([observer, values, complete] {
            for (int value : values) {
                observer.OnNext(value);
            }
            if (complete) {
                observer.OnCompleted();
            }
        });
        worker.join();
    });
}

TEST(ThreadingTests, ObserveOnMainThreadDeliversAnotherThreadsNotificationsInTheNextDrain) {
    Core::TestDriver driver;
    std::vector<int> seen;
    std::vector<bool> onMain;
    bool completed = false;
    (void)FromWorker({1, 2, 3}, true)
        .ObserveOnMainThread()
        .Subscribe(
            [&](int x) {
                seen.push_back(x);
                onMain.push_back(driver.Loop().IsMainThread() &&
                                 driver.Loop().CurrentPhase() == Core::FramePhase::QueueDrain);
            },
            [&] { completed = true; });
    // The worker has already finished here, so an empty list shows that its values are queued
    // rather than late.
    EXPECT_TRUE(seen.empty());
    driver.Step();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(completed);
}

TEST(ThreadingTests, ObserveOnMainThreadDropsWhatWaitsWhenDisposed) {
    Core::TestDriver driver;
    Recorder<int> recorder;
    // The value and the completion are both waiting when Dispose runs; the step after it must
    // deliver neither.
    Disposable subscription = recorder.Watch(FromWorker({1}, true).ObserveOnMainThread());
    subscription.Dispose();
    driver.Step();
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_FALSE(recorder.Ended());
}

// No Step is called: a notification that starts on the main thread skips the queue.
TEST(ThreadingTests, ObserveOnMainThreadPassesMainThreadNotificationsAtOnce) {
    Core::TestDriver driver;
    Recorder<int> recorder;
    recorder.Watch(Observable<>::Return(1).ObserveOnMainThread());
    EXPECT_EQ(recorder.values, (std::vector<int>{1}));
    EXPECT_EQ(recorder.completions, 1);
}

TEST(ThreadingTests, FromEventTurnsRaisesIntoValuesUntilDisposed) {
    Core::Event<> clicked;
    Core::Event<int, std::string> message;
    int clicks = 0;
    // An event with several arguments gives one tuple per raise, while one without arguments can
    // be observed by a function that takes none.
    Recorder<std::tuple<int, std::string>> messages;
    Disposable clickSubscription = Observable<>::FromEvent(clicked).Subscribe([&] { ++clicks; });
    Disposable messageSubscription = messages.Watch(Observable<>::FromEvent(message));
    clicked.Raise();
    message.Raise(7, "hi");
    clickSubscription.Dispose();
    messageSubscription.Dispose();
    clicked.Raise();
    message.Raise(8, "bye");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(messages.values, (std::vector<std::tuple<int, std::string>>{{7, "hi"}}));
    // Being empty again shows that Dispose removed the handler from the event, not merely silenced
    // it.
    EXPECT_TRUE(clicked.Empty());
    EXPECT_TRUE(message.Empty());
}

// Raised on another thread, an event's values reach the main thread through ObserveOnMainThread.
TEST(ThreadingTests, FromEventRaisedOnAnotherThread) {
    Core::TestDriver driver;
    Core::Event<int> progress;
    Recorder<int> recorder;
    recorder.Watch(Observable<>::FromEvent(progress).ObserveOnMainThread());
    std::thread worker([&progress] {
        progress.Raise(1);
        progress.Raise(2);
    });
    worker.join();
    EXPECT_TRUE(recorder.values.empty());
    driver.Step();
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));
}

TEST(ThreadingTests, FromEventOfAGoneOwnerLeavesTheEventAlone) {
    // Declared outside the block so that it outlives both the owner and the event; the token is
    // what tells Dispose that the event can no longer be reached.
    Disposable subscription;
    {
        Core::Liveness owner;
        Core::Event<int> event;
        subscription = Observable<>::FromEvent(event, owner.Token()).Subscribe([](int) {});
        EXPECT_FALSE(event.Empty());
    }
    subscription.Dispose();  // the event is gone: nothing to remove, nothing touched
}

}  // namespace
}  // namespace Tovak::Rx
