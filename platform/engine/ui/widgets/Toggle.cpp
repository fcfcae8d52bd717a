/*
 * Flips an on flag and keeps it in step with a toggle group and with the alpha of a graphic.
 * Clicks and submits go through InternalToggle to Set, which consults the group before it plays
 * the effect and raises the event. The toggle is in the group's list only while enabled, but
 * group_ remembers the group across a disable.
 */
#include "platform/engine/ui/widgets/Toggle.h"

#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"

namespace Tovak::Engine {

void Toggle::SetGraphic(Engine::Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    SetToggleGroup(group, true);
    PlayEffect(true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group_.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // Leaves the group's list but keeps group_, so OnEnable can join the same group again, at the
    // end of its order.
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool sendCallback) {
    if (isOn_ == on) {
        return;
    }
    // Stored before the group is consulted, so AnyTogglesOn sees the new state: when B turns on, A
    // can be switched off without a refusal because B already counts as on.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            // Switching off the last one on is refused: it stays on and nothing has changed.
            const bool refused = !isOn_;
            isOn_ = true;
            group->NotifyToggleOn(*this, sendCallback);
            if (refused) {
                return;
            }
        }
    }
    PlayEffect(toggleTransition_ == Engine::ToggleTransition::None);
    if (sendCallback) {
        onValueChanged_->RaiseSafe(isOn_);
    }
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Engine::Graphic* graphic = graphic_.Get()) {
        graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
    }
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember) {
    if (ToggleGroup* old = group_.Get()) {
        old->UnregisterToggle(*this);
    }
    if (setMember) {
        group_ = group;
    }
    if (group != nullptr && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        // A toggle that joins while on may be the second one on. It was added last, so the earlier
        // one wins and this one is turned off.
        if (isOn_) {
            group->EnsureValidState();
        }
    }
}

}  // namespace Tovak::Engine
