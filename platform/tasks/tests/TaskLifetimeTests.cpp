#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/WhenAny.h"
#include "platform/tasks/tests/FrameSentinel.h"

namespace Tovak::Tasks {
namespace {

using Core::TestDriver;
using Core::TimeSpan;

using Testing::FrameSentinel;

struct Probe {
    int frames = 0;
    int resumed = 0;
};

// Everything a task may be suspended on, each completed by `Complete` (or never, for Never).
struct Waits {
    TaskCompletionSource<> source;
    CancellationTokenSource cancellation;
    Rx::Subject<Rx::Unit> signal;
};

using MakeWait = std::function<Task<>(Waits&)>;

Task<> Nested(Waits& waits) {
    co_await waits.source.GetTask();
}

Task<> AwaitAndCount(Probe& probe, Waits& waits, const MakeWait& makeWait) {
    FrameSentinel sentinel(probe.frames);
    co_await makeWait(waits);
    ++probe.resumed;
}

struct WaitCase {
    std::string name;
    MakeWait makeWait;
};

std::vector<WaitCase> AllWaits() {
    return {
        {"delay", [](Waits&) { return Delay(TimeSpan::FromSeconds(0.05)); }},
        {"unscaled delay",
         [](Waits& w) {
             return Delay(TimeSpan::FromSeconds(0.05), Core::TimeKind::Unscaled, w.cancellation.Token());
         }},
        {"next frame", [](Waits&) { return NextFrame(); }},
        {"frames", [](Waits&) { return DelayFrame(2); }},
        {"end of frame", [](Waits&) { return WaitForEndOfFrame(); }},
        {"condition",
         [](Waits&) { return WaitUntil([] { return Core::FrameLoop::Main().FrameCount() > 1; }); }},
        {"completion source", [](Waits& w) { return w.source.GetTask(); }},
        {"nested task", [](Waits& w) { return Nested(w); }},
        {"when all", [](Waits& w) { return WhenAll(Nested(w), NextFrame()); }},
        {"when any", [](Waits& w) -> Task<> { co_await WhenAny(Nested(w), DelayFrame(3)); }},
        {"try", [](Waits& w) -> Task<> { co_await Try(Nested(w)); }},
        {"stream", [](Waits& w) { return ToTask(w.signal.AsObservable(), w.cancellation.Token()); }},
        {"stream's first value",
         [](Waits& w) -> Task<> { co_await ToTask(w.signal.Select([](Rx::Unit) { return 1; })); }},
    };
}

TEST(TaskLifetimeTests, TaskDestroyedMidAwaitLeavesNothingBehind) {
    for (const WaitCase& wait : AllWaits()) {
        SCOPED_TRACE(wait.name);
        TestDriver driver;
        Probe keptProbe;
        Probe destroyedProbe;
        Waits keptWaits;
        Waits destroyedWaits;
        Task<> kept = AwaitAndCount(keptProbe, keptWaits, wait.makeWait);
        {
            Task<> destroyed = AwaitAndCount(destroyedProbe, destroyedWaits, wait.makeWait);
            EXPECT_EQ(destroyedProbe.frames, 1);
            EXPECT_FALSE(destroyed.IsCompleted());
        }
        EXPECT_EQ(destroyedProbe.frames, 0);
        EXPECT_FALSE(destroyedWaits.signal.HasObservers());
        // What the destroyed task waited on now completes: nothing may resume into its freed frame,
        // while the same wait left alone resumes once.
        keptWaits.source.TrySetResult();
        keptWaits.signal.OnNext(Rx::Unit{});
        destroyedWaits.source.TrySetResult();
        destroyedWaits.signal.OnNext(Rx::Unit{});
        destroyedWaits.cancellation.Cancel();
        driver.StepFrames(10);
        EXPECT_EQ(destroyedProbe.resumed, 0);
        EXPECT_EQ(keptProbe.resumed, 1);
        EXPECT_EQ(keptProbe.frames, 0);
        EXPECT_TRUE(kept.IsCompletedSuccessfully());
    }
}

TEST(TaskLifetimeTests, CoroutineAwaitingATaskHeldElsewhereEndsCancelledWhenThatTaskIsDestroyed) {
    TestDriver driver;
    Task<> held = NextFrame();
    Task<bool> awaiting = [](Task<>& awaited) -> Task<bool> {
        try {
            co_await awaited;
        } catch (const OperationCanceledException&) {
            co_return true;
        }
        co_return false;
    }(held);
    held = Task<>();
    EXPECT_TRUE(awaiting.Result());
    driver.StepFrames(2);
}

Task<> OwnedWork(Probe& probe, Waits& waits) {
    FrameSentinel sentinel(probe.frames);
    co_await Nested(waits);
    ++probe.resumed;
    co_await NextFrame();
    ++probe.resumed;
}

TEST(TaskLifetimeTests, OwnerBoundTaskIsDroppedOnceItsOwnerIsGone) {
    // The owner dies while the task awaits a child: the child's resumption is dropped, and the
    // detached task's frame is destroyed.
    TestDriver driver;
    Probe probe;
    Waits waits;
    auto owner = std::make_unique<Core::Liveness>();
    OwnedWork(probe, waits).BindTo(owner->Token()).Forget();
    EXPECT_EQ(probe.frames, 1);
    owner.reset();
    waits.source.TrySetResult();
    EXPECT_EQ(probe.resumed, 0);
    EXPECT_EQ(probe.frames, 0);

    // Alive owner: it runs through.
    Probe alive;
    Waits aliveWaits;
    Core::Liveness living;
    Task<> kept = OwnedWork(alive, aliveWaits).BindTo(living.Token());
    aliveWaits.source.TrySetResult();
    driver.Step();
    EXPECT_EQ(alive.resumed, 2);
    EXPECT_TRUE(kept.IsCompletedSuccessfully());

    // A held task whose owner goes during a frame wait ends cancelled at its next resumption.
    Probe held;
    Waits heldWaits;
    auto heldOwner = std::make_unique<Core::Liveness>();
    Task<> task = OwnedWork(held, heldWaits).BindTo(heldOwner->Token());
    heldWaits.source.TrySetResult();
    EXPECT_EQ(held.resumed, 1);
    heldOwner.reset();
    driver.Step();
    EXPECT_EQ(held.resumed, 1);
    EXPECT_EQ(held.frames, 0);
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace Tovak::Tasks
