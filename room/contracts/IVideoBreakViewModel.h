#pragma once

#include "platform/core/DateTime.h"

namespace Tovak::Api {
class RoundBreak;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The recorded videos shown between rounds while no host is live.
class IVideoBreakViewModel {
public:
    virtual ~IVideoBreakViewModel() = default;

    // Starts a break lasting until the round start when the break is active, else ends a running one.
    virtual void UpdateRoundBreakState(const Api::RoundBreak& roundBreak, Core::DateTime roundStartTime) = 0;
    // (Re)starts the timer that ends a break at the round start; without reset, nothing once it finished.
    virtual void ScheduleFailsafe(Core::DateTime roundStartTime, bool reset) = 0;
    // Ends a running break and its fail-safe; nothing when none runs.
    virtual void TryFinishVideoBrake() = 0;
};

}  // namespace Tovak::Application
