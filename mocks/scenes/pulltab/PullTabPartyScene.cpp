/*
 * Describes the pull-tab test scene and registers it under its name. The definition carries a
 * pointer to the build function and an installer, so asking for the definition builds nothing yet.
 * When the scene is built, the overlay's objects come first, then a canvas with a title, a hint
 * and a grid of buttons that call the tester component.
 */
#include "mocks/scenes/pulltab/PullTabPartyScene.h"

#include <string>

#include "framework/ui/ViewKit.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/manual/TestSceneKit.h"
#include "mocks/scenes/pulltab/MockPullTabPartyMonoInstaller.h"
#include "mocks/scenes/pulltab/PullTabPartyTester.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {

namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;

// Where the button grid starts. The hint is placed at 200 with a height of 120, so even counted
// from its top edge it ends at 320, above the buttons.
constexpr float ButtonsTop = 420;

void BuildPullTabPartyScene(Engine::Scene& scene) {
    Engine::Camera& camera = AddSceneCamera(scene, Palette::Background);
    MockSceneRows::BuildOverlayObjects(scene);
    Engine::SceneObject& canvas = AddBackdropCanvas(scene, "Canvas_Testers", camera, Palette::Background);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Title", {0, 120}, {1000, 80}), "PULL-TAB PARTY", 60,
                  Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Hint", {0, 200}, {1000, 120}),
                  "The event simulated without a server; close the pop-up to reach the buttons", 34,
                  Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(true);
    // The tester must exist before the buttons, which are given a reference to it. It sits on the
    // same canvas as they do.
    auto& tester = canvas.AddComponent<PullTabPartyTester>();
    using Tester = PullTabPartyTester;
    AddGridButton<Tester>(canvas, ButtonsTop, 0, "OPEN POP-UP", Palette::Green, tester, &Tester::OpenPopup);
    AddGridButton<Tester>(canvas, ButtonsTop, 1, "CLOSE POP-UP", Palette::Pink, tester, &Tester::ClosePopup);
    AddGridButton<Tester>(canvas, ButtonsTop, 2, "BUY TEST CARDS", Palette::Blue, tester,
                          &Tester::GenerateTestScenario);
    // A lambda and not a member pointer, because GenerateCards needs a rarity and a count while a
    // button's handler is given just the tester.
    AddGridButton<Tester>(canvas, ButtonsTop, 3, "BUY 1 GOLD", Palette::Purple, tester,
                          [](Tester& t) { t.GenerateCards(Api::PullTabCardRarityGold, 1); });
    AddGridButton<Tester>(canvas, ButtonsTop, 4, "REVEAL ALL", Palette::Teal, tester,
                          &Tester::SimulateRevealAll);
    AddGridButton<Tester>(canvas, ButtonsTop, 5, "CLEAR ALL CARDS", Palette::Panel, tester,
                          &Tester::ClearAllCards);
}

}  // namespace

Engine::SceneDefinition PullTabPartyScene() {
    // The installer gets no switches here, so its constructor defaults apply: simulation and
    // extended services.
    return Engine::SceneDefinition{std::string(PullTabPartySceneName), "", &BuildPullTabPartyScene,
                                   Engine::SceneInstaller<MockPullTabPartyMonoInstaller>()};
}

void AddPullTabPartyScene(Engine::SceneRegistry& registry) {
    registry.AddAddressable(std::string(PullTabPartySceneName), PullTabPartyScene());
}

}  // namespace Tovak::Mock
