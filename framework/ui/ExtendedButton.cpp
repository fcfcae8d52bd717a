/*
 * Adds a click sound, per-state looks and a held press to the engine's button. A pointer press
 * keeps the shared event data and starts a timer; release, exit, disabling or destruction cancels
 * it. If the timer runs out first, the press loses its click before the long-press event is
 * raised.
 */
#include "framework/ui/ExtendedButton.h"

#include "framework/ui/StateLook.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

void PlayClickSound(const Engine::Selectable& control, const std::shared_ptr<Engine::AudioClip>& clip,
                    const std::shared_ptr<IAudioService>& audioService) {
    if (control.IsActiveAndEnabled() && control.IsInteractable() && clip != nullptr &&
        audioService != nullptr) {
        audioService->PlaySound(clip, 0, 1);
    }
}

void ExtendedButton::DoStateTransition(Engine::SelectionState state, bool instant) {
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    StateLook::Of(*this, _tintMaterials, state).Play(*this, Transition(), instant);
}

void ExtendedButton::OnPointerClick(Engine::PointerEventData& eventData) {
    // Played before the base click, so a click handler that disables the button does not silence
    // its own click.
    PlayClickSound(*this, _sfxClick, _audioService);
    Button::OnPointerClick(eventData);
}

void ExtendedButton::OnPointerDown(Engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    *_eventData = eventData.Share();
    // A second press drops the first one's timer, so at most one is pending.
    CancelLongPress();
    *longPress_ = Rx::Observable<void>::Timer(Core::TimeSpan::FromSeconds(LongPressSeconds))
                      .Subscribe([this](std::int64_t) { LongPress(); });
}

void ExtendedButton::OnPointerUp(Engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    CancelLongPress();
}

void ExtendedButton::OnPointerExit(Engine::PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    CancelLongPress();
}

void ExtendedButton::LongPress() {
    *longPress_ = {};
    // A control that is not interactable does nothing, as the sprite buttons.
    if (!IsInteractable()) {
        return;
    }
    if (const auto& press = *_eventData) {
        press->eligibleForClick = false;
    }
    _onLongPress->RaiseSafe();
}

void ExtendedButton::CancelLongPress() {
    longPress_->Dispose();
    *longPress_ = {};
}

void ExtendedButton::OnDisable() {
    CancelLongPress();
    Button::OnDisable();
}

void ExtendedButton::OnDestroy() {
    // The timer's callback holds a bare `this`, so it must be disposed before the button goes.
    CancelLongPress();
    Button::OnDestroy();
}

}  // namespace Tovak::Framework
