#include "onboarding/OnboardingFeature.h"

#include <memory>

#include "onboarding/OnboardingSessionInstaller.h"

namespace Tovak::Application {

Feature OnboardingFeature() {
    Feature feature;
    feature.name = "onboarding";
    feature.sessionInstaller = std::make_shared<OnboardingSessionInstaller>();
    return feature;
}

}  // namespace Tovak::Application
