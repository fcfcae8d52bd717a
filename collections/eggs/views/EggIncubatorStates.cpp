/*
 * Implements the states of an incubator slot: they show an egg's data and turn a tap on the action
 * button into a call on the slot. SetIncubator and SetData supply the slot and the egg, OnCreate
 * subscribes to the button, and each state's OnAction override picks the call to make. The
 * incubating state also holds an end time and a one-second timer, and tells the slot when that
 * time is reached.
 */
#include "collections/eggs/views/EggIncubatorStates.h"

#include <string>
#include <utility>

#include "collections/eggs/EggPrice.h"
#include "collections/eggs/views/IIncubator.h"
#include "framework/contracts/IAudioService.h"
#include "framework/utils/NumericUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "protocol/api/Egg.pb.h"

namespace Tovak::Application::Views {

void AEggIncubatorState::SetIncubator(IIncubator* incubator, Engine::Ref<Engine::Component> alive) {
    _incubator = incubator;
    _incubatorAlive = std::move(alive);
}

void AEggIncubatorState::SetActive(bool active) {
    Object().SetActive(active);
    // The button is switched separately, so it need not lie under this state's object to follow
    // it.
    if (Engine::Button* button = _actionBtn.Get()) {
        button->Object().SetActive(active);
    }
}

IIncubator* AEggIncubatorState::Incubator() const {
    // The raw pointer can't tell that the slot is gone, so the reference kept beside it decides.
    // Callers must expect null.
    return _incubatorAlive ? _incubator : nullptr;
}

void AEggIncubatorState::OnDestroy() {
    // Setting an empty disposable drops the click subscription before the base class tears down.
    _actionTaps->Set(Rx::Disposable());
    ADisposableView::OnDestroy();
}

void AEggIncubatorState::OnCreate() {
    ADisposableView::OnCreate();
    if (Engine::Button* button = _actionBtn.Get()) {
        // The handler holds a checked reference instead of a bare `this`, so a tap that arrives
        // after the view is gone does nothing. The sound is asked for before the action, and a
        // missing audio service skips only the sound.
        _actionTaps->Set(
            button->OnClickAsObservable().Subscribe([self = Engine::Ref<AEggIncubatorState>(this)](Rx::Unit) {
                if (!self) {
                    return;
                }
                if (self->AudioService != nullptr) {
                    self->AudioService->PlaySound(Framework::AudioItem::ButtonTap);
                }
                self->OnAction();
            }));
    }
}

std::string AEggIncubatorState::IncubationTimeText(int minutes) {
    // Widened before the multiplication, so a large minute count can't overflow an int. 90 minutes
    // become 5400 seconds, then 1 hour and 5400 / 60 % 60 = 30 minutes. There is no day part: 1500
    // minutes read "25h ", and 0 gives an empty text.
    const long long totalSeconds = static_cast<long long>(minutes) * 60;
    const long long hours = totalSeconds / 3600;
    const long long minutesPart = totalSeconds / 60 % 60;
    const long long secondsPart = totalSeconds % 60;
    std::string text;
    if (hours >= 1) {
        text += std::to_string(hours) + "h ";
    }
    if (minutesPart > 0) {
        text += std::to_string(minutesPart) + "m ";
    }
    if (secondsPart >= 1) {
        text += std::to_string(secondsPart) + "s ";
    }
    return text;
}

void EggIncubatorStateReady::SetData(std::shared_ptr<const Api::Egg> egg) {
    // The base stores the egg first, because the label below reads it from `_egg`. A null egg
    // leaves the label's text as it was.
    AEggIncubatorState::SetData(std::move(egg));
    if (_hatchingTime && _egg != nullptr) {
        _hatchingTime->SetText(IncubationTimeText(_egg->incubation_time()));
    }
}

void EggIncubatorStateReady::OnAction() {
    if (IIncubator* incubator = Incubator(); incubator != nullptr && _egg != nullptr) {
        incubator->StartIncubating(_egg->egg_id());
    }
}

void EggIncubatorStateInstantOpen::SetData(std::shared_ptr<const Api::Egg> egg) {
    AEggIncubatorState::SetData(std::move(egg));
    if (_hatchingTime && _egg != nullptr) {
        _hatchingTime->SetText(IncubationTimeText(_egg->incubation_time()));
    }
}

void EggIncubatorStateInstantOpen::OnAction() {
    if (IIncubator* incubator = Incubator(); incubator != nullptr && _egg != nullptr) {
        // The whole egg is passed here, while starting and opening pass only its id.
        incubator->InstantOpenEggWithConfirmation(_egg);
    }
}

void EggIncubatorStateIncubating::SetData(std::shared_ptr<const Api::Egg> egg) {
    AEggIncubatorState::SetData(std::move(egg));
    _endTime = _egg != nullptr ? EggPrice::EndTimeOf(*_egg) : std::nullopt;
    // Fills the labels at once, even while the state is still hidden.
    if (_endTime && Object().World() != nullptr) {
        ShowTimes(Object().World()->Loop().Clock().UtcNow());
    }
    // A state that is already showing gets no new enable call, so the timer is restarted here for
    // the new end time. A hidden one starts it when it is enabled.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void EggIncubatorStateIncubating::OnEnable() {
    ADisposableView::OnEnable();
    // The old timer stops before the check, so an egg without an end time doesn't keep the
    // previous egg's timer running.
    _timerUpdateDisposable->Set(Rx::Disposable());
    if (!_endTime) {
        return;
    }
    UpdateView();
    // UpdateView clears the end time if it has already passed; without this second check a timer
    // would start for a finished egg.
    if (!_endTime) {
        return;
    }
    _timerUpdateDisposable->Set(
        Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Wall)
            .Subscribe([self = Engine::Ref<EggIncubatorStateIncubating>(this)](std::int64_t) {
                if (self) {
                    self->UpdateView();
                }
            }));
}

