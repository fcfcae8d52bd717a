/*
 * Logs the caller for each video-break operation and ignores the arguments, so no failsafe is
 * scheduled and the active flag keeps its value.
 */
#include "mocks/MockVideoBreakService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockVideoBreakService::UpdateRoundBreakState(const Api::RoundBreak&, Core::DateTime) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockVideoBreakService::ScheduleFailsafe(Core::DateTime, bool) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockVideoBreakService::TryFinishVideoBrake() {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
