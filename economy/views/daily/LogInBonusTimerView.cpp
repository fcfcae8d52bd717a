/*
 * Each new collect time replaces the running timer with a fresh one-second check, and the check
 * that finds no time left ends it.
 */
#include "economy/views/daily/LogInBonusTimerView.h"

#include "framework/utils/NumericUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void LogInBonusTimerView::SetCollectTime(Core::DateTime utc) {
    collectTime_ = utc;
    // The old timer goes first, so a second call never leaves two running.
    StopTimer();
    *timer_ = Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Unscaled)
                  .Subscribe([this, alive = Token()](std::int64_t) {
                      if (alive) {
                          CheckExpirationTime();
                      }
                  });
    // An interval's first tick comes a full second later, so the text is set now; a time already
    // past stops the new timer here.
    CheckExpirationTime();
}

void LogInBonusTimerView::CheckExpirationTime() {
    const Core::TimeSpan left = collectTime_ - Core::FrameLoop::Main().Clock().UtcNow();
    if (_timerText) {
        _timerText->SetText(Framework::NumericUtils::GetRemainingShortTime(left));
    }
    if (left.Ticks() <= 0) {
        StopTimer();
    }
}

void LogInBonusTimerView::StopTimer() {
    if (timer_->has_value()) {
        // The field is cleared before the disposal, so IsCounting is already false while the
        // handle is disposed.
        Rx::Disposable timer = std::move(**timer_);
        timer_->reset();
        timer.Dispose();
    }
}

void LogInBonusTimerView::OnDestroy() {
    StopTimer();
    ADisposableView::OnDestroy();
}

}  // namespace Tovak::Application::Views
