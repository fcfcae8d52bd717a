/*
 * Shows the time left to a UTC end and signals when it is reached. The owner calls SetEndTime
 * first and SetTimerActive(true) second, since switching on without an end starts nothing. The
 * time left is worked out from the main loop's clock at each tick, not counted down, so a late
 * tick still shows the right value.
 */
#include "liveops/contracts/views/EventIconTimerView.h"

#include "framework/utils/NumericUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application {
namespace {

Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace

void EventIconTimerView::SetEndTime(Core::DateTime endUtc) {
    end_ = endUtc;
    ShowRemaining();
}

void EventIconTimerView::SetTimerActive(bool active) {
    // Replacing the held subscription ends the old interval, so switching on twice never leaves
    // two of them ticking.
    running_->Set(Rx::Disposable());
    active_ = false;
    if (!active) {
        end_.reset();
        return;
    }
    if (!end_) {
        return;
    }
    active_ = true;
    if (UtcNow() >= *end_) {
        if (Engine::Label* text = _timerText.Get()) {
            text->SetText("00:00:00");
        }
        active_ = false;
        ended_->Raise();
        return;
    }
    ShowRemaining();
    running_->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Wall)
                      .Subscribe([this](std::int64_t) { Tick(); }));
}

void EventIconTimerView::OnDestroy() {
    running_->Dispose();
    Engine::Component::OnDestroy();
}

void EventIconTimerView::ShowRemaining() {
    if (Engine::Label* text = _timerText.Get(); text != nullptr && end_) {
        text->SetText(Framework::NumericUtils::GetRemainingShortTime(UtcNow(), *end_));
    }
}

void EventIconTimerView::Tick() {
    ShowRemaining();
    if (end_ && UtcNow() >= *end_) {
        running_->Set(Rx::Disposable());
        // Cleared before the event is raised, so a listener sees the timer as stopped and can
        // start it again without this code undoing that.
        active_ = false;
        ended_->Raise();
    }
}

}  // namespace Tovak::Application
