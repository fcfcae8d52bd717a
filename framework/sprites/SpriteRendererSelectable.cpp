/*
 * Turns the pointer, selection and interactable flags into one state and shows it. Event handlers
 * store a flag and call Evaluate, which shows the state only while active and interactable; the
 * setters go through OnSetProperty, which has no interactable check. Both end in
 * DoStateTransition, which picks the colour, sprite and trigger of the state and passes on the one
 * that the transition mode uses. Disabling the component resets the flags and the look together.
 */
#include "framework/sprites/SpriteRendererSelectable.h"

#include "platform/engine/events/EventSystem.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

SpriteRendererSelectable::SpriteRendererSelectable() {
    m_ColorTweenRunner->Init(*this);
}

// Copies settings and references only: the pointer and selection flags take their in-class
// defaults, so a copy of a pressed control starts unpressed. The tween runner is not copied and is
// bound to the new object here. A setting added to the class must be added to this list, or copies
// get its default.
SpriteRendererSelectable::SpriteRendererSelectable(const SpriteRendererSelectable& other)
    : Engine::Component(other),
      _defaultSprite(other._defaultSprite),
      m_TargetText(other.m_TargetText),
      m_Transition(other.m_Transition),
      m_Colors(other.m_Colors),
      m_SpriteState(other.m_SpriteState),
      m_AnimationTriggers(other.m_AnimationTriggers),
      m_Interactable(other.m_Interactable),
      m_TargetSpriteRenderer(other.m_TargetSpriteRenderer) {
    m_ColorTweenRunner->Init(*this);
}

void SpriteRendererSelectable::SetTransition(Engine::SelectableTransition transition) {
    if (m_Transition != transition) {
        m_Transition = transition;
        OnSetProperty();
    }
}

void SpriteRendererSelectable::SetColors(const Engine::ColorBlock& colors) {
    if (!(m_Colors == colors)) {
        m_Colors = colors;
        OnSetProperty();
    }
}

void SpriteRendererSelectable::SetSpriteState(const Engine::SpriteState& state) {
    if (!(m_SpriteState == state)) {
        m_SpriteState = state;
        OnSetProperty();
    }
}

void SpriteRendererSelectable::SetAnimationTriggers(const Engine::AnimationTriggers& triggers) {
    if (!(m_AnimationTriggers == triggers)) {
        m_AnimationTriggers = triggers;
        OnSetProperty();
    }
}

void SpriteRendererSelectable::SetTargetSpriteRenderer(Engine::SpriteRenderer* renderer) {
    if (m_TargetSpriteRenderer.Get() != renderer) {
        m_TargetSpriteRenderer = renderer;
        OnSetProperty();
    }
}

void SpriteRendererSelectable::SetInteractable(bool interactable) {
    if (m_Interactable == interactable) {
        return;
    }
    m_Interactable = interactable;
    if (!interactable) {
        // The flag is already false here, so if clearing the selection calls OnDeselect, that only
        // updates hasSelection; the Disabled look comes from OnSetProperty below.
        if (Engine::EventSystem* events = Engine::EventSystem::Current();
            events != nullptr && events->CurrentSelectedGameObject() == &Object()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    OnSetProperty();
}

// The order of the checks is the priority. A selected control with the pointer inside and held
// down gives Pressed; after the release it gives Selected, and Highlighted follows only once the
// selection has gone.
Engine::SelectionState SpriteRendererSelectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return Engine::SelectionState::Disabled;
    }
    if (isPointerDown) {
        return Engine::SelectionState::Pressed;
    }
    if (hasSelection) {
        return Engine::SelectionState::Selected;
    }
    if (isPointerInside) {
        return Engine::SelectionState::Highlighted;
    }
    return Engine::SelectionState::Normal;
}

bool SpriteRendererSelectable::IsHighlighted() const {
    return IsActiveAndEnabled() && IsInteractable() && isPointerInside && !isPointerDown && !hasSelection;
}

bool SpriteRendererSelectable::IsPressed() const {
    return IsActiveAndEnabled() && IsInteractable() && isPointerDown;
}

