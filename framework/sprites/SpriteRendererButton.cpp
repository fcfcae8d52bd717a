/*
 * Turns pointer and submit events into click and long-press events. Clicks and submits both go
 * through Press, which checks the button's state at that moment. The long-press button starts a
 * timer on pointer down and drops it on release, exit or disabling; if the timer ends first, the
 * click is withdrawn through the pointer data kept from the press.
 */
#include "framework/sprites/SpriteRendererButton.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"

namespace Tovak::Framework {

void SpriteRendererButton::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        m_OnClick->RaiseSafe();
    }
}

void SpriteRendererButton::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button == Engine::PointerButton::Left) {
        Press();
    }
}

void SpriteRendererButton::OnSubmit(Engine::BaseEventData&) {
    Press();
    // Listeners of the click may have disabled the button or made it non-interactable, so the
    // check is repeated before the pressed look is shown.
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    DoStateTransition(Engine::SelectionState::Pressed, false);
    const float fade = colors().fadeDuration;
    StartRoutine([this, fade]() -> Tasks::Task<> {
        float elapsed = 0;
        while (elapsed < fade) {
            co_await Tasks::NextFrame();
            elapsed += static_cast<float>(Object().World()->Loop().UnscaledDeltaTime());
        }
        // The state is read after the wait, so a pointer or flag change during the fade decides
        // which look follows.
        DoStateTransition(currentSelectionState(), false);
    });
}

void SpriteRendererLongPressButton::OnPointerDown(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::PointerButton::Left) {
        return;
    }
    SpriteRendererButton::OnPointerDown(eventData);
    *m_EventData = eventData.Share();
    CancelLongPress();
    *longPress_ = Rx::Observable<void>::Timer(Core::TimeSpan::FromSeconds(m_LongPressTime))
                      .Subscribe([this](std::int64_t) {
                          *longPress_ = {};
                          // The button may have become non-interactable during the hold; the long
                          // press is then dropped before the click is withdrawn.
                          if (!IsActiveAndEnabled() || !IsInteractable()) {
                              return;
                          }
                          // Cleared before the listeners run, so the release that follows does not
                          // also click.
                          if (const auto& press = *m_EventData) {
                              press->eligibleForClick = false;
                          }
                          m_OnLongPress->RaiseSafe();
                      });
}

void SpriteRendererLongPressButton::OnPointerUp(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::PointerButton::Left) {
        return;
    }
    SpriteRendererButton::OnPointerUp(eventData);
    CancelLongPress();
}

void SpriteRendererLongPressButton::OnPointerExit(Engine::PointerEventData& eventData) {
    SpriteRendererButton::OnPointerExit(eventData);
    CancelLongPress();
}

void SpriteRendererLongPressButton::OnDisable() {
    CancelLongPress();
    SpriteRendererButton::OnDisable();
}

void SpriteRendererLongPressButton::CancelLongPress() {
    longPress_->Dispose();
    *longPress_ = {};
}

}  // namespace Tovak::Framework
