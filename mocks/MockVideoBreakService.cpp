#include "mocks/MockVideoBreakService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockVideoBreakService::UpdateRoundBreakState(const Api::RoundBreak&, Core::DateTime) {
    Framework::Log::WhoCalledMe();
}

void MockVideoBreakService::ScheduleFailsafe(Core::DateTime, bool) {
    Framework::Log::WhoCalledMe();
}

void MockVideoBreakService::TryFinishVideoBrake() {
    Framework::Log::WhoCalledMe();
}

}  // namespace Tovak::Mock
