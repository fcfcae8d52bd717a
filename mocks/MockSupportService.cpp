/*
 * Logs each support request under the class tag and opens nothing.
 */
#include "mocks/MockSupportService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockSupportService::OpenSupport() {
    Framework::Log::WhoCalledMe(CallerClass);
}

Tasks::Task<> MockSupportService::OpenGiftCardTicket() {
    Framework::Log::WhoCalledMe(CallerClass);
    // Makes the function a coroutine, which its Task return relies on.
    co_return;
}

void MockSupportService::OpenHelpCenter() {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
