/*
 * Turns per-frame Tick calls into a one-second event; a raise stamps the current game time, so
 * after one at 1.3 s the next waits until 2.3 s.
 */
#include "framework/time/TimeService.h"

#include "framework/utils/DelegateExtensions.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Framework {

TimeService::TimeService() : TimeService(Core::FrameLoop::Main()) {}

TimeService::TimeService(const Core::FrameLoop& loop) : loop_(loop) {}

void TimeService::Tick() {
    const auto now = static_cast<float>(loop_.Time());
    if (now - lastTick_ < 1.0f) {
        return;
    }
    lastTick_ = now;
    InvokeSafe(oneSecondTicked_);
}

}  // namespace Tovak::Framework
