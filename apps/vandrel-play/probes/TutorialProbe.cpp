/*
 * Finds the tutorial's view through the project's loaded scenes and reports its current step, the
 * screen position of a control at a given step, and whether the bingo button can be pressed.
 * TutorialScene locates the view anew for each query, and Control maps the enum to a component.
 * ControlAt then turns that component into a point, either as UI or through the main camera.
 */
#include "apps/vandrel-play/probes/TutorialProbe.h"

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "bingo/views/cells/CardCellView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "onboarding/views/TutorialSceneTemplate.h"
#include "onboarding/views/TutorialSceneView.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Play {

namespace {

using Scene = Application::Views::TutorialSceneView;

// A cell is represented by its daub button; a missing card or cell view gives null, which
// ControlAt turns into no point.
const Engine::Component* CellOf(const Scene& scene, int index) {
    BingoClient::ICardCellView* shown = scene._card ? scene._card->CellView(index) : nullptr;
    return shown != nullptr ? shown->DaubButton() : nullptr;
}

const Engine::Component* Control(const Scene& scene, TutorialControl control) {
    switch (control) {
        case TutorialControl::BuyCard:
            return scene._buyCardButton.Get();
        case TutorialControl::PatternsClose:
            return scene._winningPatternPopup ? scene._winningPatternPopup->_closeButton.Get() : nullptr;
        case TutorialControl::Background:
            return scene._backgroundButton.Get();
        case TutorialControl::Cell50:
            return CellOf(scene, Scene::Cell50);
        case TutorialControl::Cell1:
            return CellOf(scene, Scene::Cell1);
        case TutorialControl::Cell21:
            return CellOf(scene, Scene::Cell21);
        case TutorialControl::Booster:
            return scene._boosterButton.Get();
        case TutorialControl::Bingo:
            return scene._bingoButton.Get();
        case TutorialControl::Awesome:
            return scene._bubbleMessageAwesomeButton.Get();
    }
    // Reached only by a value outside the cases above. With no default in the switch, compilers
    // can warn when a new control is added without a case.
    return nullptr;
}

// The scene is looked up by name, so renaming it would make every query here answer as if the
// tutorial were not loaded.
Scene* TutorialScene(const Application::ProjectContext& project) {
    Engine::Scene* scene = project.Scenes().GetSceneByName("Tutorial");
    return scene != nullptr ? Application::Views::FindTutorialSceneView(*scene) : nullptr;
}

}  // namespace

TutorialProbe::TutorialProbe(ProbeScope scope) : scope_(scope) {}

// 0 is also the answer when the tutorial scene is not loaded.
int TutorialProbe::Step() const {
    const Scene* scene = TutorialScene(scope_.project);
    return scene != nullptr ? scene->CurrentStep() : 0;
}

std::optional<Engine::Vector2> TutorialProbe::ControlAt(int step, TutorialControl control) const {
    const Scene* scene = TutorialScene(scope_.project);
    // The control is resolved only while the tutorial stands at the requested step. Asking for
    // step 4 during step 3 gives nothing, even if the control is already visible.
    const Engine::Component* target =
        scene != nullptr && scene->CurrentStep() == step ? Control(*scene, control) : nullptr;
    if (target == nullptr) {
        return std::nullopt;
    }
    // The UI conversion goes first; a target it gives no point for is then placed by its world
    // position through the main camera.
    if (std::optional<Engine::Vector2> point = UiScreenPoint(*target)) {
        return point;
    }
    const Engine::Camera* camera = Engine::Camera::Main(scope_.world);
    if (camera == nullptr || !target->Object().ActiveInHierarchy()) {
        return std::nullopt;
    }
    const Engine::Vector3 at = camera->WorldToScreenPoint(target->Object().Transform().Position());
    // The projected depth is dropped: (412, 230, 10) becomes (412, 230).
    return Engine::Vector2{at.x, at.y};
}

bool TutorialProbe::BingoReady() const {
    const Scene* scene = TutorialScene(scope_.project);
    return scene != nullptr && scene->_bingoButton && scene->_bingoButton->interactable();
}

}  // namespace Tovak::Play
