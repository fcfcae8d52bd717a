#pragma once

#include "onboarding/contracts/IPostTutorialService.h"
#include "protocol/common.pb.h"

namespace Tovak::Onboarding {

// Answers as a feature that has nothing to tell: the null object bound until the feature lands.
class FakePostTutorialService final : public IPostTutorialService {
public:
    const Api::OnboardingFunnelConfig& OnboardingFunnelConfig() const override { return funnel; }

    // ftue true, as the default funnel has it.
    Api::OnboardingFunnelConfig funnel = [] {
        Api::OnboardingFunnelConfig config;
        config.set_login_step(true);
        config.set_ftue(true);
        config.set_post_ftue(true);
        return config;
    }();
};

}  // namespace Tovak::Onboarding
