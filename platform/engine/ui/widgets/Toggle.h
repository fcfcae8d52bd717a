#pragma once

#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/widgets/Selectable.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {

// How a toggle's graphic (its check mark) follows the on flag: at once, or fading over 0.1 s of unscaled
// time.
enum class ToggleTransition { None, Fade };

// A selectable with an on flag: a click of the primary button, or the submit key while selected, flips it
// when it is active and interactable. Its graphic is shown while on. In an active toggle group, turning one
// on turns the others off, and the last one on stays on unless the group allows switching off. A change of
// the flag raises OnValueChanged with the new value (not the forms without notification, and not a refused
// switch-off, which changes nothing). Listeners are run-time state: a copy starts with none.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Engine::ToggleTransition ToggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(Engine::ToggleTransition transition) { toggleTransition_ = transition; }
    // The graphic shown while on; may be replaced at run time.
    Engine::Graphic* Graphic() const { return graphic_.Get(); }
    void SetGraphic(Engine::Graphic* graphic);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    Core::Event<bool>& OnValueChanged() { return *onValueChanged_; }
    // The value changes as a stream, bound to the widget's life: it completes when the widget is destroyed.
    Rx::Observable<bool> OnValueChangedAsObservable() {
        return Rx::Observable<>::FromEvent(*onValueChanged_, Token());
    }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);
    void SetToggleGroup(ToggleGroup* group, bool setMember);

    bool isOn_ = false;
    Engine::ToggleTransition toggleTransition_ = Engine::ToggleTransition::Fade;
    Ref<Engine::Graphic> graphic_;
    Ref<ToggleGroup> group_;
    NotCopied<Core::Event<bool>> onValueChanged_;

public:
    using Level = Di::Level<Toggle, Selectable>;
    using References = Engine::References<&Toggle::graphic_, &Toggle::group_>;
};

}  // namespace Tovak::Engine
