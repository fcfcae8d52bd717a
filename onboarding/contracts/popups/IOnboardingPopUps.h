#pragma once

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Application {

// Onboarding's pop-ups over the lobby and the game, through the one gatekeeper
// (Framework::IOverlayPopUpViewModel): the e-mail share prompt. Each stream is as the gatekeeper's. Main
// thread only.
class IOnboardingPopUps {
public:
    using Stream = Framework::IOverlayPopUpViewModel::Stream;

    virtual ~IOnboardingPopUps() = default;

    virtual Stream ShowEmailSharePopUp() = 0;
};

}  // namespace Tovak::Application
