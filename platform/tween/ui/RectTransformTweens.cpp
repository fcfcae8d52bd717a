/*
 * Builds tweeners for the anchored position, size delta and pivot of a rect transform from one
 * pair of helpers. A public function picks a property, held as a pair of member function pointers,
 * and passes it to Whole for both axes or to OneAxis for one. Both helpers make the tween with
 * To(), set the rect transform as its target and finish in Snapped.
 */
#include "platform/tween/ui/RectTransformTweens.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Tween {

using Engine::RectTransform;
using Engine::Vector2;

namespace {

// The tweens reach the rect transform through a pointer that is only used while it lives: a tween checks
// its target before every step.

// A vector property of the rect transform, as getter and setter.
struct VectorProperty {
    // The getter must be const and take nothing, and the setter must take its vector by value; an
    // accessor of another shape does not convert to these pointers.
    Vector2 (RectTransform::*get)() const;
    void (RectTransform::*set)(Vector2);
};

// Whole and OneAxis work from such a pair alone, so another Vector2 property needs only its own
// constant here.
constexpr VectorProperty AnchoredPosition{&RectTransform::AnchoredPosition,
                                          &RectTransform::SetAnchoredPosition};
constexpr VectorProperty SizeDelta{&RectTransform::SizeDelta, &RectTransform::SetSizeDelta};
constexpr VectorProperty Pivot{&RectTransform::Pivot, &RectTransform::SetPivot};

// The tweener comes in and goes out by value, so callers must use the returned one. Without
// snapping it passes through untouched.
Tweener Snapped(Tweener tween, bool snapping) {
    if (snapping) {
        tween.SetSnapping();
    }
    return tween;
}

Tweener Whole(RectTransform& rect, VectorProperty property, Vector2 end, float duration, bool snapping) {
    RectTransform* r = &rect;
    // The property is captured by value because it is a parameter that is gone by the first step.
    return Snapped(To([r, property] { return (r->*property.get)(); },
                      [r, property](Vector2 value) { (r->*property.set)(value); }, end, duration)
                       .SetTarget(rect),
                   snapping);
}

// Axis 0 is x, 1 is y.
Tweener OneAxis(RectTransform& rect, VectorProperty property, int axis, float end, float duration,
                bool snapping) {
    RectTransform* r = &rect;
    return Snapped(
        To([r, property, axis] { return axis == 0 ? (r->*property.get)().x : (r->*property.get)().y; },
           [r, property, axis](float value) {
               // Reads both axes, replaces one and writes both back, so the other keeps the value
               // it has at this step: (10, 20) with axis 1 and value 35 becomes (10, 35). An x and
               // a y tween can thus run on one property side by side.
               Vector2 current = (r->*property.get)();
               (axis == 0 ? current.x : current.y) = value;
               (r->*property.set)(current);
           },
           end, duration)
            .SetTarget(rect),
        snapping);
}

}  // namespace

Tweener DOAnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    return Whole(rect, AnchoredPosition, end, duration, snapping);
}
Tweener DOAnchorPosX(RectTransform& rect, float end, float duration, bool snapping) {
    return OneAxis(rect, AnchoredPosition, 0, end, duration, snapping);
}
Tweener DOAnchorPosY(RectTransform& rect, float end, float duration, bool snapping) {
    return OneAxis(rect, AnchoredPosition, 1, end, duration, snapping);
}

Tweener DOSizeDelta(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    return Whole(rect, SizeDelta, end, duration, snapping);
}

Tweener DOPivot(RectTransform& rect, Vector2 end, float duration) {
    return Whole(rect, Pivot, end, duration, false);
}
Tweener DOPivotX(RectTransform& rect, float end, float duration) {
    return OneAxis(rect, Pivot, 0, end, duration, false);
}
Tweener DOPivotY(RectTransform& rect, float end, float duration) {
    return OneAxis(rect, Pivot, 1, end, duration, false);
}

}  // namespace Tovak::Tween
