#pragma once

#include <memory>
#include <optional>
#include <string>

#include "collections/contracts/IEggsViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/DateTime.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Button;
class Label;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class IIncubator;

// One state of a slot: its object, shown only while the slot is in that state, and its one action button
// (none when empty).
class AEggIncubatorState : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _actionBtn;

    void Init(std::shared_ptr<IEggsViewModel> eggsViewModel) { _eggsViewModel = std::move(eggsViewModel); }
    using Level = Di::Level<AEggIncubatorState, Framework::ADisposableView>;
    using Injection = Di::Method<&AEggIncubatorState::Init>;
    using References = Engine::References<&AEggIncubatorState::_actionBtn>;

    // The slot the action goes to; `alive` is the slot itself, checked before each call.
    void SetIncubator(IIncubator* incubator, Engine::Ref<Engine::Component> alive);
    virtual void SetData(std::shared_ptr<const Api::Egg> egg) { _egg = std::move(egg); }
    void SetActive(bool active);

    // The incubation time as the Ready and InstantOpen states show it: whole hours, then the minutes and the
    // seconds when above 0, each with a trailing space ("1h 30m ").
    static std::string IncubationTimeText(int minutes);

protected:
    // The button is wired as soon as the state first shows, so a tap in that same frame already counts.
    void OnCreate() override;
    void OnDestroy() override;
    // The action button was tapped (after its tap sound).
    virtual void OnAction() {}
    IIncubator* Incubator() const;

    std::shared_ptr<const Api::Egg> _egg;
    std::shared_ptr<IEggsViewModel> _eggsViewModel;

private:
    IIncubator* _incubator = nullptr;
    Engine::Ref<Engine::Component> _incubatorAlive;
    Engine::NotCopied<Rx::SerialDisposable> _actionTaps;
};

class IncubatorStateEmpty : public AEggIncubatorState {
public:
    using Level = Di::Level<IncubatorStateEmpty, AEggIncubatorState>;
};

// An egg waiting in its slot: its incubation time and the start.
class EggIncubatorStateReady : public AEggIncubatorState {
public:
    Engine::Ref<Engine::Label> _hatchingTime;
    using Level = Di::Level<EggIncubatorStateReady, AEggIncubatorState>;
    using References = Engine::References<&EggIncubatorStateReady::_hatchingTime>;
    void SetData(std::shared_ptr<const Api::Egg> egg) override;

protected:
    void OnAction() override;
};

// An egg waiting while another incubates: its incubation time and the open at once.
class EggIncubatorStateInstantOpen : public AEggIncubatorState {
public:
    Engine::Ref<Engine::Label> _hatchingTime;
    using Level = Di::Level<EggIncubatorStateInstantOpen, AEggIncubatorState>;
    using References = Engine::References<&EggIncubatorStateInstantOpen::_hatchingTime>;
    void SetData(std::shared_ptr<const Api::Egg> egg) override;

protected:
    void OnAction() override;
};

// The egg in incubation: the time left and the price of opening it now, every second while shown; at its
// end the slot turns ready by itself.
class EggIncubatorStateIncubating : public AEggIncubatorState {
public:
    Engine::Ref<Engine::Label> _timer;
    Engine::Ref<Engine::Label> _speedUpBtnLabel;
    using Level = Di::Level<EggIncubatorStateIncubating, AEggIncubatorState>;
    using References = Engine::References<&EggIncubatorStateIncubating::_timer,
                                          &EggIncubatorStateIncubating::_speedUpBtnLabel>;
    void SetData(std::shared_ptr<const Api::Egg> egg) override;
    void UpdateView();

protected:
    void OnAction() override;
    // The timer runs only while the state shows, so it never outlives the view.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTimes(Core::DateTime now);

    std::optional<Core::DateTime> _endTime;
    Engine::NotCopied<Rx::SerialDisposable> _timerUpdateDisposable;
};

// A hatched egg: the open.
class EggsIncubatorStateCompleted : public AEggIncubatorState {
public:
    using Level = Di::Level<EggsIncubatorStateCompleted, AEggIncubatorState>;

protected:
    void OnAction() override;
};

}  // namespace Tovak::Application::Views
