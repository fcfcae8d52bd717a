/*
 * Describes onboarding to the shell: its session installer, its pop-up binding and, if a builder
 * is given, the "Tutorial" scene.
 */
#include "onboarding/OnboardingFeature.h"

#include <memory>
#include <utility>

#include "onboarding/OnboardingSessionInstaller.h"
#include "onboarding/popups/OnboardingPopUpService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

Feature OnboardingFeature(TutorialSceneOptions tutorial) {
    Feature feature;
    feature.name = "onboarding";
    feature.sessionInstaller = std::make_shared<OnboardingSessionInstaller>();
    feature.popUps = [](Di::Container& container) {
        container.BindInterfacesTo<OnboardingPopUpService>().AsSingle();
    };
    if (tutorial.build) {
        FeatureScene scene;
        scene.build = tutorial.build;
        scene.install = [rows = tutorial.rows, bindViews = tutorial.bindViews](Di::Container& container,
                                                                               Engine::Scene& loaded) {
            // Works on a copy, so the captured rows stay unchanged and the scene can be installed
            // again.
            std::vector<TutorialSceneRow> all = rows;
            if (bindViews) {
                // The views' row comes after all others and holds the loaded scene by reference,
                // so it must run while that scene exists.
                all.emplace_back([bindViews, &loaded](Di::Container& into) { bindViews(into, loaded); });
            }
            TutorialMonoInstaller(std::move(all)).InstallBindings(container);
        };
        feature.scenes.emplace("Tutorial", std::move(scene));
    }
    return feature;
}

}  // namespace Tovak::Application
