#pragma once

namespace Tovak::Api {
class OnboardingFunnelConfig;
}  // namespace Tovak::Api

namespace Tovak::Onboarding {

// The guidance after the tutorial.
class IPostTutorialService {
public:
    virtual ~IPostTutorialService() = default;
    // The server's onboarding funnel; a default with ftue true when it gave none.
    virtual const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const = 0;
};

}  // namespace Tovak::Onboarding
