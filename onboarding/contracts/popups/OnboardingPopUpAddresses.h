#pragma once

#include <string_view>

// The addresses of onboarding's overlay pop-ups: the e-mail share prompt.
namespace Tovak::Application::OnboardingPopUpAddresses {

inline constexpr std::string_view EmailSharePopUp = "Overlay/emailSharePopup";

}  // namespace Tovak::Application::OnboardingPopUpAddresses
