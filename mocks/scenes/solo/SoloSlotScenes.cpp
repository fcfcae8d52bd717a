/*
 * Builds two scenes from one template, which differ in the simulator type, the title and the game
 * package. A build lays out the camera, the canvas with the hint and the package, and then the
 * simulator root, whose host component is passed by pointer to the mock installer next to it. The
 * scene installer later finds both sides by object name and binds the host before the game. Both
 * scenes use the same object names, so one installer class serves them both.
 */
#include "mocks/scenes/solo/SoloSlotScenes.h"

#include <memory>
#include <string>

#include "framework/ui/ViewKit.h"
#include "mocks/scenes/manual/TestSceneKit.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scenes/SceneDefinition.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "simulators/solo/MockGoldvaleContainerService.h"
#include "simulators/solo/MockSlotGameContainerMonoInstaller.h"
#include "simulators/solo/MockSunqueenContainerService.h"
#include "slots/solo/SlotGameMonoInstaller.h"
#include "slots/solo/views/SoloGameTemplates.h"

namespace Tovak::Mock {

namespace {

namespace Kit = Framework::ViewKit;

// The build creates the root under this name and the installer searches for it by the same
// constant, so the two cannot drift apart.
constexpr const char* SimulatorName = "SoloSlotSimulator";
constexpr const char* GameName = "GRP_Game";

// TSimulator has to be a component whose pointer converts to the service type held by the mock
// installer, because its address is assigned there.
template <class TSimulator>
void BuildScene(Engine::Scene& scene, const char* title,
                const std::shared_ptr<Engine::SceneTemplate>& package) {
    Engine::Camera& camera = AddSceneCamera(scene, Kit::Palette::Background);
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    // The installer looks this canvas up by the same text, written out a second time there; a
    // change in one place alone would leave the game unbound.
    Engine::SceneObject& canvas =
        AddBackdropCanvas(scene, "Canvas_SoloSlot", camera, Kit::Palette::Background);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Hint", {0, 200}, {1000, 120}),
                  std::string(title) + " on its simulator: canned spins, nothing charged", 38,
                  Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(true);
    // The package is instantiated below this object and so below the canvas, which is where the
    // installer's search through the children finds the game's own installer.
    Engine::SceneObject& place = Kit::PlaceFromTop(canvas, GameName, {0, 420}, {1080, 1100}).Object();
    (void)package->Instantiate(&place, {});
    Engine::SceneObject& simulator = scene.CreateObject(SimulatorName);
    auto& host = simulator.AddComponent<TSimulator>();
    // The host and this installer sit on the same object, so the stored pointer refers to a
    // neighbour that belongs to the same part of the scene.
    simulator.AddComponent<Slots::MockSlotGameContainerMonoInstaller>()._slotGameContainerService = &host;
}

void BuildGoldvaleScene(Engine::Scene& scene) {
    BuildScene<Slots::MockGoldvaleContainerService>(scene, "Goldvale",
                                                    Slots::SoloGameTemplates::BuildGoldvale());
}

void BuildSunqueenScene(Engine::Scene& scene) {
    BuildScene<Slots::MockSunqueenContainerService>(scene, "Sunqueen",
                                                    Slots::SoloGameTemplates::BuildSunqueen());
}

// The simulator as the game's host, then the game's own installer (its service, started with the scene).
class SoloSlotSceneInstaller final : public Di::IInstaller {
public:
    explicit SoloSlotSceneInstaller(Engine::Scene& scene) : scene_(scene) {}

    void InstallBindings(Di::Container& container) override {
        // Each lookup guards only its own bindings: without a simulator the game is still bound,
        // and without a canvas or a game installer below it the host still is.
        if (Engine::SceneObject* simulator = scene_.FindRoot(SimulatorName)) {
            simulator->GetComponent<Slots::MockSlotGameContainerMonoInstaller>()->InstallBindings(container);
        }
        if (Engine::SceneObject* canvas = scene_.FindRoot("Canvas_SoloSlot")) {
            if (auto* game = canvas->GetComponentInChildren<Slots::SlotGameMonoInstaller>(true)) {
                game->InstallBindings(container);
            }
        }
    }

private:
    Engine::Scene& scene_;
};

}  // namespace

void AddSoloSlotScenes(Engine::SceneRegistry& registry) {
    // The address and the definition's name are the same text, and only the build function tells
    // this entry from the next one.
    registry.AddAddressable(std::string(GoldvaleSceneName),
                            Engine::SceneDefinition{std::string(GoldvaleSceneName), "", &BuildGoldvaleScene,
                                                    Engine::SceneInstaller<SoloSlotSceneInstaller>()});
    registry.AddAddressable(std::string(SunqueenSceneName),
                            Engine::SceneDefinition{std::string(SunqueenSceneName), "", &BuildSunqueenScene,
                                                    Engine::SceneInstaller<SoloSlotSceneInstaller>()});
}

}  // namespace Tovak::Mock
