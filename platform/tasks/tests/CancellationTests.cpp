/*
 * Checks how a cancellation source, its tokens and their registrations act on each other.
 * Cancelling marks the tokens and runs their callbacks before Cancel returns, so the tests assert
 * right after it without stepping a frame. The way a source ends matters to its tokens: destroying
 * a live one cancels them, while disposing it, moving from it or assigning over it leaves them as
 * they were. Linked sources pass cancellation from parent to child and not back. Registrations are
 * held in named locals because destroying one removes its callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Tasks {
namespace {

TEST(CancellationTests, CallbacksRunInsideCancelInRegistrationOrderUnlessDisposed) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> log;

    CancellationTokenRegistration first = token.Register([&] { log.push_back("first"); });
    CancellationTokenRegistration disposedBefore = token.Register([&] { log.push_back("disposed before"); });
    // Declared ahead of `second`, whose callback disposes it, but registered after `second` below.
    // It is therefore still waiting its turn when that callback runs, and must be skipped.
    CancellationTokenRegistration disposedDuring;
    CancellationTokenRegistration second = token.Register([&] {
        log.push_back("second");
        disposedDuring.Dispose();
        // Registered during the cancellation: runs at once.
        CancellationTokenRegistration late = token.Register([&] { log.push_back("late"); });
    });
    disposedDuring = token.Register([&] { log.push_back("disposed during"); });
    CancellationTokenRegistration third = token.Register([&] { log.push_back("third"); });
    {
        // Goes out of scope before Cancel, so its callback must be missing from the log just like
        // one disposed by hand.
        CancellationTokenRegistration destroyed = token.Register([&] { log.push_back("destroyed"); });
    }
    disposedBefore.Dispose();

    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    // Marks the point where Cancel has returned. Being last in the log, it proves both that the
    // callbacks ran inside the first call and that the second call ran none of them again.
    log.push_back("after cancel");
    source.Cancel();

    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "late", "third", "after cancel"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    bool atOnce = false;
    CancellationTokenRegistration afterwards = token.Register([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

TEST(CancellationTests, ThrowingCallbackIsReportedAndTheOthersStillRun) {
    Core::ConsoleCapture console;
    CancellationTokenSource source;
    bool after = false;
    // Registered first, so it throws before the other callback has had its turn. `after` can then
    // become true only if the exception neither stopped the remaining callbacks nor left Cancel.
    CancellationTokenRegistration throwing =
        source.Token().Register([] { throw std::runtime_error("callback failed"); });
    CancellationTokenRegistration next = source.Token().Register([&] { after = true; });
    source.Cancel();
    EXPECT_TRUE(after);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "callback failed"));
}

TEST(CancellationTests, EmptyTokenIsNeverCancelled) {
    CancellationToken none = CancellationToken::None();
    bool called = false;
    // Registering on an empty token is allowed and gives a registration that has nothing to wait
    // for.
    CancellationTokenRegistration registration = none.Register([&] { called = true; });
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_FALSE(called);
    EXPECT_EQ(none, CancellationToken());
}

TEST(CancellationTests, LinkedSourceFollowsItsParents) {
    struct Case {
        std::string name;
        std::function<void(CancellationTokenSource& a, CancellationTokenSource& b,
                           CancellationTokenSource& linked)>
            act;
        bool linkedCancelled;
        // Shows the direction of the link: cancelling `linked` itself must leave this false.
        bool aCancelled;
    };
    const std::vector<Case> cases = {
        {"first parent", [](auto& a, auto&, auto&) { a.Cancel(); }, true, true},
        {"second parent", [](auto&, auto& b, auto&) { b.Cancel(); }, true, false},
        {"itself, not its parents", [](auto&, auto&, auto& linked) { linked.Cancel(); }, true, false},
        {"disposed, then a parent",
         [](auto& a, auto&, auto& linked) {
             // Disposing cuts the link to the parents, so `a` ends cancelled and `linked` does
             // not.
             linked.Dispose();
             a.Cancel();
         },
         false, true},
        {"nothing", [](auto&, auto&, auto&) {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource a;
        CancellationTokenSource b;
        CancellationTokenSource linked =
            CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
        c.act(a, b, linked);
        EXPECT_EQ(linked.Token().IsCancellationRequested(), c.linkedCancelled);
        EXPECT_EQ(a.IsCancellationRequested(), c.aCancelled);
    }

    CancellationTokenSource cancelled;
    cancelled.Cancel();
    // An empty token among the parents is accepted and adds nothing. The other parent is cancelled
    // already, so the new source starts out cancelled.
    CancellationTokenSource born =
        CancellationTokenSource::CreateLinkedTokenSource({CancellationToken(), cancelled.Token()});
    EXPECT_TRUE(born.IsCancellationRequested());

    // A chain: the grandchild hears the root through its parent.
    CancellationTokenSource root;
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({root.Token()});
    CancellationTokenSource grandchild = CancellationTokenSource::CreateLinkedTokenSource({child.Token()});
    root.Cancel();
    EXPECT_TRUE(grandchild.IsCancellationRequested());
}

TEST(CancellationTests, ReplacingASourceLeavesTheOldTokensAsTheyWere) {
    CancellationTokenSource source;
    CancellationToken old = source.Token();
    bool oldCalled = false;
    CancellationTokenRegistration onOld = old.Register([&] { oldCalled = true; });

    // Assigning over a live source drops its state without cancelling it, unlike destroying it.
    // Code that wants the old work stopped has to call Cancel first, as the `loop` case below
    // does.
    source = CancellationTokenSource();
    CancellationToken fresh = source.Token();
    EXPECT_FALSE(fresh == old);
    source.Cancel();
    EXPECT_TRUE(fresh.IsCancellationRequested());
    EXPECT_FALSE(old.IsCancellationRequested());
    EXPECT_FALSE(oldCalled);

    // The usual replacement: cancel the running work, then start over on a new source.
    CancellationTokenSource loop;
    CancellationToken first = loop.Token();
    loop.Cancel();
    // The temporary has been moved from by the time it is destroyed, so its destructor does not
    // cancel the state that `loop` has just taken over.
    loop = CancellationTokenSource();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(loop.Token().IsCancellationRequested());

    // A disposed source no longer cancels.
    CancellationTokenSource disposed;
    disposed.Dispose();
    disposed.Cancel();
    EXPECT_FALSE(disposed.Token().IsCancellationRequested());
}

TEST(CancellationTests, ADestroyedSourceCancelsItsTokenSoNoWaitIsLeftHanging) {
    Core::TestDriver driver;
    // The token and the task outlive the source, so both can be examined after it is gone. The
    // driver is never stepped, which leaves the source's destruction as the only thing that can
    // end the 60 second delay.
    CancellationToken token;
    Task<> waiting;
    {
        CancellationTokenSource source;
        token = source.Token();
        waiting = Delay(Core::TimeSpan::FromSeconds(60), token);
    }
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(waiting.IsCanceled());

    // A disposed or moved-from source leaves its tokens as they were.
    CancellationToken disposedToken;
    CancellationToken movedToken;
    CancellationTokenSource keeper;
    {
        CancellationTokenSource disposed;
        disposedToken = disposed.Token();
        disposed.Dispose();
        CancellationTokenSource moved;
        movedToken = moved.Token();
        // `keeper` takes over the state behind `movedToken`, so destroying the emptied `moved`
        // cancels nothing, and keeper.Cancel() still reaches the token.
        keeper = std::move(moved);
    }
    EXPECT_FALSE(disposedToken.IsCancellationRequested());
    EXPECT_FALSE(movedToken.IsCancellationRequested());
    keeper.Cancel();
    EXPECT_TRUE(movedToken.IsCancellationRequested());
}

}  // namespace
}  // namespace Tovak::Tasks
