#pragma once

#include <optional>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {

class Camera;
class RectTransform;

// Between screen points (pixels from the lower-left corner) and the planes of rect transforms. The camera is
// the one that draws the rectangle: null for an overlay canvas, whose world is the screen in pixels.
namespace RectTransformUtility {

// The point of the rectangle's plane under the screen point, in the rectangle's own space (that of its
// Rect()); nothing when the camera looks along the plane.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera);
// Whether the screen point falls inside the rectangle (edges included).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

}  // namespace RectTransformUtility

}  // namespace Tovak::Engine
