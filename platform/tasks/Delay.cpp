#include "platform/tasks/Delay.h"

#include "platform/core/FrameLoop.h"
#include "platform/tasks/Detail/FrameWaitAwaiter.h"

namespace Tovak::Tasks {

namespace {

// One tick of slack, so that frames summing to the span in floating point count as reaching it.
constexpr double Slack = 1e-7;

}  // namespace

Task<> Delay(Core::TimeSpan span, CancellationToken token) {
    return Delay(span, Core::TimeKind::Scaled, std::move(token));
}

Task<> Delay(Core::TimeSpan span, Core::TimeKind clock, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (span <= Core::TimeSpan::Zero()) {
        co_return;
    }
    const Core::FrameLoop& loop = Core::FrameLoop::Main();
    const double due = loop.Now(clock) + span.TotalSeconds() - Slack;
    std::function<bool()> isDue = [&loop, clock, due] { return loop.Now(clock) >= due; };
    co_await Detail::FrameWaitAwaiter(Core::FramePhase::Resumptions, std::move(isDue), std::move(token));
}

}  // namespace Tovak::Tasks
