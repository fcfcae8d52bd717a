#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// Onboarding's session-wide services in the overlay's context: the tutorial's state and checkpoints
// (TutorialService as ITutorialViewModel), the feature unlocks by level (FeaturesUnlockService), the
// guided first round with its hint hands (PostTutorialService), the prompts between rounds
// (WaitingFlowsService) and the e-mail prompt (PlayerDataCollectionService).
class OnboardingSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
