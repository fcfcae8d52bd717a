/*
 * Reduces the steps of the guided round to log entries: each one ignores its arguments and changes
 * no state, so they may come in any order or repeatedly. The configuration getter does not log and
 * hands out one shared empty record.
 */
#include "mocks/MockPostTutorialService.h"

#include "framework/logging/Log.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"

namespace Tovak::Mock {

const Api::OnboardingFunnelConfig& MockPostTutorialService::OnboardingFunnelConfig() const {
    // Being static, the record outlives each call, so the returned reference stays valid; a plain
    // local would leave it dangling.
    static const Api::OnboardingFunnelConfig none;
    return none;
}

void MockPostTutorialService::PostTutorialStart() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockPostTutorialService::PostTutorialEnd() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockPostTutorialService::UnlockHud() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockPostTutorialService::ClearAllGraphics() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockPostTutorialService::FormAndSendAnalytics(Framework::AnalyticsHook, bool) {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockPostTutorialService::DaubCell(int, bool) {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockPostTutorialService::PowerUpActivate() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockPostTutorialService::BingoClick(int) {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
