#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// Onboarding as a feature of the game: the tutorial's state in the session (OnboardingSessionInstaller).
Feature OnboardingFeature();

}  // namespace Tovak::Application
