/*
 * Keeps a widget's look in step with its interaction state. Pointer and selection events set
 * flags, CurrentSelectionState reduces them to one state by priority, and DoStateTransition passes
 * that state's colour, sprite and trigger to ShowLook, which applies the one the transition kind
 * calls for. Events go through EvaluateAndTransitionToSelectionState, which ignores a widget that
 * cannot be used; property changes go through OnSetProperty, which does not, so the disabled look
 * can appear. Subclasses that override the lifecycle or pointer methods need to call these
 * versions, or the flags go stale.
 */
#include "platform/engine/ui/widgets/Selectable.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SetProperty.h"

namespace Tovak::Engine {

// Like the other setters here, it redraws only when SetProperty reports a change, so assigning the
// same value does not restart a fade or fire a trigger.
void Selectable::SetTransition(SelectableTransition transition) {
    if (SetProperty(transition_, transition)) {
        OnSetProperty();
    }
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (SetProperty(colors_, colors)) {
        OnSetProperty();
    }
}

void Selectable::SetSpriteState(const Engine::SpriteState& state) {
    if (SetProperty(spriteState_, state)) {
        OnSetProperty();
    }
}

void Selectable::SetAnimationTriggers(const Engine::AnimationTriggers& triggers) {
    if (SetProperty(animationTriggers_, triggers)) {
        OnSetProperty();
    }
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (SetProperty(targetGraphic_, Ref<Graphic>(graphic))) {
        OnSetProperty();
    }
}

// Null when the target graphic is missing or is some other kind of graphic; sprite swapping then
// has no effect.
Engine::Image* Selectable::Image() const {
    return dynamic_cast<Engine::Image*>(targetGraphic_.Get());
}

Engine::Animator* Selectable::Animator() const {
    return Object().GetComponent<Engine::Animator>();
}

void Selectable::SetInteractable(bool interactable) {
    if (!SetProperty(interactable_, interactable)) {
        return;
    }
    // A widget that can no longer be used gives up the selection. This is skipped while the event
    // system is in the middle of a selection change, so that one change is not started inside
    // another.
    if (!interactable_) {
        EventSystem* system = EventSystem::Current();
        if (system != nullptr && system->CurrentSelectedGameObject() == &Object() &&
            !system->AlreadySelecting()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    // Has to come after the deselection: an OnDeselect arriving meanwhile finds the widget not
    // interactable and draws nothing, so this call is what shows the disabled look.
    OnSetProperty();
}

// Both the widget's own switch and the canvas groups must allow it, so this can be false while
// interactable_ is true.
bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableOf(Object());
}

// The order of the tests is the priority. A selected widget under the pointer reads Selected, not
// Highlighted, and one held down reads Pressed even after the pointer has left it, until the
// release clears pointerDown.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (flags_->pointerDown) {
        return SelectionState::Pressed;
    }
    if (flags_->hasSelection) {
        return SelectionState::Selected;
    }
    if (flags_->pointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

// Repeats the priority of CurrentSelectionState: a press or the selection hides the highlight.
// Unlike that method it is also false while the widget is inactive or disabled.
bool Selectable::IsHighlighted() const {
    return IsActiveAndEnabled() && IsInteractable() && flags_->pointerInside && !flags_->pointerDown &&
           !flags_->hasSelection;
}

bool Selectable::IsPressed() const {
    return IsActiveAndEnabled() && IsInteractable() && flags_->pointerDown;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::Current();
    if (system == nullptr || system->AlreadySelecting()) {
        return;
    }
    system->SetSelectedGameObject(&Object());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    if (IsInteractable()) {
        if (EventSystem* system = eventData.GetEventSystem();
            system != nullptr && !system->AlreadySelecting()) {
            system->SetSelectedGameObject(&Object(), &eventData);
        }
    }
    // Set even when the widget is not interactable, so that if it becomes usable while still held,
    // the next evaluation reads Pressed.
    flags_->pointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    flags_->pointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // The flag is recorded whatever the state, because evaluation may draw nothing now but a later
    // one relies on it.
    flags_->pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    flags_->pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    flags_->hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    flags_->hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnCreate() {
    // A graphic assigned beforehand is kept; only an empty reference falls back to the object's
    // own.
    if (!targetGraphic_) {
        targetGraphic_ = Object().GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    const EventSystem* system = EventSystem::Current();
    // OnDisable cleared the flag, and the object may have been selected in the meantime, so the
    // event system is asked instead of waiting for an OnSelect.
    flags_->hasSelection = system != nullptr && system->CurrentSelectedGameObject() == &Object();
    flags_->pointerDown = false;
    // Primed here so that the first OnUpdate does not take the groups' present answer for a change
    // and start a second transition.
    flags_->groupsAllowInteraction = CanvasGroup::InteractableOf(Object());
    // Instant, so the widget appears in its proper look instead of fading into it.
    DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnUpdate() {
    // Canvas groups say nothing when they change: a change shows within the frame it is seen.
    const bool allowed = CanvasGroup::InteractableOf(Object());
    if (allowed != flags_->groupsAllowInteraction) {
        flags_->groupsAllowInteraction = allowed;
        // Not EvaluateAndTransitionToSelectionState, which returns early when interaction is
        // forbidden and would leave the widget looking usable.
        OnSetProperty();
    }
}

void Selectable::OnDisable() {
    InstantClearState();
}

// Draws nothing while the object is inactive in the hierarchy; OnEnable draws the current state
// when it comes back.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    switch (state) {
        case SelectionState::Normal:
            // The normal state has no sprite of its own: a null override takes away the one an
            // earlier state set.
            ShowLook(colors_.normalColor, nullptr, animationTriggers_.normalTrigger, instant);
            return;
        case SelectionState::Highlighted:
            ShowLook(colors_.highlightedColor, spriteState_.highlightedSprite,
                     animationTriggers_.highlightedTrigger, instant);
            return;
        case SelectionState::Pressed:
            ShowLook(colors_.pressedColor, spriteState_.pressedSprite, animationTriggers_.pressedTrigger,
                     instant);
            return;
        case SelectionState::Selected:
            ShowLook(colors_.selectedColor, spriteState_.selectedSprite, animationTriggers_.selectedTrigger,
                     instant);
            return;
        case SelectionState::Disabled:
            ShowLook(colors_.disabledColor, spriteState_.disabledSprite, animationTriggers_.disabledTrigger,
                     instant);
            return;
    }
}

void Selectable::ShowLook(Color color, const std::shared_ptr<Sprite>& sprite, const std::string& trigger,
                          bool instant) {
    switch (transition_) {
        case SelectableTransition::None:
            return;
        case SelectableTransition::ColorTint:
            // The multiplier scales the state's colour before the fade: a channel of 0.4 with a
            // multiplier of 2 becomes 0.8.
            StartColorTween(color * colors_.colorMultiplier, instant);
            return;
        case SelectableTransition::SpriteSwap:
            DoSpriteSwap(sprite);
            return;
        case SelectableTransition::Animation:
            TriggerAnimation(trigger);
            return;
    }
}

void Selectable::InstantClearState() {
    flags_->pointerInside = false;
    flags_->pointerDown = false;
    flags_->hasSelection = false;
    // A tint goes back to white, not to the normal colour: the look the graphic has without the selectable.
    if (transition_ == SelectableTransition::ColorTint) {
        StartColorTween(Color::White(), true);
    } else {
        // Calls ShowLook directly because DoStateTransition would return early if the object is
        // already inactive. For a sprite swap the null sprite removes the override; for an
        // animation the normal trigger is fired; the white colour goes unused.
        ShowLook(Color::White(), nullptr, animationTriggers_.normalTrigger, true);
    }
}

// For events only: an unusable widget keeps the disabled look it already shows, while its flags
// still follow the events.
void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::OnSetProperty() {
    DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::StartColorTween(Color color, bool instant) {
    if (Graphic* graphic = targetGraphic_.Get()) {
        // A duration of 0 applies the colour without a fade.
        graphic->CrossFadeColor(color, instant ? 0 : colors_.fadeDuration, true, true);
    }
}

void Selectable::DoSpriteSwap(const std::shared_ptr<Sprite>& sprite) {
    if (Engine::Image* image = Image()) {
        image->SetOverrideSprite(sprite);
    }
}

// An empty trigger name leaves the animator entirely alone, including triggers set earlier.
void Selectable::TriggerAnimation(const std::string& trigger) {
    Engine::Animator* animator = Animator();
    if (transition_ != SelectableTransition::Animation || animator == nullptr || !animator->IsInitialized() ||
        trigger.empty()) {
        return;
    }
    // An animator trigger stays set until a transition consumes it. Without this reset, passing
    // quickly from highlighted to pressed could leave the highlighted trigger pending, to fire
    // later and show the wrong state.
    for (const std::string* name : {&animationTriggers_.normalTrigger, &animationTriggers_.highlightedTrigger,
                                    &animationTriggers_.pressedTrigger, &animationTriggers_.selectedTrigger,
                                    &animationTriggers_.disabledTrigger}) {
        if (!name->empty() && animator->HasParameter(*name)) {
            animator->ResetTrigger(*name);
        }
    }
    // A controller need not define a parameter for this state; without one the triggers are still
    // reset and nothing new is fired.
    if (animator->HasParameter(trigger)) {
        animator->SetTrigger(trigger);
    }
}

}  // namespace Tovak::Engine
