/*
 * Plays a toggle's state looks with an on-state variant laid over them. Both the engine's state
 * transitions and a change of the toggle's value end in the same transition method, which builds
 * the look for the state, overrides it when on, and plays it.
 */
#include "framework/ui/ExtendedToggle.h"

#include "framework/ui/ExtendedButton.h"
#include "framework/ui/StateLook.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

void ExtendedToggle::OnCreate() {
    Toggle::OnCreate();
    *valueListener_ =
        OnValueChanged().Add([this](bool) { DoStateTransition(CurrentSelectionState(), true); });
}

void ExtendedToggle::OnDestroy() {
    // The listener captures `this`, so it is taken off before the base is torn down.
    OnValueChanged().Remove(*valueListener_);
    Toggle::OnDestroy();
}

void ExtendedToggle::OnPointerClick(Engine::PointerEventData& eventData) {
    PlayClickSound(*this, _sfxClick, _audioService);
    Toggle::OnPointerClick(eventData);
}

void ExtendedToggle::DoStateTransition(Engine::SelectionState state, bool instant) {
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    StateLook look = StateLook::Of(*this, _tintMaterials, state);
    // On and highlighted gives the on look; on and pressed keeps the pressed one.
    const bool onLook =
        IsOn() && state != Engine::SelectionState::Pressed && state != Engine::SelectionState::Disabled;
    if (onLook) {
        look.color = _onColor;
        look.sprite = _onSprite;
        look.trigger = _onTrigger;
    }
    if (Transition() == Engine::SelectableTransition::Animation) {
        if (Engine::Animator* own = Animator()) {
            // Cleared before playing, so an on trigger still pending cannot fire after the toggle
            // has gone off.
            own->ResetTrigger(_onTrigger);
        }
        for (const auto& graphic : _targetGraphics) {
            if (Engine::Graphic* target = graphic.Get()) {
                if (auto* animator = target->Object().GetComponent<Engine::Animator>()) {
                    animator->ResetTrigger(_onTrigger);
                }
            }
        }
    }
    look.Play(*this, Transition(), instant);
}

}  // namespace Tovak::Framework
