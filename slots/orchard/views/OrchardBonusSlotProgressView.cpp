/*
 * Draws progress as a sprite whose width and centre change together, and switches the locked,
 * unlocked and in-progress objects. OnStart measures the full bar, and the later widths are
 * fractions of that measure. SetProgress either tweens or jumps, and both ways end in
 * SetProgressImmediately, which does the drawing.
 */
#include "slots/orchard/views/OrchardBonusSlotProgressView.h"

#include <string>

#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "platform/tween/Tweens.h"

namespace Tovak::SlotClient {

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

// The full width and centre must be read before the bar is emptied, since SetProgressImmediately
// changes both. Until this has run the full width is 0, so SetProgress would work out a target of
// 0.
void OrchardBonusSlotProgressView::OnStart() {
    _progressFullWidth = Width();
    if (const Engine::SpriteRenderer* renderer = _progressRenderer.Get()) {
        _fullCentreX = renderer->Object().Transform().LocalPosition().x;
    }
    SetProgressImmediately(0);
}

float OrchardBonusSlotProgressView::Width() const {
    const Engine::SpriteRenderer* renderer = _progressRenderer.Get();
    return renderer != nullptr ? renderer->Size().x : 0;
}

void OrchardBonusSlotProgressView::SetProgressImmediately(float width) {
    if (Engine::SpriteRenderer* renderer = _progressRenderer.Get()) {
        renderer->SetSize(Engine::Vector2(width, renderer->Size().y));
        // The bar grows from its left end: the sprite is drawn about its centre.
        Engine::Transform& transform = renderer->Object().Transform();
        Engine::Vector3 at = transform.LocalPosition();
        // With a full width of 10 centred on 0, a width of 4 puts the centre at 0 - (10 - 4) / 2 =
        // -3, so the left end stays at -5.
        at.x = _fullCentreX - (_progressFullWidth - width) / 2;
        transform.SetLocalPosition(at);
    }
}

void OrchardBonusSlotProgressView::ResetProgress() {
    SetActive(_unlockedCompletedState, false);
    // A running tween would go on writing widths and undo the reset, so it is killed before the
    // bar is emptied.
    if (_progressTween->IsActive()) {
        _progressTween->Kill();
    }
    SetProgressImmediately(0);
}

// _multiplier starts at -1, so a first call with 0 still gets past this test and sets the text.
void OrchardBonusSlotProgressView::SetMultiplier(int multiplier) {
    if (multiplier == _multiplier) {
        return;
    }
    SetActive(_unlockedCompletedState, false);
    if (multiplier > 0) {
        SetActive(_unlockedCompletedState, true);
        if (Engine::AText* text = _unlockedMultiplierText.Get()) {
            text->SetText("x" + std::to_string(multiplier));
        }
    }
    if (Engine::AText* text = _unlockedText.Get()) {
        text->SetText(multiplier > 0 ? "Spin more to increase the multiplier" : "Spin more to qualify");
    }
    _multiplier = multiplier;
}

// The tween starts from the width now drawn, so one that interrupts another carries on from where
// the bar stands. With a full width of 10, going from 0.2 to 0.5 runs from 2 to 5. The choice
// between tween and jump compares with the last value given here, not with the drawn width.
void OrchardBonusSlotProgressView::SetProgress(float progress) {
    if (_progressTween->IsActive()) {
        _progressTween->Kill();
    }
    const float target = _progressFullWidth * progress;
    if (progress > _progress) {
        *_progressTween = Tween::Value<float>(Width(), target, ProgressTweenDuration,
                                              [this](float width) { SetProgressImmediately(width); })
                              .SetEase(Tween::Ease::OutSine)
                              .SetTarget(*this);
    } else {
        SetProgressImmediately(target);
    }
    if (progress >= 1) {
        SetActive(_unlockedCompletedState, true);
    }
    _progress = progress;
}

void OrchardBonusSlotProgressView::SetState(bool isBetEligible, bool isBonusInProgress) {
    // A round in progress wins over the bet: (false, true) gives InProgress, (true, false)
    // Unlocked and (false, false) Locked.
    SetState(isBonusInProgress ? State::InProgress : isBetEligible ? State::Unlocked : State::Locked);
}

void OrchardBonusSlotProgressView::SetState(State state) {
    SetActive(_lockedState, state == State::Locked);
    SetActive(_unlockedState, state == State::Unlocked);
    SetActive(_inProgressState, state == State::InProgress);
}

}  // namespace Tovak::SlotClient
