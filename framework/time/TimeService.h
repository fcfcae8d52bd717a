#pragma once

#include "framework/time/ITimeService.h"
#include "platform/di/Declarations.h"
#include "platform/di/Lifetime.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Framework {

// The one-second tick of the session, on the scaled game clock: at most one tick a frame and never two
// within a second of game time, so after a long frame there is one tick, and while the game's time scale
// is 0 there are none. A handler that throws is logged and the others still run.
class TimeService final : public ITimeService, public Di::ITickable {
public:
    using Interfaces = Di::Interfaces<ITimeService>;

    // On the installed frame loop.
    TimeService();
    explicit TimeService(const Core::FrameLoop& loop);

    Core::Event<>& OneSecondTicked() override { return oneSecondTicked_; }
    void Tick() override;

    // The game time of the last tick, in seconds; 0 before the first.
    float LastTickTime() const { return lastTick_; }

private:
    const Core::FrameLoop& loop_;
    float lastTick_ = 0;
    Core::Event<> oneSecondTicked_;
};

}  // namespace Tovak::Framework
