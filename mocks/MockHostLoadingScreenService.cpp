/*
 * The requested visibility is dropped, so showing and hiding are logged alike.
 */
#include "mocks/MockHostLoadingScreenService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockHostLoadingScreenService::SetLoadingScreenActive(bool) {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
