#include "mocks/HostModeMocks.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockAutoBuyService::EnableAutoBuy(const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockAutoBuyService::DisableAutoBuy(const std::string&, bool) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockAutoBuyService::ResetAutoBuyCountdown() {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
