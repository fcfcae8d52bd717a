/*
 * Fills one wedge's optional value label, gold face and glow; a missing reference is skipped.
 */
#include "partners/views/wheel/PartnersWheelWedge.h"

#include "partners/views/wheel/PartnersWheelRules.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Application::Views {

void PartnersWheelWedge::SetValue(std::optional<int> value, bool isHighestScore) {
    if (_valueLabel) {
        _valueLabel->SetText(value ? PartnersWheelRules::WedgeLabel(*value) : "");
    }
    // A highest mark without a value leaves the gold off, so an empty wedge stays plain.
    if (_goldBg) {
        _goldBg->SetActive(value && isHighestScore);
    }
}

void PartnersWheelWedge::PlayWinAnim() {
    winning_ = true;
    if (_fxs) {
        _fxs->SetActive(true);
        // A punch stopped midway leaves the scale off, so it returns to 1 before the next starts.
        Tween::Kill(_fxs->Transform());
        _fxs->Transform().SetLocalScale({1, 1, 1});
        Tween::DOPunchScale(_fxs->Transform(), {0.12f, 0.12f, 0}, 0.6f, 4, 0.5f);
    }
}

void PartnersWheelWedge::Reset() {
    winning_ = false;
    if (_fxs) {
        Tween::Kill(_fxs->Transform());
        _fxs->SetActive(false);
    }
}

}  // namespace Tovak::Application::Views
