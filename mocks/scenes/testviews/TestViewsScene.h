#pragma once

#include <string_view>

#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Mock {

inline constexpr std::string_view TestViewsSceneName = "TestViews";
// The asset the asset-loading view loads: the round's card.
inline constexpr std::string_view TestViewsAssetAddress = "Bingo/CardView";

// The five test views in one scene, each with its operations on labelled buttons: asset loading, a
// cancellation token, the 75-ball card utilities, the round's winner list and the custom-shape rules
// pop-up. Their lines go to the console.
Engine::SceneDefinition TestViewsScene();

}  // namespace Tovak::Mock
