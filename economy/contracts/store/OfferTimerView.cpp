/*
 * Runs a countdown to a parsed end time. SetData resets the timer and checks once immediately,
 * then a one-second unscaled interval repeats Check until the end passes. Stop is the shared way
 * out for a restart, completion and destruction.
 */
#include "economy/contracts/store/OfferTimerView.h"

#include <cstdint>
#include <optional>

#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/utils/NumericUtils.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application {
namespace {

Core::DateTime LocalNow() {
    return Framework::DateTimeHelper::UtcServerTime().ToLocalTime();
}

}  // namespace

void OfferTimerView::SetData(const std::string& timerUntil) {
    Stop();
    Object().SetActive(false);
    if (timerUntil.empty()) {
        return;
    }
    const std::optional<Core::DateTime> end = Core::DateTime::TryParseLenient(timerUntil);
    if (!end) {
        Framework::Log::Error("Cannot parse timerUntil from '" + timerUntil + "' date string");
        return;
    }
    localEndTime_ = end->ToLocalTime();
    running_ = true;
    Check();
    // The first Check has already completed an offer that is over; subscribing anyway would raise
    // TimerCompleted again on the next tick.
    if (!running_) {
        return;
    }
    startsTimeUpdater_->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Unscaled)
                                .Subscribe([this](std::int64_t) { Check(); }));
}

void OfferTimerView::Check() {
    const Core::DateTime now = LocalNow();
    // An end equal to now counts as passed.
    if (now < localEndTime_) {
        Object().SetActive(true);
        if (Engine::AText* text = _timerText.Get()) {
            text->SetText(Framework::NumericUtils::GetRemainingTimeText(now, localEndTime_));
        }
        return;
    }
    // Stopping before the event lets a handler call SetData without its new countdown being
    // cancelled here.
    Stop();
    Object().SetActive(false);
    timerCompleted_->Raise();
}

void OfferTimerView::Stop() {
    running_ = false;
    startsTimeUpdater_->Set(Rx::Disposable());
}

void OfferTimerView::OnDestroy() {
    Stop();
}

}  // namespace Tovak::Application
