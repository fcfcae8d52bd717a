#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class RectTransform;
}  // namespace Tovak::Engine

// Tweens of a UI object's rect transform: its anchored position, size delta and pivot. Each takes the rect
// transform as its target, as the transform tweens do, so Tween::Kill(rect) and Tween::Complete(rect) find
// them beside the transform's own, and the tween ends when the object is destroyed. The per-axis tweens set
// only their axis.
namespace Tovak::Tween {

// The anchored position; with snapping, in whole layout units.
Tweener DOAnchorPos(Engine::RectTransform& rect, Engine::Vector2 end, float duration, bool snapping = false);
Tweener DOAnchorPosX(Engine::RectTransform& rect, float end, float duration, bool snapping = false);
Tweener DOAnchorPosY(Engine::RectTransform& rect, float end, float duration, bool snapping = false);

// The size delta; with snapping, in whole layout units.
Tweener DOSizeDelta(Engine::RectTransform& rect, Engine::Vector2 end, float duration, bool snapping = false);

// The pivot, as fractions of the rectangle.
Tweener DOPivot(Engine::RectTransform& rect, Engine::Vector2 end, float duration);
Tweener DOPivotX(Engine::RectTransform& rect, float end, float duration);
Tweener DOPivotY(Engine::RectTransform& rect, float end, float duration);

}  // namespace Tovak::Tween
