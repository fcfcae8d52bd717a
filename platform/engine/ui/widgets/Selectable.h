#pragma once

#include <memory>
#include <string>

#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/widgets/AnimationTriggers.h"
#include "platform/engine/ui/widgets/ColorBlock.h"
#include "platform/engine/ui/widgets/SpriteState.h"

namespace Tovak::Engine {

class Animator;
class Image;
class Sprite;

// How a selectable shows its state.
enum class SelectableTransition {
    None,
    // The target graphic's tint fades to the state's colour of the colour block.
    ColorTint,
    // The target image shows the state's sprite of the sprite state.
    SpriteSwap,
    // The animator on the object gets the state's trigger.
    Animation,
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// The base of the controls: a state from the pointer and the selection (pressed while the pointer that
// pressed it is down, else selected while it is the event system's selected object, else highlighted while
// the pointer is over it, else normal; disabled whenever it is not interactable), shown by its transition.
// It is interactable when its flag is set and the canvas groups above it allow it; a change of either shows
// at once (a group's within a frame). A press of the primary button on an interactable selectable selects
// it. Pointer and selection events change its flags even while it is not interactable, without a
// transition; a property change (the interactable flag, the transition, colours, sprites, triggers, the
// target) always runs one. Disabling it clears its flags and shows its normal look at once.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Selectable() = default;

    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const Engine::SpriteState& SpriteState() const { return spriteState_; }
    void SetSpriteState(const Engine::SpriteState& state);
    const Engine::AnimationTriggers& AnimationTriggers() const { return animationTriggers_; }
    void SetAnimationTriggers(const Engine::AnimationTriggers& triggers);
    // The graphic the colour and sprite transitions act on: the object's own graphic unless set.
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Engine::Image* Image() const;
    // The animator on the object, or null.
    Engine::Animator* Animator() const;

    bool Interactable() const { return interactable_; }
    // Clears the event system's selection of this object when it turns false.
    void SetInteractable(bool interactable);
    // The flag, and the canvas groups above allowing interaction.
    virtual bool IsInteractable() const;

    SelectionState CurrentSelectionState() const;
    bool IsHighlighted() const;
    bool IsPressed() const;

    // Makes it the current event system's selected object (not from inside a selection change).
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    // Shows the state: nothing while the object is inactive in the hierarchy; otherwise by the transition.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Clears the pointer and selection flags and shows the normal look at once.
    virtual void InstantClearState();
    // The transition to the current state, if active and interactable.
    void EvaluateAndTransitionToSelectionState();
    // The transition a property change runs.
    void OnSetProperty();
    // Shows a look by the transition: the colour (times the block's multiplier), the sprite (null for the
    // image's own) or the animator trigger.
    void ShowLook(Color color, const std::shared_ptr<Sprite>& sprite, const std::string& trigger,
                  bool instant);

    bool IsPointerInside() const { return flags_->pointerInside; }
    bool IsPointerDown() const { return flags_->pointerDown; }
    bool HasSelection() const { return flags_->hasSelection; }

    void StartColorTween(Color color, bool instant);
    void DoSpriteSwap(const std::shared_ptr<Sprite>& sprite);
    void TriggerAnimation(const std::string& trigger);

private:
    struct Flags {
        bool pointerInside = false;
        bool pointerDown = false;
        bool hasSelection = false;
        bool groupsAllowInteraction = true;
    };

    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    Engine::SpriteState spriteState_;
    Engine::AnimationTriggers animationTriggers_;
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    NotCopied<Flags> flags_;

public:
    using Level = Di::Level<Selectable>;
    using References = Engine::References<&Selectable::targetGraphic_>;
};

}  // namespace Tovak::Engine
