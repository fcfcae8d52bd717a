#include "mocks/scenes/game/MockScenes.h"

#include <exception>
#include <string>

#include "app/composition/ProjectContext.h"
#include "bingo/views/RoundScreenComposition.h"
#include "framework/logging/Log.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "lobby/views/LobbyScreen.h"
#include "mocks/scenes/game/MockGameMonoInstaller.h"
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
            container.Install<MockGameMonoInstaller>(scene, std::make_shared<Core::Random>(MockScenesSeed));
        }};
}

Engine::SceneDefinition MockLobbyScene() {
    return Engine::SceneDefinition{std::string(MockLobbySceneName), "",
                                   [](Engine::Scene& scene) {
                                       scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
                                       Application::Views::LobbyScreen::Build(scene);
                                       MockSceneRows::BuildOverlayObjects(scene);
                                   },
                                   Engine::SceneInstaller<MockLobbyMonoInstaller>()};
}

void AddMockScenes(Engine::SceneRegistry& registry) {
    registry.AddAddressable(std::string(MockGameSceneName), MockGameScene());
    registry.AddAddressable(std::string(MockLobbySceneName), MockLobbyScene());
}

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
