/*
 * Defines the golden ball test scene in its two variants. GoldenBallScene pairs a name with a
 * builder and an installer; the builder lays out camera, overlay, captions and the tester, while
 * the installer decides which back end the tester talks to. The same flag goes to name, hint and
 * installer, and these must agree.
 */
#include "mocks/scenes/goldenball/GoldenBallScene.h"

#include <string>

#include "framework/ui/ViewKit.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/goldenball/GoldenBallDropTester.h"
#include "mocks/scenes/goldenball/MockGoldenBallDropMonoInstaller.h"
#include "mocks/scenes/manual/TestSceneKit.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Mock {

namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;

void BuildGoldenBallScene(Engine::Scene& scene, bool isSimulation) {
    Engine::Camera& camera = AddSceneCamera(scene, Palette::Background);
    MockSceneRows::BuildOverlayObjects(scene);
    Engine::SceneObject& canvas = AddBackdropCanvas(scene, "Canvas_Testers", camera, Palette::Background);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Title", {0, 120}, {1000, 80}), "GOLDEN BALL DROP", 60,
                  Palette::Gold);
    Kit::AddLabel(
        Kit::PlaceFromTop(canvas, "Hint", {0, 200}, {1000, 60}),
        isSimulation ? "The board's statistics, drop after drop" : "The drop played without a server", 34,
        Palette::Soft, Engine::FontStyle::Normal);
    // Added without arguments: its services arrive through the Init method that the class declares
    // as its injection, from the bindings of this scene's installer.
    canvas.AddComponent<GoldenBallDropTester>();
}

}  // namespace

Engine::SceneDefinition GoldenBallScene(bool isSimulation) {
    const std::string_view name = isSimulation ? GoldenBallSimulationSceneName : GoldenBallSceneName;
    // The builder captures the flag by value, since the definition outlives this call.
    return Engine::SceneDefinition{
        std::string(name), "",
        [isSimulation](Engine::Scene& scene) { BuildGoldenBallScene(scene, isSimulation); },
        Engine::SceneInstaller<MockGoldenBallDropMonoInstaller>(isSimulation)};
}

}  // namespace Tovak::Mock
