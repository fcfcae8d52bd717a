#include "platform/tasks/Delay.h"

#include "platform/core/FrameLoop.h"
#include "platform/tasks/Detail/FrameWaitAwaiter.h"

namespace Tovak::Tasks {

namespace {

// One tick of slack, so that frames summing to the span in floating point count as reaching it.
constexpr double Slack = 1e-7;

double Now(const Core::FrameLoop& loop, DelayClock clock) {
    return clock == DelayClock::Scaled ? loop.Time() : loop.UnscaledTime();
}

}  // namespace

Task<> Delay(Core::TimeSpan span, CancellationToken token) {
    return Delay(span, DelayClock::Scaled, std::move(token));
}

Task<> Delay(Core::TimeSpan span, DelayClock clock, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (span <= Core::TimeSpan::Zero()) {
        co_return;
    }
    const Core::FrameLoop& loop = Core::FrameLoop::Main();
    const double due = Now(loop, clock) + span.TotalSeconds() - Slack;
    std::function<bool()> isDue = [&loop, clock, due] { return Now(loop, clock) >= due; };
    co_await Detail::FrameWaitAwaiter(Core::FramePhase::Resumptions, std::move(isDue), std::move(token));
}

}  // namespace Tovak::Tasks
