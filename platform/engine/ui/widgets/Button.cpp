/*
 * Raises the click event for pointer clicks, submits and direct calls, all through Press(). A
 * submit has no pointer release to end the pressed look, so OnSubmit starts a timer that OnUpdate
 * runs down before returning to the current state.
 */
#include "platform/engine/ui/widgets/Button.h"

#include "platform/core/FrameLoop.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick_->RaiseSafe();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Checked again because a listener run by Press() may have disabled the button.
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    DoStateTransition(SelectionState::Pressed, false);
    *submitFade_ = SubmitFade{true, 0, Colors().fadeDuration, Object().World()->Loop().FrameCount()};
}

void Button::OnUpdate() {
    Selectable::OnUpdate();
    SubmitFade& fade = *submitFade_;
    const Core::FrameLoop& loop = Object().World()->Loop();
    // The starting frame's time is not counted. With a duration of 0.1 and frames of 0.04, the
    // look ends on the third frame after it.
    if (!fade.active || loop.FrameCount() == fade.startFrame) {
        return;
    }
    fade.elapsed += static_cast<float>(loop.UnscaledDeltaTime());
    if (fade.elapsed >= fade.duration) {
        fade.active = false;
        DoStateTransition(CurrentSelectionState(), false);
    }
}

void Button::OnDisable() {
    submitFade_->active = false;
    Selectable::OnDisable();
}

}  // namespace Tovak::Engine
