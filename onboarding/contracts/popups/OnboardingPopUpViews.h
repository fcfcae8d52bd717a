#pragma once

#include "framework/popups/APopUpView.h"

namespace Tovak::Application {

// Onboarding's overlay pop-ups that its opener (IOnboardingPopUps) shows; the views land with the e-mail
// collection's screens.

// The e-mail share prompt; nothing is set on it.
class EmailSharePopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<EmailSharePopupView, Framework::APopUpView>;
};

}  // namespace Tovak::Application
