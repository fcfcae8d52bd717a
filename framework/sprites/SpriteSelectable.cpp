/*
 * Shows a selectable's state by swapping sprites, and builds a button and a toggle on it. Pointer
 * handlers store a flag and call UpdateState, which changes the sprite only while active and
 * interactable. The toggle overrides DoStateTransition, so its default look also depends on
 * whether it is on.
 */
#include "framework/sprites/SpriteSelectable.h"

#include "framework/utils/ColorExtensions.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

void SpriteSelectable::OnCreate() {
    if (_target.Get() == nullptr) {
        _target = Object().GetComponent<Engine::SpriteRenderer>();
    }
}

SpriteSelectable::State SpriteSelectable::CurrentState() const {
    return _interactable ? PointerState() : State::Disabled;
}

void SpriteSelectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) {
        return;
    }
    _interactable = interactable;
    if (!interactable) {
        if (Engine::EventSystem* events = Engine::EventSystem::Current();
            events != nullptr && events->CurrentSelectedGameObject() == &Object()) {
            events->SetSelectedGameObject(nullptr);
        }
        // Called directly because UpdateState returns early once the flag is false.
        DoStateTransition(State::Disabled);
    } else {
        DoStateTransition(PointerState());
    }
}

void SpriteSelectable::OnPointerEnter(Engine::PointerEventData&) {
    _isPointerInside = true;
    UpdateState();
}

void SpriteSelectable::OnPointerExit(Engine::PointerEventData&) {
    _isPointerInside = false;
    UpdateState();
}

void SpriteSelectable::OnPointerDown(Engine::PointerEventData&) {
    if (_interactable) {
        if (Engine::EventSystem* events = Engine::EventSystem::Current()) {
            events->SetSelectedGameObject(&Object());
        }
    }
    _isPointerDown = true;
    UpdateState();
}

void SpriteSelectable::OnPointerUp(Engine::PointerEventData&) {
    _isPointerDown = false;
    UpdateState();
}

void SpriteSelectable::UpdateState() {
    if (IsActiveAndEnabled() && _interactable) {
        DoStateTransition(PointerState());
    }
}

void SpriteSelectable::DoStateTransition(State state) {
    // States other than Pressed and Disabled share the default sprite. A missing sprite changes
    // nothing, so the one on show stays.
    const std::shared_ptr<Engine::Sprite>& sprite =
        state == State::Pressed ? _pressedSprite
                                : (state == State::Disabled ? _disabledSprite : _defaultSprite);
    if (Engine::SpriteRenderer* target = _target.Get(); target != nullptr && sprite != nullptr) {
        target->SetSprite(sprite);
    }
}

void SpriteButton::OnPointerClick(Engine::PointerEventData&) {
    if (IsActiveAndEnabled() && _interactable) {
        _onClick->RaiseSafe();
    }
}

void SpriteToggle::OnPointerClick(Engine::PointerEventData&) {
    if (IsActiveAndEnabled() && _interactable) {
        SetIsOn(!_isOn);
    }
}

void SpriteToggle::SetIsOn(bool on) {
    if (_isOn == on) {
        return;
    }
    _isOn = on;
    // The look changes before the listeners run, so they find the toggle in its new state. A
    // listener that sets the same value again returns above and raises nothing.
    DoStateTransition(CurrentState());
    _onValueChanged->RaiseSafe(on);
}

void SpriteToggle::DoStateTransition(State state) {
    // Only Default tells on from off by its sprite; the pressed and disabled sprites serve both.
    if (state == State::Default) {
        const std::shared_ptr<Engine::Sprite>& sprite = _isOn ? _onSprite : _defaultSprite;
        if (Engine::SpriteRenderer* target = _target.Get(); target != nullptr && sprite != nullptr) {
            target->SetSprite(sprite);
        }
    } else {
        SpriteSelectable::DoStateTransition(state);
    }
    // Placed outside the branches so that the mark is also right while pressed or disabled. It is
    // hidden by alpha 0, with its renderer left enabled.
    if (Engine::SpriteRenderer* check = _graphic.Get()) {
        SetAlpha(*check, _isOn ? 1.0f : 0.0f);
    }
}

}  // namespace Tovak::Framework
