/*
 * Drives a button by one integer in its animator: initial, counting down or ready. OnStart keeps
 * the button hidden until the service is initialized, Show reveals it, and Bind later connects the
 * countdown and the press. The animator is the only keeper of the state: UpdateTimer writes it and
 * Press reads it back.
 */
#include "economy/views/daily/DailyBonusView.h"

#include "framework/Config.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void DailyBonusView::OnStart() {
    ADisposableView::OnStart();
    if (_collectButton) {
        _collectButton->Object().SetActive(false);
    }
    if (!_dailyBonusService) {
        return;
    }
    if (_dailyBonusService->IsInitialized()) {
        Show();
        return;
    }
    *initialized_ = _dailyBonusService->OnInitialize().Connect([this] {
        // Disconnects itself, so a repeated signal can't show and bind the button twice.
        initialized_->Disconnect();
        Show();
    });
}

void DailyBonusView::OnDestroy() {
    initialized_->Disconnect();
    pressed_->Disconnect();
    ADisposableView::OnDestroy();
}

void DailyBonusView::Show() {
    if (_collectButton) {
        _collectButton->Object().SetActive(true);
    }
    // Bound after the top bar's icons have appeared.
    DisposeOnDestroy().Add(
        Rx::Observable<>::Timer(Framework::Config::HudIconAppearDelay).Subscribe([this](std::int64_t) {
            Bind();
        }));
}

void DailyBonusView::Bind() {
    bound_ = true;
    DisposeOnDestroy().Add(_dailyBonusService->DailyBonusTimeToCollect().Subscribe(
        [this](Core::TimeSpan left) { UpdateTimer(left); }));
    if (_collectButton) {
        *pressed_ = _collectButton->OnClick().Connect([this] { Press(); });
    }
}

// Without an animator this is Initial for good, and a press then only plays its sound.
int DailyBonusView::CurrentState() const {
    return _animator ? _animator->GetInteger(State) : Initial;
}

void DailyBonusView::SetState(int state) {
    if (_animator) {
        _animator->SetInteger(State, state);
    }
}

void DailyBonusView::UpdateTimer(Core::TimeSpan timeLeft) {
    const int state = CurrentState();
    if (timeLeft.Ticks() <= 0) {
        // A repeated zero finds the state at Ready and writes nothing.
        if (state == Initial || state == CountingDown) {
            SetState(Ready);
        }
        return;
    }
    if (_timerText) {
        _timerText->SetText(Framework::NumericUtils::GetRemainingShortTime(timeLeft));
    }
    // Also leads back from Ready once a new countdown has begun.
    if (state != CountingDown) {
        SetState(CountingDown);
    }
}

void DailyBonusView::Press() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    // Covers Initial (0) and CountingDown (1), so only Ready (2) goes on.
    if (CurrentState() <= CountingDown || !_dailyBonusService) {
        return;
    }
    _collectButton->SetInteractable(false);
    const auto back = [this] { _collectButton->SetInteractable(true); };
    // The first value already gives the button back, without waiting for the completion.
    DisposeOnDestroy().Add(_dailyBonusService->ShowDailyBonus().Subscribe(
        [back](Rx::Unit) { back(); }, [back](std::exception_ptr) { back(); }, [back] { back(); }));
}

}  // namespace Tovak::Application::Views
