/*
 * Puts an easing on a tween from one of two sources; the custom curve counts only while the type
 * is Unset.
 */
#include "framework/animation/EaseSetting.h"

#include "platform/tween/Tweener.h"

namespace Tovak::Framework {

void ApplyEaseSettings(Tween::Tweener& tween, const EaseSetting& setting) {
    if (setting.EaseType != Tween::Ease::Unset) {
        tween.SetEase(setting.EaseType);
    } else {
        tween.SetEase(setting.CustomEaseCurve);
    }
}

}  // namespace Tovak::Framework
