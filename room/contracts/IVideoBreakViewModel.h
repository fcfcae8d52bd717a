#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

namespace Tovak::Api {
class RoundBreak;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The recorded videos shown between rounds while no host is live.
class IVideoBreakViewModel {
public:
    virtual ~IVideoBreakViewModel() = default;

    // A clip break begins: the next round's start and the clip's address.
    virtual Core::Event<Core::DateTime, const std::string&>& VideoBreakStarted() = 0;
    // A clip break that was active has ended.
    virtual Core::Event<>& VideoBreakFinished() = 0;
    // A clip break runs; the clip's view clears it when it cannot place the clip.
    virtual bool IsVideoBreakActive() const = 0;
    virtual void SetIsVideoBreakActive(bool active) = 0;

    // Starts a break lasting until the round start when the break is active, else ends a running one.
    virtual void UpdateRoundBreakState(const Api::RoundBreak& roundBreak, Core::DateTime roundStartTime) = 0;
    // (Re)starts the timer that ends a break at the round start; without reset, nothing once it finished.
    virtual void ScheduleFailsafe(Core::DateTime roundStartTime, bool reset) = 0;
    // Ends a running break and its fail-safe; nothing when none runs.
    virtual void TryFinishVideoBrake() = 0;
};

}  // namespace Tovak::Application
