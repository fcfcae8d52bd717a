#pragma once

#include "platform/engine/math/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace Tovak::Tween {
class Tweener;
}  // namespace Tovak::Tween

namespace Tovak::Framework {

// A tween's easing as a scene sets it: a standard ease type, or unset to use the custom curve.
struct EaseSetting {
    // Unset (0) means that the curve is used.
    Tween::Ease EaseType = Tween::Ease::Unset;
    Engine::AnimationCurve CustomEaseCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
};

// The ease type when it is set, else the custom curve.
void ApplyEaseSettings(Tween::Tweener& tween, const EaseSetting& setting);

}  // namespace Tovak::Framework
