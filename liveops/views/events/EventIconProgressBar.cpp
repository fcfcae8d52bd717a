/*
 * Shows a count at once or starts an animation that a frame subscription carries on: SetValue
 * queues the end step and subscribes, Tick draws each frame, and at the end unsubscribes and runs
 * the queued steps.
 */
#include "liveops/views/events/EventIconProgressBar.h"

#include <utility>

#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {
namespace {

Core::DateTime Now() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace

void EventIconProgressBar::SetValue(int oldValue, int current, int allCount, bool needAnimation,
                                    std::function<void()> onCompleted) {
    animation_.SetValues(oldValue, current, allCount);
    if (_progressText) {
        _progressText->SetText(EventBarAnimation::Text(needAnimation ? oldValue : current, allCount));
    }
    if (_progressBarSlider) {
        _progressBarSlider->SetValue(needAnimation ? animation_.startValue : animation_.endValue);
    }
    if (oldValue == current || !needAnimation) {
        // The callback runs inside this call, and AnimationCompleted is not raised.
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    // For a target of 10, 3 to 5 is 0.2 and short, 3 to 6 is 0.3 and long; a fall is negative, so
    // short.
    const bool small = EventBarAnimation::Fraction(current - oldValue, allCount) < 0.25f;
    animation_.Begin(Now(), small ? _animationShortLength : _animationLongLength, _animationStartDelay);
    // An empty callback is queued too, since IsAnimating and the single subscription go by the
    // queue's size.
    ending_->push_back(std::move(onCompleted));
    if (ending_->size() == 1) {
        frames_->Set(Rx::Observable<>::EveryUpdate().Subscribe([this](std::int64_t) { Tick(); }));
    }
}

void EventIconProgressBar::Tick() {
    const Core::DateTime now = Now();
    animation_.Show(now, _animationStartDelay, _progressText.Get(), _progressBarSlider.Get());
    if (!animation_.Ended(now)) {
        return;
    }
    frames_->Set(Rx::Disposable());
    // Emptied before the callbacks run, so that one calling SetValue starts a fresh animation with
    // its own subscription.
    std::vector<std::function<void()>> ending = std::move(*ending_);
    ending_->clear();
    for (std::function<void()>& onCompleted : ending) {
        AnimationCompleted->Raise();
        if (onCompleted) {
            onCompleted();
        }
    }
}

void EventIconProgressBar::OnDestroy() {
    // The subscription captures this, so it must end here; end steps still queued are not run.
    frames_->Dispose();
    Engine::Component::OnDestroy();
}

}  // namespace Tovak::Application::Views
