#pragma once

#include <string_view>

#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Engine {
class SceneRegistry;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

inline constexpr std::string_view PullTabPartySceneName = "MockPullTabParty";

// The pull-tab party without a server, on its simulation: the overlay's objects and the tester, which opens
// the pop-up as the scene starts; behind the pop-up the tester's operations as buttons. Composed by
// MockPullTabPartyMonoInstaller with both its switches on.
Engine::SceneDefinition PullTabPartyScene();
// Registers the scene by its name.
void AddPullTabPartyScene(Engine::SceneRegistry& registry);

}  // namespace Tovak::Mock
