#pragma once

#include <functional>
#include <vector>

#include "app/contracts/Features.h"
#include "onboarding/TutorialMonoInstaller.h"

namespace Tovak::Application {

// What the program hands in for the tutorial scene: the builder of its objects, the rows of its composition
// that onboarding does not hold (the round engine's bad-bingo prevention, the mock game controller and video
// breaks), and the binding of its views over the loaded scene. Without a builder the "Tutorial" scene stays
// the shell's placeholder.
struct TutorialSceneOptions {
    std::function<void(Engine::Scene&)> build;
    std::vector<TutorialSceneRow> rows;
    std::function<void(Di::Container&, Engine::Scene&)> bindViews;
};

// Onboarding as a feature of the game: the tutorial's state in the session (OnboardingSessionInstaller), its
// pop-ups' opener (OnboardingPopUpService) and, with a builder, the "Tutorial" scene composed by
// TutorialMonoInstaller.
Feature OnboardingFeature(TutorialSceneOptions tutorial = {});

}  // namespace Tovak::Application
