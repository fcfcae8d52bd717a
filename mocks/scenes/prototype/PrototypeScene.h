#pragma once

#include <string_view>

#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Mock {

// The round screen's effects test scene: the ball history strip, the bingos-left and next-round counters,
// two cards with the booster fly-in, and a bank of buttons that drive the prototype scripts with random
// data. Every animated part carries an animator holding the triggers its script fires.
inline constexpr std::string_view PrototypeSceneName = "Prototype";
Engine::SceneDefinition PrototypeScene();

}  // namespace Tovak::Mock
