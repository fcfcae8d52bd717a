#pragma once

#include <string_view>

namespace Tovak::Engine {
class SceneRegistry;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The test scenes a developer opens by hand, by their addresses: the two show games, the flying tokens,
// the booster tokens and the test views.
void AddManualTestScenes(Engine::SceneRegistry& registry);

}  // namespace Tovak::Mock
