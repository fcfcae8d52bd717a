#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// Onboarding's session-wide services in the overlay's context: the tutorial's state and checkpoints
// (TutorialService as ITutorialViewModel).
class OnboardingSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
