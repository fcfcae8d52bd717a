/*
 * Builds the fallback onboarding funnel and hands out one shared, read-only object.
 */
#include "onboarding/contracts/NullOnboardingServices.h"

#include "protocol/common/OnboardingFunnelConfig.pb.h"

namespace Tovak::Application {

const Api::OnboardingFunnelConfig& DefaultOnboardingFunnel() {
    // Built once, on the first call, and kept until exit, so the returned reference stays valid.
    static const Api::OnboardingFunnelConfig funnel = [] {
        Api::OnboardingFunnelConfig config;
        config.set_login_step(true);
        config.set_ftue(true);
        config.set_post_ftue(true);
        return config;
    }();
    return funnel;
}

}  // namespace Tovak::Application
