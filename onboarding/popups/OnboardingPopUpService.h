#pragma once

#include <memory>

#include "framework/popups/APopUpOpener.h"
#include "onboarding/contracts/popups/IOnboardingPopUps.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// Onboarding's pop-up opener on the one gatekeeper: the e-mail share prompt from the template at its address
// (OnboardingPopUpAddresses). Main thread only.
class OnboardingPopUpService final : public Framework::APopUpOpener, public IOnboardingPopUps {
public:
    using Stream = IOnboardingPopUps::Stream;
    using Interfaces = Di::Interfaces<IOnboardingPopUps>;
    using Dependencies = Di::Dependencies<Framework::IOverlayPopUpViewModel>;

    explicit OnboardingPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper)
        : APopUpOpener(std::move(gatekeeper)) {}

    Stream ShowEmailSharePopUp() override;
};

}  // namespace Tovak::Application
