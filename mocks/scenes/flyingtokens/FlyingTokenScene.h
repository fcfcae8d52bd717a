#pragma once

#include <string_view>

#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Mock {

inline constexpr std::string_view FlyingTokenSceneName = "MockFlyingTokens";

// The top bar with its counters over a plain room, the flying tokens and the feature pop-ups, and the two
// testers with their starts marked and their operations on labelled buttons; composed by
// MockFlyingTokenMonoInstaller.
Engine::SceneDefinition FlyingTokenScene();

}  // namespace Tovak::Mock
