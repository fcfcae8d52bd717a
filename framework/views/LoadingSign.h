#pragma once

#include <string>

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework::LoadingSign {

// The game's sign that something is loading: a gold ring turning once a second with a white dot on its rim,
// and "Loading..." under it, on a panel of the game's colour.
inline constexpr float Width = 560;
inline constexpr float Height = 360;
inline constexpr const char* Caption = "Loading...";

// The sign under `parent`, its centre `at.x` across and its top edge `at.y` down from the parent's top
// middle; shown. Its ring turns while it is shown.
Engine::SceneObject& Add(Engine::SceneObject& parent, std::string name, Engine::Vector2 at);
// The same in the middle of `parent`.
Engine::SceneObject& AddCentred(Engine::SceneObject& parent, std::string name);

}  // namespace Tovak::Framework::LoadingSign
