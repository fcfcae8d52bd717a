/*
 * Combines two sources: the guide's service says how far the guide has come and whether the HUD is
 * locked, while the overlay in the scene says what is drawn. The two are read separately, so At
 * can be true for a step whose graphics Shows does not yet report. Hint hands are looked up in the
 * world, apart from both.
 */
#include "apps/vandrel-play/probes/GuideProbe.h"

#include <iterator>
#include <memory>

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "framework/hands/PointingHandView.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/views/guide/PostTutorialSceneView.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Play {

namespace {

using Overlay = Application::Views::PostTutorialSceneView;

// Finds the overlay by scene and root object name. If either is renamed or not loaded the result
// is nullptr, and Shows and ContinueButton then quietly report nothing.
Overlay* OverlayOf(const Application::ProjectContext& project) {
    Engine::Scene* scene = project.Scenes().GetSceneByName("Game");
    Engine::SceneObject* canvas = scene != nullptr ? scene->FindRoot("Canvas_PostTutorial") : nullptr;
    return canvas != nullptr ? canvas->GetComponent<Overlay>() : nullptr;
}

// The overlay's graphics of steps 2 to 6.
constexpr Engine::Ref<Engine::SceneObject> Overlay::*StepGraphics[] = {
    &Overlay::_step2Graphics, &Overlay::_step3Graphics, &Overlay::_step4Graphics, &Overlay::_step5Graphics,
    &Overlay::_step6Graphics};
// Has to match the first entry of StepGraphics: step 4 becomes index 2, which is _step4Graphics.
constexpr int FirstGraphicsStep = 2;

}  // namespace

GuideProbe::GuideProbe(ProbeScope scope) : scope_(scope) {}

bool GuideProbe::At(int step) const {
    auto guide = scope_.Service<Application::IPostTutorialService>("Overlay");
    // A later step satisfies an earlier one: at step 5, At(3) is true. It turns false again once
    // the guide is no longer active.
    return guide != nullptr && guide->IsActiveNow() && guide->CurrentStep() >= step;
}

bool GuideProbe::Shows(int step) const {
    const Overlay* overlay = OverlayOf(scope_.project);
    const int at = step - FirstGraphicsStep;
    // Steps outside the table are refused before indexing: step 1 gives -1 and step 7 gives 5,
    // past the last index 4.
    if (overlay == nullptr || at < 0 || at >= static_cast<int>(std::size(StepGraphics))) {
        return false;
    }
    const Engine::Ref<Engine::SceneObject>& graphics = overlay->*StepGraphics[at];
    return graphics && graphics->ActiveInHierarchy();
}

std::optional<Engine::Vector2> GuideProbe::ContinueButton() const {
    const Overlay* overlay = OverlayOf(scope_.project);
    return overlay != nullptr && overlay->_completeButton ? UiScreenPoint(*overlay->_completeButton)
                                                          : std::nullopt;
}

bool GuideProbe::HudUnlocked() const {
    auto guide = scope_.Service<Application::IPostTutorialService>("Overlay");
    return guide != nullptr && !guide->IsHudLocked();
}

bool GuideProbe::HandOn(const std::string& name) const {
    for (const Framework::PointingHandView* hand :
         scope_.world.FindObjectsOfType<Framework::PointingHandView>()) {
        // A hand may have no target, so that is tested before its name. The search goes on past
        // hidden hands and those pointing elsewhere.
        if (hand->Target() != nullptr && hand->Target()->Object().Name() == name &&
            hand->Object().ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

}  // namespace Tovak::Play
