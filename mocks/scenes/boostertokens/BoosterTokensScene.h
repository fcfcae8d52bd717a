#pragma once

#include <string_view>

#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Mock {

inline constexpr std::string_view BoosterTokensSceneName = "MockBoosterTokens";

// A column of five card cells with the boosters panel under it: booster tokens fly from the panel onto the
// one-cell cards view and land on its cell, from labelled buttons; composed by MockFlyingTokensInstaller.
Engine::SceneDefinition BoosterTokensScene();

}  // namespace Tovak::Mock
