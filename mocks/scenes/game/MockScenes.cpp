/*
 * Defines three test scenes and opens one of them once the app is ready. Each definition pairs a
 * function that builds the scene's objects with an installer that binds services over them.
 * AddMockScenes registers the definitions by address and OpenMockSceneWhenComposed loads by the
 * same address, so registration must come before the load. A failed load ends in the log.
 */
#include "mocks/scenes/game/MockScenes.h"

#include <exception>
#include <string>

#include "app/composition/ProjectContext.h"
#include "bingo/views/RoundScreenComposition.h"
#include "framework/logging/Log.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "economy/views/store/StoreTemplates.h"
#include "lobby/views/LobbyScreen.h"
#include "host/views/mode/HostModeHudTemplate.h"
#include "mocks/scenes/game/MockGameMonoInstaller.h"
#include "mocks/scenes/game/MockHostModeMonoInstaller.h"
#include "mocks/scenes/lobby/MockLobbyMonoInstaller.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/rx/Observable.h"
#include "platform/engine/events/EventSystem.h"

namespace Tovak::Mock {

Engine::SceneDefinition MockGameScene() {
    return Engine::SceneDefinition{
        std::string(MockGameSceneName), "",
        [](Engine::Scene& scene) {
            scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
            BingoClient::RoundScreenComposition::Build(scene);
            // The flying tokens and the feature pop-ups' canvas, which the overlay scene holds in the game.
            MockSceneRows::BuildOverlayObjects(scene);
        },
        [](Di::Container& container, Engine::Scene& scene) {
            // A new source is made from the fixed seed on each install, so reopening the scene
            // starts the same sequence again instead of continuing the earlier one.
            container.Install<MockGameMonoInstaller>(scene, std::make_shared<Core::Random>(MockScenesSeed));
        }};
}

Engine::SceneDefinition MockHostModeScene() {
    return Engine::SceneDefinition{
        std::string(MockHostModeSceneName), "",
        [](Engine::Scene& scene) {
            scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
            BingoClient::RoundScreenComposition::Build(scene);
            MockSceneRows::BuildOverlayObjects(scene);
            // No top bar in the test scene: the strip sits near the top, its banner's place above it.
            BingoClient::HostModeHudTemplate::AddToScene(scene, 160);
        },
        [](Di::Container& container, Engine::Scene& scene) {
            container.Install<MockHostModeMonoInstaller>(scene, std::make_shared<Core::Random>(MockScenesSeed));
        }};
}

// Unlike the two round scenes, this one names its installer by type alone, so no seed is passed
// from here.
Engine::SceneDefinition MockLobbyScene() {
    return Engine::SceneDefinition{std::string(MockLobbySceneName), "",
                                   [](Engine::Scene& scene) {
                                       scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
                                       Application::Views::LobbyScreen::Build(scene);
                                       MockSceneRows::BuildOverlayObjects(scene);
                                       // The store the lobby's store button opens.
                                       Application::Views::StoreTemplates::AddStorePopUpHolder(scene);
                                   },
                                   Engine::SceneInstaller<MockLobbyMonoInstaller>()};
}

void AddMockScenes(Engine::SceneRegistry& registry) {
    // The address and the definition's own name come from one constant, which keeps the two from
    // drifting apart.
    registry.AddAddressable(std::string(MockGameSceneName), MockGameScene());
    registry.AddAddressable(std::string(MockLobbySceneName), MockLobbyScene());
    registry.AddAddressable(std::string(MockHostModeSceneName), MockHostModeScene());
}

// Checks the context on each update and stops at the first one that finds it. If the context is
// null for three updates and set on the fourth, the load starts on the fourth and is not repeated.
// The project is captured by reference, so it must outlive the subscription, while the address is
// copied because the caller's string_view may be gone by then.
Rx::Disposable OpenMockSceneWhenComposed(Application::ProjectContext& project, std::string_view address) {
    return Rx::Observable<>::EveryUpdate()
        .First([&project](std::int64_t) { return project.Context() != nullptr; })
        .Subscribe([&project, scene = std::string(address)](std::int64_t) {
            project.Scenes()
                .LoadAddressableSceneAsync(scene, Engine::LoadSceneMode::Single, project.Context())
                ->Completed([scene](Engine::AsyncOperation& load) {
                    if (load.Exception() == nullptr) {
                        return;
                    }
                    // This text stays when the exception does not derive from std::exception,
                    // since the catch-all below leaves it alone.
                    std::string reason = "an unknown failure";
                    try {
                        std::rethrow_exception(load.Exception());
                    } catch (const std::exception& failure) {
                        reason = failure.what();
                    } catch (...) {
                    }
                    Framework::Log::Error("The test scene " + scene + " could not open: " + reason, load.Exception());
                });
        });
}

}  // namespace Tovak::Mock