void SpriteRendererSelectable::Select() {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (events != nullptr && !events->AlreadySelecting()) {
        events->SetSelectedGameObject(&Object());
    }
}

Engine::Animator* SpriteRendererSelectable::animator() const {
    return Object().GetComponent<Engine::Animator>();
}

void SpriteRendererSelectable::Evaluate() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        DoStateTransition(currentSelectionState(), false);
    }
}

void SpriteRendererSelectable::OnPointerDown(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::PointerButton::Left) {
        return;
    }
    isPointerDown = true;
    Evaluate();
}

void SpriteRendererSelectable::OnPointerUp(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::PointerButton::Left) {
        return;
    }
    isPointerDown = false;
    Evaluate();
}

void SpriteRendererSelectable::OnPointerEnter(Engine::PointerEventData&) {
    isPointerInside = true;
    Evaluate();
}

void SpriteRendererSelectable::OnPointerExit(Engine::PointerEventData&) {
    isPointerInside = false;
    Evaluate();
}

void SpriteRendererSelectable::OnSelect(Engine::BaseEventData&) {
    hasSelection = true;
    Evaluate();
}

void SpriteRendererSelectable::OnDeselect(Engine::BaseEventData&) {
    hasSelection = false;
    Evaluate();
}

void SpriteRendererSelectable::OnCreate() {
    // A renderer assigned beforehand is kept. With none assigned or found, tint and sprite swap do
    // nothing, while animator triggers still work.
    if (m_TargetSpriteRenderer.Get() == nullptr) {
        m_TargetSpriteRenderer = Object().GetComponent<Engine::SpriteRenderer>();
    }
}

void SpriteRendererSelectable::OnEnable() {
    isPointerDown = false;
    // Instant, so the object appears in its state instead of fading from the colour the renderer
    // last had.
    DoStateTransition(currentSelectionState(), true);
}

void SpriteRendererSelectable::OnDisable() {
    InstantClearState();
}

// Resets the look without DoStateTransition, which returns early when the object is inactive in
// the hierarchy. The tint goes to white, which leaves the sprite's own colours, rather than to
// normalColor, and the null sprite selects _defaultSprite.
void SpriteRendererSelectable::InstantClearState() {
    isPointerInside = false;
    isPointerDown = false;
    hasSelection = false;
    switch (m_Transition) {
        case Engine::SelectableTransition::ColorTint:
            StartColorTween(Engine::Color::White(), true);
            break;
        case Engine::SelectableTransition::SpriteSwap:
            DoSpriteSwap(nullptr);
            break;
        case Engine::SelectableTransition::Animation:
            TriggerAnimation(m_AnimationTriggers.normalTrigger);
            break;
        case Engine::SelectableTransition::None:
            break;
    }
}

void SpriteRendererSelectable::DoStateTransition(Engine::SelectionState state, bool instant) {
    if (!Object().ActiveInHierarchy()) {
        return;
    }
    Engine::Color color;
    std::shared_ptr<Engine::Sprite> sprite;
    const std::string* trigger = nullptr;
    switch (state) {
        case Engine::SelectionState::Normal:
            // No sprite is set for Normal, so a sprite swap receives null and shows
            // _defaultSprite, as it does for other states whose sprite is missing.
            color = m_Colors.normalColor, trigger = &m_AnimationTriggers.normalTrigger;
            break;
        case Engine::SelectionState::Highlighted:
            color = m_Colors.highlightedColor, sprite = m_SpriteState.highlightedSprite,
            trigger = &m_AnimationTriggers.highlightedTrigger;
            break;
        case Engine::SelectionState::Pressed:
            color = m_Colors.pressedColor, sprite = m_SpriteState.pressedSprite,
            trigger = &m_AnimationTriggers.pressedTrigger;
            break;
        case Engine::SelectionState::Selected:
            color = m_Colors.selectedColor, sprite = m_SpriteState.selectedSprite,
            trigger = &m_AnimationTriggers.selectedTrigger;
            break;
        case Engine::SelectionState::Disabled:
            color = m_Colors.disabledColor, sprite = m_SpriteState.disabledSprite,
            trigger = &m_AnimationTriggers.disabledTrigger;
            break;
    }
    switch (m_Transition) {
        case Engine::SelectableTransition::ColorTint:
            // The multiplier scales the state's colour: a channel of 0.4 with a multiplier of 2
            // aims at 0.8.
            StartColorTween(color * m_Colors.colorMultiplier, instant);
            break;
        case Engine::SelectableTransition::SpriteSwap:
            DoSpriteSwap(sprite);
            break;
        case Engine::SelectableTransition::Animation:
            TriggerAnimation(*trigger);
            break;
        case Engine::SelectableTransition::None:
            break;
    }
}

