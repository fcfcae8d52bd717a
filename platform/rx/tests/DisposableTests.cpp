/*
 * Checks when disposables run their actions: once per action, in a fixed order, and at once when
 * added to a holder that is already disposed. Most tests fill a holder with handles that write a
 * name to a log, then compare the log with the expected order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/SingleAssignmentDisposable.h"

namespace Tovak::Rx {
namespace {

// The log is captured by reference and must outlive the handle; the name is copied into the
// action.
Disposable Logging(std::vector<std::string>& log, std::string name) {
    return Disposable::Create([&log, name] { log.push_back(name); });
}

TEST(DisposableTests, CreateRunsItsActionOnceEvenWhenDisposedFromInsideIt) {
    int runs = 0;
    Disposable handle;
    // The action refers to handle by reference, because the variable gets its value after the
    // lambda is made. Three Dispose calls follow, one of them nested and one through a copy, yet
    // the count stays 1.
    handle = Disposable::Create([&] {
        ++runs;
        handle.Dispose();
    });
    Disposable copy = handle;
    handle.Dispose();
    copy.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(DisposableTests, CompositeDisposesInAddOrderAndAtOnceAfterwards) {
    std::vector<std::string> log;
    CompositeDisposable composite;
    composite.Add(Logging(log, "a"));
    Logging(log, "b").AddTo(composite);
    // An entry whose dispose adds another: the late one is disposed at once, after it.
    composite.Add(Disposable::Create([&] {
        log.push_back("c");
        composite.Add(Logging(log, "late"));
    }));
    composite.Dispose();
    composite.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "late"}));
    EXPECT_TRUE(composite.IsDisposed());

    composite.Add(Logging(log, "after"));
    EXPECT_EQ(log.back(), "after");
    // The late entry was disposed on arrival and not kept.
    EXPECT_EQ(composite.Count(), 0u);
}

TEST(DisposableTests, CompositeClearDisposesButStaysOpen) {
    std::vector<std::string> log;
    CompositeDisposable composite;
    composite.Add(Logging(log, "a"));
    composite.Clear();
    composite.Add(Logging(log, "b"));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(composite.IsDisposed());
    EXPECT_EQ(composite.Count(), 1u);
}

// Each holder disposes what it holds when it is destroyed, and a handle of it disposes it.
TEST(DisposableTests, HoldersDisposeWhenDestroyedOrThroughTheirHandle) {
    std::vector<std::string> log;
    Disposable outer;
    {
        CompositeDisposable composite;
        SerialDisposable serial;
        SingleAssignmentDisposable single;
        composite.Add(Logging(log, "composite"));
        serial.Set(Logging(log, "serial"));
        single.Set(Logging(log, "single"));
        CompositeDisposable nested;
        nested.Add(Logging(log, "nested"));
        // This handle outlives the block but does not keep the entry alive. Locals are destroyed
        // in reverse order of declaration, so nested goes first and composite last, which is the
        // order the log shows.
        outer = nested.AsDisposable();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"nested", "single", "serial", "composite"}));
}

TEST(DisposableTests, SerialDisposesTheOneItReplaces) {
    std::vector<std::string> log;
    SerialDisposable serial;
    serial.Set(Logging(log, "first"));
    serial.Set(Logging(log, "second"));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    serial.Dispose();
    serial.Set(Logging(log, "third"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(DisposableTests, SingleAssignmentSetAfterDisposeDisposesAtOnceAndRefusesASecondSet) {
    std::vector<std::string> log;
    SingleAssignmentDisposable single;
    single.Dispose();
    single.Set(Logging(log, "late"));
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
    // The first Set used up the one assignment even though the holder was already disposed, so
    // this one throws.
    EXPECT_THROW(single.Set(Logging(log, "again")), std::logic_error);
}

}  // namespace
}  // namespace Tovak::Rx