void EggIncubatorStateIncubating::OnDisable() {
    _timerUpdateDisposable->Set(Rx::Disposable());
    ADisposableView::OnDisable();
}

void EggIncubatorStateIncubating::UpdateView() {
    if (!_endTime || Object().World() == nullptr) {
        return;
    }
    const Core::DateTime now = Object().World()->Loop().Clock().UtcNow();
    if (*_endTime - now <= Core::TimeSpan::Zero()) {
        // The end time and the timer are cleared before the slot is told, so the end is reported
        // once, and new data the slot may set in that call isn't wiped afterwards. With an end at
        // 12:00:00, a tick at 11:59:59 still updates the labels and one at 12:00:00 reports.
        _endTime.reset();
        _timerUpdateDisposable->Set(Rx::Disposable());
        if (IIncubator* incubator = Incubator()) {
            incubator->EggIncubated();
        }
        return;
    }
    ShowTimes(now);
}

// Needs `_endTime` to be set, as it is dereferenced unchecked; both callers test it first. The
// price is asked for again on each call, so it can change along with the time left.
void EggIncubatorStateIncubating::ShowTimes(Core::DateTime now) {
    if (_speedUpBtnLabel && _eggsViewModel != nullptr && _egg != nullptr) {
        _speedUpBtnLabel->SetText(std::to_string(_eggsViewModel->GetSpeedUpPrice(*_egg)));
    }
    if (_timer) {
        _timer->SetText(Framework::NumericUtils::GetRemainingShortTime(now, *_endTime));
    }
}

void EggIncubatorStateIncubating::OnAction() {
    if (IIncubator* incubator = Incubator(); incubator != nullptr && _egg != nullptr) {
        incubator->InstantOpenEggWithConfirmation(_egg);
    }
}

void EggsIncubatorStateCompleted::OnAction() {
    // A tap is ignored when the slot is gone or no egg has been set.
    if (IIncubator* incubator = Incubator(); incubator != nullptr && _egg != nullptr) {
        incubator->OpenEgg(_egg->egg_id());
    }
}

}  // namespace Tovak::Application::Views
