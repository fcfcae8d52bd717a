/*
 * Scrolls a list to one of its children by comparing the child's edges with the visible span, and
 * forwards element moves to the anchored-position tween.
 */
#include "framework/utils/LayoutExtensions.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/tween/ui/RectTransformTweens.h"

namespace Tovak::Framework {

void SnapTo(Engine::ScrollRect& scrollView, const Engine::RectTransform& child, float margin) {
    Engine::RectTransform* content = scrollView.Content();
    if (content == nullptr) {
        return;
    }
    const Engine::RectTransform* viewport = scrollView.Viewport();
    if (viewport == nullptr) {
        viewport = dynamic_cast<const Engine::RectTransform*>(&scrollView.GetTransform());
    }
    if (viewport == nullptr) {
        return;
    }
    const Engine::Vector2 position = content->AnchoredPosition();
    // Raising the content by 100 puts the view's top edge at -100 in content coordinates.
    const float visibleTop = -position.y;
    const float viewportHeight = viewport->Rect().height;
    const float childTop = child.AnchoredPosition().y;
    const float childBottom = childTop - child.Rect().height;
    float shift = 0;
    // The top edge is tested first and wins when both stick out. With the visible top at -100, a
    // view 400 high and margin 10, a child bottom at -580 passes the limit of -490, so the content
    // moves up 90.
    if (childTop > visibleTop - margin) {
        shift = (visibleTop - margin) - childTop;
    } else if (childBottom < visibleTop - viewportHeight + margin) {
        shift = (visibleTop - viewportHeight + margin) - childBottom;
    }
    content->SetAnchoredPosition({position.x, position.y + shift});
}

Tween::Tweener DOMove(Engine::RectTransform& element, Engine::Vector2 end, float duration, bool snapping) {
    return Tween::DOAnchorPos(element, end, duration, snapping);
}

}  // namespace Tovak::Framework
