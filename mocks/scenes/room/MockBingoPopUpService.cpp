/*
 * The one override writes the call to the log and closes nothing.
 */
#include "mocks/scenes/room/MockBingoPopUpService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockBingoPopUpService::ForceCloseWaitingFlowPopUps() {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