void SpriteRendererSelectable::StartColorTween(Engine::Color target, bool instant) {
    if (m_TargetSpriteRenderer.Get() == nullptr) {
        return;
    }
    CrossFadeColor(target, instant ? 0 : m_Colors.fadeDuration, true, true, true);
}

void SpriteRendererSelectable::CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale,
                                              bool useAlpha, bool useRGB) {
    Engine::SpriteRenderer* renderer = m_TargetSpriteRenderer.Get();
    if (renderer == nullptr || (!useAlpha && !useRGB)) {
        return;
    }
    // Starting from the renderer's present colour lets a transition that interrupts another go on
    // from where it stood, without a jump.
    const Engine::Color start = renderer->Color();
    // A tween still running may be heading for an older target, so it is stopped although the
    // colour already matches.
    if (start.r == target.r && start.g == target.g && start.b == target.b && start.a == target.a) {
        m_ColorTweenRunner->StopTween();
        return;
    }
    if (!useAlpha) {
        target.a = start.a;
    }
    // Channels that must not change take their start value as the target. Fading only alpha from
    // (1, 0, 0, 1) towards (0, 0, 1, 0.5) therefore aims at (1, 0, 0, 0.5).
    if (!useRGB) {
        target.r = start.r, target.g = start.g, target.b = start.b;
    }
    // The callback keeps its own references and looks them up at each step, so a renderer or text
    // that no longer resolves is skipped. The text follows the renderer's colours, not a fade from
    // its own.
    Engine::Ref<Engine::SpriteRenderer> targetRenderer = renderer;
    Engine::Ref<Engine::WorldText> text = m_TargetText;
    m_ColorTweenRunner->StartTween(
        ColorTween(start, target, duration, ignoreTimeScale, [targetRenderer, text](Engine::Color color) {
            if (Engine::SpriteRenderer* drawn = targetRenderer.Get()) {
                drawn->SetColor(color);
            }
            if (Engine::WorldText* label = text.Get()) {
                label->SetColor(color);
            }
        }));
    // With no duration the result is written here, so it is in place when the call returns and
    // does not wait for a tween step.
    if (duration <= 0) {
        // The final colour at once.
        if (Engine::SpriteRenderer* drawn = targetRenderer.Get()) {
            drawn->SetColor(target);
        }
        if (Engine::WorldText* label = text.Get()) {
            label->SetColor(target);
        }
    }
}

void SpriteRendererSelectable::DoSpriteSwap(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::SpriteRenderer* renderer = m_TargetSpriteRenderer.Get()) {
        renderer->SetSprite(sprite != nullptr ? sprite : _defaultSprite);
    }
}

void SpriteRendererSelectable::TriggerAnimation(const std::string& trigger) {
    Engine::Animator* target = animator();
    if (m_Transition != Engine::SelectableTransition::Animation || target == nullptr ||
        !target->IsInitialized() || trigger.empty()) {
        return;
    }
    // An animator trigger stays set until a transition consumes it. Resetting all five first keeps
    // a quick Highlighted then Pressed from leaving both pending, with the older one taken later.
    for (const std::string* name :
         {&m_AnimationTriggers.normalTrigger, &m_AnimationTriggers.highlightedTrigger,
          &m_AnimationTriggers.pressedTrigger, &m_AnimationTriggers.selectedTrigger,
          &m_AnimationTriggers.disabledTrigger}) {
        target->ResetTrigger(*name);
    }
    target->SetTrigger(trigger);
}

}  // namespace Tovak::Framework
