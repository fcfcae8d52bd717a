#pragma once

#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The guided first round of a composition that never runs it (the test scenes): never active, due or
// started, no funnel of the server's, nothing stored; its steps and hints do nothing and a few operations
// log their names. Only PowerUpReady and PowerUpClick raise their events.
class MockPostTutorialService final : public Application::NullPostTutorialService {
public:
    static constexpr Core::ClassTag CallerClass{"MockPostTutorialService"};
    using Interfaces = Di::Interfaces<Application::IPostTutorialService>;

    // No configuration: an empty record.
    const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const override;
    int SkipTimeout() const override { return 5; }
    void PostTutorialStart() override;
    void PostTutorialEnd() override;
    void UnlockHud() override;
    void ClearAllGraphics() override;
    void FormAndSendAnalytics(Framework::AnalyticsHook hook, bool hinted) override;
    void DaubCell(int number, bool isFirstCard) override;
    void PowerUpActivate() override;
    void BingoClick(int cardIndex) override;
};

}  // namespace Tovak::Mock
