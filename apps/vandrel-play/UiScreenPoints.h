#pragma once

#include <optional>

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class Component;
}  // namespace Tovak::Engine

namespace Tovak::Play {

// Where the centre of a UI element is on the screen, through its canvas's camera (none for an overlay
// canvas); nothing when the element is hidden or has no rectangle.
std::optional<Engine::Vector2> UiScreenPoint(const Engine::Component& element);

}  // namespace Tovak::Play
