#pragma once

#include <optional>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {

class Camera;
class RectTransform;
class Transform;

// Between screen points (pixels from the lower-left corner) and the planes of rect transforms (and of other
// transforms: the plane through their origin across their z axis). The camera is the one that draws the
// rectangle: null for an overlay canvas, whose world is the screen in pixels.
namespace RectTransformUtility {

// The point of the transform's plane under the screen point, in the transform's own space; nothing when the
// camera looks along the plane.
std::optional<Vector2> ScreenPointToLocalPointInPlane(const Transform& transform, Vector2 screenPoint,
                                                      const Camera* camera);
// The same point when it falls inside the rectangle given in the transform's own space (edges included);
// nothing otherwise.
std::optional<Vector2> ScreenPointToLocalPointInRect(const Transform& transform, const Rect& rect,
                                                     Vector2 screenPoint, const Camera* camera);

// The point of the rectangle's plane under the screen point, in the rectangle's own space (that of its
// Rect()); nothing when the camera looks along the plane.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera);
// Whether the screen point falls inside the rectangle (edges included).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

}  // namespace RectTransformUtility

}  // namespace Tovak::Engine
