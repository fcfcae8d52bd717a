/*
 * Expresses each wait as a predicate tested in one phase of the frame loop. NextFrame and
 * WaitWhile adapt their arguments and forward; the others are coroutines that check the token
 * first, so a cancelled token shows up as a failed task rather than a throw at the call.
 */
#include "platform/tasks/FrameWaits.h"

#include "platform/core/FrameLoop.h"
#include "platform/tasks/Detail/FrameWaitAwaiter.h"

namespace Tovak::Tasks {

Task<> NextFrame(CancellationToken token) {
    return DelayFrame(1, std::move(token));
}

Task<> DelayFrame(int frames, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (frames <= 0) {
        co_return;
    }
    const Core::FrameLoop& loop = Core::FrameLoop::Main();
    // At frame 100 with frames 3, due is 103, and the first Resumptions run that sees a count of
    // 103 or more ends the wait.
    const std::int64_t due = loop.FrameCount() + frames;
    std::function<bool()> isDue = [&loop, due] { return loop.FrameCount() >= due; };
    co_await Detail::FrameWaitAwaiter(Core::FramePhase::Resumptions, std::move(isDue), std::move(token));
}

Task<> WaitForEndOfFrame(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // A handler added while the phase runs first runs in the next frame's.
    std::function<bool()> isDue = [] { return true; };
    co_await Detail::FrameWaitAwaiter(Core::FramePhase::EndOfFrame, std::move(isDue), std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (condition()) {
        co_return;
    }
    co_await Detail::FrameWaitAwaiter(Core::FramePhase::Resumptions, std::move(condition), std::move(token));
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    // The closure owns the condition, so it lives as long as the wait.
    std::function<bool()> until = [condition = std::move(condition)] { return !condition(); };
    return WaitUntil(std::move(until), std::move(token));
}

}  // namespace Tovak::Tasks
