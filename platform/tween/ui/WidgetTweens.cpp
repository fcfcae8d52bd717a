/*
 * Builds tweeners that drive a slider's value and a scroll rect's normalised positions through the
 * widgets' own setters. Each one reads its start through a getter, has the widget as its target
 * and is returned for the caller to configure further. The horizontal and vertical scroll tweens
 * differ only in the accessors they hand to OneAxis.
 */
#include "platform/tween/ui/WidgetTweens.h"

#include <algorithm>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Tween {

using Engine::ScrollRect;
using Engine::Vector2;

// The tweens reach their widget through a pointer that is only used while it lives: a tween checks its
// target before every step.

Tweener DOValue(Engine::Slider& slider, float end, float duration, bool snapping) {
    Engine::Slider* s = &slider;
    // Sorting the two limits gives Clamp a proper range even when the minimum is the larger: 10
    // and 0 become low 0 and high 10, and an end of 12 becomes 10. The range is read once, here,
    // so changing it later does not move the end.
    const float low = std::min(slider.MinValue(), slider.MaxValue());
    const float high = std::max(slider.MinValue(), slider.MaxValue());
    return To([s] { return s->Value(); }, [s](float value) { s->SetValue(value); },
              Engine::Mathf::Clamp(end, low, high), duration)
        .SetTarget(slider)
        .SetSnapping(snapping);
}

// Each step writes both axes in one setter call; to leave one axis alone, use a per-axis tween.
Tweener DONormalizedPos(ScrollRect& scroll, Vector2 end, float duration) {
    ScrollRect* s = &scroll;
    return To([s] { return s->NormalizedPosition(); },
              [s](Vector2 value) { s->SetNormalizedPosition(value); }, end, duration)
        .SetTarget(scroll);
}

namespace {

// One normalised position, by its getter and setter.
Tweener OneAxis(ScrollRect& scroll, float (ScrollRect::*get)() const, void (ScrollRect::*set)(float),
                float end, float duration) {
    ScrollRect* s = &scroll;
    // The member pointers are copied into the lambdas, as they are parameters of a call that is
    // over before the steps run.
    return To([s, get] { return (s->*get)(); }, [s, set](float value) { (s->*set)(value); }, end, duration)
        .SetTarget(scroll);
}

}  // namespace

Tweener DOHorizontalNormalizedPos(ScrollRect& scroll, float end, float duration) {
    return OneAxis(scroll, &ScrollRect::HorizontalNormalizedPosition,
                   &ScrollRect::SetHorizontalNormalizedPosition, end, duration);
}

Tweener DOVerticalNormalizedPos(ScrollRect& scroll, float end, float duration) {
    return OneAxis(scroll, &ScrollRect::VerticalNormalizedPosition,
                   &ScrollRect::SetVerticalNormalizedPosition, end, duration);
}

}  // namespace Tovak::Tween
