/*
 * Gives sprite controls their pointer handling and their visual states. The base takes the four
 * pointer events, keeps the inside and down flags, and folds them into a State that goes to the
 * virtual DoStateTransition. The button and the toggle each add a click handler and an event on
 * top, and the toggle also overrides the transition, because its look depends on its flag too.
 */
#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Framework {

// A light sprite-renderer control of three states shown by sprite swaps only.
class SpriteSelectable : public Engine::Component,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler {
public:
    // PointerState yields the first two values only; Disabled is never its result, since it looks
    // at the pointer alone and not at _interactable.
    enum class State { Default = 0, Pressed = 1, Disabled = 2 };

    Engine::Ref<Engine::SpriteRenderer> _target;
    std::shared_ptr<Engine::Sprite> _defaultSprite;
    std::shared_ptr<Engine::Sprite> _pressedSprite;
    std::shared_ptr<Engine::Sprite> _disabledSprite;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    State CurrentState() const;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    // Virtual so that a derived control can change what a state looks like, as SpriteToggle does,
    // without touching the pointer flags.
    virtual void DoStateTransition(State state);
    void UpdateState();
    // The state of the pointer alone: pressed while inside and down.
    State PointerState() const {
        // Both flags are needed: with the pointer held down but moved outside (inside false, down
        // true) the result is Default, and if it comes back still down the result is Pressed
        // again.
        return _isPointerInside && _isPointerDown ? State::Pressed : State::Default;
    }

    bool _interactable = true;
    bool _isPointerInside = false;
    bool _isPointerDown = false;

public:
    using Level = Di::Level<SpriteSelectable>;
    using References = Engine::References<&SpriteSelectable::_target>;
};

// A sprite selectable that clicks.
class SpriteButton : public SpriteSelectable, public Engine::IPointerClickHandler {
public:
    Core::Event<>& OnClick() { return *_onClick; }
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    Engine::NotCopied<Core::Event<>> _onClick;
};

// A sprite selectable with an on flag: its check mark shows while on, and the default state's sprite
// is the on sprite while on.
class SpriteToggle : public SpriteSelectable, public Engine::IPointerClickHandler {
public:
    // A second renderer besides the inherited _target; each class names its own Ref in its own
    // References alias.
    Engine::Ref<Engine::SpriteRenderer> _graphic;
    std::shared_ptr<Engine::Sprite> _onSprite;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    // The event carries one boolean.
    Core::Event<bool>& OnValueChanged() { return *_onValueChanged; }
    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void DoStateTransition(State state) override;

private:
    bool _isOn = false;
    Engine::NotCopied<Core::Event<bool>> _onValueChanged;

public:
    using Level = Di::Level<SpriteToggle, SpriteSelectable>;
    using References = Engine::References<&SpriteToggle::_graphic>;
};

}  // namespace Tovak::Framework
