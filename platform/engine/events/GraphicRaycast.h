#pragma once

#include <optional>

#include "platform/engine/events/RaycastResult.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {

class Camera;
class Graphic;

// Pointer hits on UI graphics. A graphic is hit when it is a raycast target, active and enabled, on a
// canvas, and the screen point falls inside its rectangle as the canvas is seen: an overlay canvas (and a
// camera canvas without a camera) in screen pixels, a camera canvas through its camera, a world canvas
// through its world camera or else the main camera (and then only inside that camera's viewport and in
// front of it). The canvas groups above it must block raycasts, and every raycast filter (Mask, RectMask2D)
// at or above it, up to the first nested canvas that sorts itself, must let the point through.
namespace GraphicRaycast {

// The camera the graphic's canvas is seen through for pointer events; null for an overlay.
Camera* EventCamera(const Graphic& graphic);

// The hit, with the canvas's sorting order and the graphic's drawing index as its depth; nothing for a miss.
std::optional<RaycastResult> Raycast(const Graphic& graphic, Vector2 screenPoint, int depth);

}  // namespace GraphicRaycast

}  // namespace Tovak::Engine
