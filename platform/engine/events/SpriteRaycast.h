#pragma once

#include <optional>

#include "platform/engine/events/RaycastResult.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {

class SpriteRenderer;

// Pointer hits on sprites drawn in the world. A sprite renderer takes part when it is active and enabled,
// draws a live sprite, and something at its object or above it hears the event system (a component that
// implements one of the handler interfaces, active and enabled), so that decoration drawn over a control
// does not swallow its taps. It is seen through the camera that draws its layer (Camera::ForObject), inside
// that camera's viewport and in front of it; the point must fall inside the sprite's drawn rectangle, on the
// plane of its object.
namespace SpriteRaycast {

// The hit, with the sorting order of the renderer's sorting group (else its own); nothing for a miss.
std::optional<RaycastResult> Raycast(const SpriteRenderer& renderer, Vector2 screenPoint);

}  // namespace SpriteRaycast

}  // namespace Tovak::Engine
