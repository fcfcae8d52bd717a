#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Rx {
namespace {

using Testing::Recorder;

TEST(SubjectTests, DeliversAtOnceInSubscriptionOrder) {
    Subject<int> subject;
    std::vector<std::string> log;
    for (const char* name : {"a", "b", "c"}) {
        (void)subject.Subscribe([&log, name](int x) { log.push_back(name + std::to_string(x)); });
    }
    subject.OnNext(1);
    log.push_back("after");
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "after"}));
}

// Subscribers may leave, make others leave, or join while a value is delivered: one that left is not
// called again, even by the delivery in progress; one that joined hears the next value.
TEST(SubjectTests, SubscribersMayComeAndGoDuringADelivery) {
    Subject<int> subject;
    std::vector<std::string> log;
    Disposable self;
    Disposable later;
    self = subject.Subscribe([&](int x) {
        log.push_back("self" + std::to_string(x));
        self.Dispose();
    });
    (void)subject.Subscribe([&](int x) {
        log.push_back("killer" + std::to_string(x));
        later.Dispose();
        if (x == 1) {
            (void)subject.Subscribe([&log](int y) { log.push_back("joined" + std::to_string(y)); });
        }
    });
    later = subject.Subscribe([&](int x) { log.push_back("later" + std::to_string(x)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"self1", "killer1", "killer2", "joined2"}));
}

// A subscriber that raises the subject again is delivered the new value at once, nested in the first
// delivery; every subscriber still gets both values.
TEST(SubjectTests, ARaiseFromADeliveryIsDeliveredAtOnce) {
    Subject<int> subject;
    std::vector<std::string> log;
    (void)subject.Subscribe([&](int x) {
        log.push_back("a" + std::to_string(x));
        if (x == 1) {
            subject.OnNext(2);
        }
    });
    (void)subject.Subscribe([&](int x) { log.push_back("b" + std::to_string(x)); });
    subject.OnNext(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

// Waiters on one signal are tried in the order they began to wait, and the first one that finds the
// slot free takes it before the next one is tried.
TEST(SubjectTests, WaitersOnOneSignalAreTriedInOrderAndTheFirstReservesTheSlot) {
    Subject<Unit> slotFreed;
    int open = 1;
    std::vector<std::string> opened;
    for (const char* name : {"first", "second", "third"}) {
        (void)slotFreed.Where([&open](Unit) { return open < 1; })
            .First()
            .Subscribe([&open, &opened, name](Unit) {
                ++open;
                opened.push_back(name);
            });
    }
    open = 0;
    slotFreed.OnNext(Unit{});
    EXPECT_EQ(opened, (std::vector<std::string>{"first"}));
    open = 0;
    slotFreed.OnNext(Unit{});
    EXPECT_EQ(opened, (std::vector<std::string>{"first", "second"}));
}

TEST(SubjectTests, AThrowingSubscriberDoesNotKeepTheValueFromTheOthers) {
    Subject<int> subject;
    std::vector<int> seen;
    (void)subject.Subscribe([](int) { throw std::runtime_error("handler"); });
    (void)subject.Subscribe([&](int x) { seen.push_back(x); });
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(SubjectTests, ASubscriberAfterTheEndHearsTheEndAtOnce) {
    Subject<int> completed;
    completed.OnNext(1);
    completed.OnCompleted();
    completed.OnNext(2);
    Recorder<int> late;
    late.Watch(completed);
    EXPECT_TRUE(late.values.empty());
    EXPECT_EQ(late.completions, 1);

    Subject<int> failed;
    failed.OnError(std::make_exception_ptr(std::runtime_error("gone")));
    failed.OnCompleted();
    Recorder<int> lateToError;
    lateToError.Watch(failed);
    EXPECT_EQ(lateToError.errors, (std::vector<std::string>{"gone"}));
    EXPECT_EQ(lateToError.completions, 0);
    EXPECT_TRUE(failed.IsStopped());
}

TEST(SubjectTests, ASubjectIsAnObserverOfAnotherStream) {
    Subject<int> subject;
    Recorder<int> recorder;
    recorder.Watch(subject);
    (void)Observable<>::Return(4).Subscribe(subject);
    EXPECT_EQ(recorder.values, (std::vector<int>{4}));
    EXPECT_EQ(recorder.completions, 1);
}

}  // namespace
}  // namespace Tovak::Rx
