/*
 * Logs pause and hide calls, completes Show at once, and ties the in-progress property to the
 * service's disposal.
 */
#include "mocks/MockLuckyDaubService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockLuckyDaubService::Initialize() {
    ADisposableService::Initialize();
    // Without this, the property's subscriptions would not end with the service.
    DisposeWithService->Add(inProgress_.AsDisposable());
}

void MockLuckyDaubService::PauseCooldown() {
    Framework::Log::WhoCalledMe(CallerClass);
}

Tasks::Task<> MockLuckyDaubService::Show() {
    return Tasks::CompletedTask();
}

void MockLuckyDaubService::Hide() {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
