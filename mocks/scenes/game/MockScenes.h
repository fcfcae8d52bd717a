#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/scenes/SceneDefinition.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Application {
class ProjectContext;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class SceneRegistry;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The test scenes that the mock services open, by address, outside the build's scene list.
inline constexpr std::string_view MockGameSceneName = "MockGame";
inline constexpr std::string_view MockLobbySceneName = "MockLobby";
inline constexpr std::string_view MockHostModeSceneName = "MockHostMode";

// The seed of the scenes' one random source.
inline constexpr std::uint64_t MockScenesSeed = 20260101;

// The round screen with its event system, composed by MockGameMonoInstaller.
Engine::SceneDefinition MockGameScene();

// The lobby's screen on a canned show, composed by MockLobbyMonoInstaller.
Engine::SceneDefinition MockLobbyScene();

// The round screen with host mode's strip and banner over it, composed by MockHostModeMonoInstaller.
Engine::SceneDefinition MockHostModeScene();

// The scenes, by their addresses.
void AddMockScenes(Engine::SceneRegistry& registry);
// Loads the scene of the address, alone, under the app-wide context once the project has composed it;
// disposing the result before then opens nothing. Nothing else navigates in mock mode.
Rx::Disposable OpenMockSceneWhenComposed(Application::ProjectContext& project, std::string_view address);

}  // namespace Tovak::Mock
