#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class RectTransform;
class ScrollRect;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// Scrolls a vertical scroll view by the least amount that shows the child whole with the margin to spare,
// in the content's coordinates (its top at 0, y decreasing downwards, a child's anchored y its top edge).
// Nothing for a view without content; the viewport is the view's own rectangle when it has none.
void SnapTo(Engine::ScrollRect& scrollView, const Engine::RectTransform& child, float margin);

// A tween of the element's anchored position to the end over the duration, with whole-unit snapping when
// asked, targeting the element (so that its tweens can be stopped by target).
Tween::Tweener DOMove(Engine::RectTransform& element, Engine::Vector2 end, float duration,
                      bool snapping = false);

}  // namespace Tovak::Framework
