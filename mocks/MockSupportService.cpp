#include "mocks/MockSupportService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockSupportService::OpenSupport() {
    Framework::Log::WhoCalledMe();
}

Tasks::Task<> MockSupportService::OpenGiftCardTicket() {
    Framework::Log::WhoCalledMe();
    co_return;
}

void MockSupportService::OpenHelpCenter() {
    Framework::Log::WhoCalledMe();
}

}  // namespace Tovak::Mock
