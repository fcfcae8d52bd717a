/*
 * Registers one addressable scene from two parts: a function that builds the objects and an
 * installer that finds them again and fills the container. The build puts the simulator's model on
 * a root object and hands the same instance, by plain pointer, to the mock installer beside it and
 * to the spin tester, so both see the same spins. The installer reaches the simulator only through
 * its object name, so the build has to have run on that scene before the bindings are installed.
 */
#include "mocks/scenes/slotroom/SlotRoomScene.h"

#include <string>

#include "collections/contracts/ICollectionsService.h"
#include "framework/contracts/IAudioService.h"
#include "mocks/scenes/slotroom/SlotRoomSpinTester.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scenes/SceneDefinition.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "simulators/room/MockOrchardmaniaContainerService.h"
#include "simulators/room/MockSlotGameContainerMonoInstaller.h"
#include "simulators/room/SlotSceneCollectionArt.h"
#include "slots/orchard/views/OrchardmaniaScene.h"

namespace Tovak::Mock {

namespace {

constexpr const char* SimulatorName = "SlotRoomSimulator";

void BuildSlotRoomScene(Engine::Scene& scene) {
    SlotClient::OrchardmaniaScene::Build(scene);
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject& simulator = scene.CreateObject(SimulatorName);
    // The address of this component is stored twice below, so it has to stay on its object for as
    // long as the installer and the tester use it.
    auto& model = simulator.AddComponent<SlotClient::MockOrchardmaniaContainerService>();
    simulator.AddComponent<SlotClient::MockSlotGameContainerMonoInstaller>()._slotGameContainerService =
        &model;
    scene.CreateObject("SlotRoomTester").AddComponent<SlotRoomSpinTester>()._slotViewModel = &model;
}

// The simulator with the slot scene's mocks, then the scene's game over them.
class SlotRoomSceneInstaller final : public Di::IInstaller {
public:
    explicit SlotRoomSceneInstaller(Engine::Scene& scene) : scene_(scene) {}

    void InstallBindings(Di::Container& container) override {
        // With no root of this name the simulator's bindings are left out, and the game below is
        // still bound.
        if (Engine::SceneObject* simulator = scene_.FindRoot(SimulatorName)) {
            // An object found under this name must also carry the mock installer, as the build
            // function gives it one.
            simulator->GetComponent<SlotClient::MockSlotGameContainerMonoInstaller>()->InstallBindings(
                container);
        }
        SlotClient::OrchardmaniaScene::BindGame(container, scene_);
    }

private:
    Engine::Scene& scene_;
};

}  // namespace

void AddSlotRoomScene(Engine::SceneRegistry& registry, Engine::AssetCatalog& catalog) {
    SlotClient::AddSlotSceneCollectionArt(catalog);
    // The constant is a string_view, so it is turned into an owned string twice: once as the
    // address and once as the definition's own name.
    registry.AddAddressable(std::string(SlotRoomSceneName),
                            Engine::SceneDefinition{std::string(SlotRoomSceneName), "", &BuildSlotRoomScene,
                                                    Engine::SceneInstaller<SlotRoomSceneInstaller>()});
}

}  // namespace Tovak::Mock
