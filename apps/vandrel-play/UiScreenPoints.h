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

// Where a UI element's rectangle lies on the screen, its lowest and highest corners, the same way.
struct UiScreenRect {
    Engine::Vector2 min;
    Engine::Vector2 max;
    // The point lies inside, at least the margin from every edge.
    bool Contains(Engine::Vector2 point, float margin) const {
        return point.x > min.x + margin && point.x < max.x - margin && point.y > min.y + margin &&
               point.y < max.y - margin;
    }
};
std::optional<UiScreenRect> UiScreenRectOf(const Engine::Component& element);

}  // namespace Tovak::Play
