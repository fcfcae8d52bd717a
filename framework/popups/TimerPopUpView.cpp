/*
 * Runs a pop-up's own countdown while it is open, redrawing the label every second from the end
 * time and the server's clock. Closing clears the end time, so it has to be set again for the next
 * opening.
 */
#include "framework/popups/TimerPopUpView.h"

#include "framework/time/DateTimeHelper.h"
#include "framework/utils/NumericUtils.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Framework {

void TimerPopUpView::SetEndTime(Core::DateTime endTime, std::function<void()> onTimerExpired) {
    _endTime = endTime;
    _onTimerExpired = std::move(onTimerExpired);
    UpdateTimer();
}

void TimerPopUpView::SetTimerText(std::string text) {
    if (_timerText) {
        _timerText->SetText(std::move(text));
    }
}

void TimerPopUpView::UpdateTimer() {
    Engine::AText* text = _timerText.Get();
    if (text == nullptr) {
        return;
    }
    const Core::DateTime now = DateTimeHelper::UtcServerTime();
    // The end moment itself still counts as remaining time; the empty text starts after it.
    text->SetText(_endTime < now ? std::string(EmptyTimerText())
                                 : NumericUtils::GetRemainingTimeText(now, _endTime));
}

void TimerPopUpView::StopTimer() {
    // The earliest date counts as long past. The label keeps its last text until the next update.
    _endTime = Core::DateTime::MinValue();
    _timerUpdate->Set(Rx::Disposable());
}

void TimerPopUpView::SetPopupActive(bool active) {
    APopUpView::SetPopupActive(active);
    if (!active) {
        StopTimer();
        return;
    }
    // Setting the new subscription ends the one before.
    _timerUpdate->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Unscaled)
                          .Subscribe([this](std::int64_t) { UpdateTimer(); }));
}

void TimerPopUpView::OnDestroy() {
    // The tick refers to this view, so it must end before the view goes.
    StopTimer();
    _timerUpdate->Dispose();
    APopUpView::OnDestroy();
}

}  // namespace Tovak::Framework
