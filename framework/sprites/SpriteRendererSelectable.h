/*
 * Combines settings, event flags and a colour tween into one component whose look follows its
 * state. Engine events enter through the handler overrides and settings through the Set methods,
 * and both lead to the virtual DoStateTransition, where a subclass can change how states are
 * shown. OnCreate finds a renderer if none was assigned, OnEnable shows the first state and
 * OnDisable clears it, so overrides of these need to call the base.
 */
#pragma once

#include <memory>

#include "framework/animation/ColorTween.h"
#include "framework/animation/TweenRunner.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/IAnimationAppliedReceiver.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/ui/widgets/AnimationTriggers.h"
#include "platform/engine/ui/widgets/ColorBlock.h"
#include "platform/engine/ui/widgets/Selectable.h"
#include "platform/engine/ui/widgets/SpriteState.h"

namespace Tovak::Framework {

// A world-space sprite renderer that behaves as a UI selectable: five states from the pointer, the
// selection and the interactable flag, shown by a colour tint of the renderer (and of a world text) in
// unscaled time, a sprite swap or animator triggers. While not interactable, events change the flags but
// show nothing; a change of a setting shows the current state whether or not it is interactable.
class SpriteRendererSelectable : public Engine::Component,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler,
                                 public Engine::IPointerEnterHandler,
                                 public Engine::IPointerExitHandler,
                                 public Engine::ISelectHandler,
                                 public Engine::IDeselectHandler,
                                 public Engine::IAnimationAppliedReceiver {
public:
    SpriteRendererSelectable();
    SpriteRendererSelectable(const SpriteRendererSelectable& other);

    Engine::SelectableTransition transition() const { return m_Transition; }
    void SetTransition(Engine::SelectableTransition transition);
    const Engine::ColorBlock& colors() const { return m_Colors; }
    void SetColors(const Engine::ColorBlock& colors);
    const Engine::SpriteState& spriteState() const { return m_SpriteState; }
    void SetSpriteState(const Engine::SpriteState& state);
    const Engine::AnimationTriggers& animationTriggers() const { return m_AnimationTriggers; }
    void SetAnimationTriggers(const Engine::AnimationTriggers& triggers);
    Engine::SpriteRenderer* TargetSpriteRenderer() const { return m_TargetSpriteRenderer.Get(); }
    void SetTargetSpriteRenderer(Engine::SpriteRenderer* renderer);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);

    // Used by the sprite swap for Normal and for states without a sprite of their own. It is
    // assigned directly, so a new value appears only at the next transition.
    std::shared_ptr<Engine::Sprite> _defaultSprite;
    // Optional text that gets the same tint as the target renderer; without a target renderer it
    // is not tinted either.
    Engine::Ref<Engine::WorldText> m_TargetText;

    Engine::SelectionState currentSelectionState() const;
    // Virtual, so a subclass can add conditions. The state and the event checks read this, while
    // interactable() and SetInteractable deal with the stored flag alone.
    virtual bool IsInteractable() const { return m_Interactable; }
    bool IsHighlighted() const;
    bool IsPressed() const;
    virtual void Select();
    Engine::Animator* animator() const;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    // An animation can write the fields without going through the setters, so the current state is
    // shown again afterwards.
    void OnAnimationApplied() override { OnSetProperty(); }

    // A duration of zero or less applies the colour at once. With useAlpha and useRGB both false
    // nothing happens, and a fade already running goes on.
    virtual void CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                                bool useRGB);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void InstantClearState();
    // Shows a state without storing it. The argument may differ from currentSelectionState(), as
    // when a submit shows Pressed with no pointer down, and the next transition then replaces it.
    virtual void DoStateTransition(Engine::SelectionState state, bool instant);
    // The state shown again when active and interactable.
    void Evaluate();
    // Has no interactable check, unlike Evaluate, because SetInteractable(false) relies on it to
    // show Disabled.
    void OnSetProperty() { DoStateTransition(currentSelectionState(), false); }

    // These are kept up to date while the control is not interactable, so making it interactable
    // again under a resting pointer shows Highlighted at once, if it is not selected.
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;

private:
    void StartColorTween(Engine::Color target, bool instant);
    void DoSpriteSwap(const std::shared_ptr<Engine::Sprite>& sprite);
    void TriggerAnimation(const std::string& trigger);

    Engine::SelectableTransition m_Transition = Engine::SelectableTransition::ColorTint;
    Engine::ColorBlock m_Colors;
    Engine::SpriteState m_SpriteState;
    Engine::AnimationTriggers m_AnimationTriggers;
    bool m_Interactable = true;
    Engine::Ref<Engine::SpriteRenderer> m_TargetSpriteRenderer;
    Engine::NotCopied<TweenRunner<ColorTween>> m_ColorTweenRunner;

public:
    using Level = Di::Level<SpriteRendererSelectable>;
    using References = Engine::References<&SpriteRendererSelectable::m_TargetSpriteRenderer,
                                          &SpriteRendererSelectable::m_TargetText>;
};

}  // namespace Tovak::Framework
