/*
 * Moves the slider and its text from an old progress to a new one. SetValue stores the values and
 * puts the bar at its starting point; for a rise it also subscribes to the frame updates. Tick
 * then draws each frame until the animation's end, drops the subscription and opens the box if the
 * bar is full.
 */
#include "liveops/views/events/EventProgressBar.h"

#include <algorithm>

#include "framework/contracts/AudioItem.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {
namespace {

Core::DateTime Now() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace

int EventProgressBar::State() {
    static const int state = Engine::Animator::StringToHash("state");
    return state;
}

void EventProgressBar::SetValue(int oldValue, int current, int allCount) {
    animation_.SetValues(oldValue, current, allCount);
    if (_progressText) {
        _progressText->SetText(EventBarAnimation::Text(std::min(oldValue, current), allCount));
    }
    if (_progressBarSlider) {
        _progressBarSlider->SetValue(oldValue < current ? animation_.startValue : animation_.endValue);
    }
    if (oldValue >= current) {
        return;
    }
    // A rise from 0.25 to 0.75 of the bar still counts as small, one from 0.25 to 1 does not.
    const bool small = animation_.endValue - animation_.startValue <= 0.5f;
    animation_.Begin(Now(), small ? _animationShortLength : _animationLongLength, _animationStartDelay);
    if (_playSounds && audioService_) {
        // The delay is kept in milliseconds and passed on in seconds: 300 becomes 0.3.
        audioService_->PlaySound(
            small ? Framework::AudioItem::EventProgressBarShort : Framework::AudioItem::EventProgressBarLong,
            static_cast<float>(_animationStartDelay) / 1000.0f, 0.5f);
    }
    // A rise that comes during an animation keeps the running subscription; Begin above has
    // already given it a new start time and length.
    if (!animating_) {
        animating_ = true;
        frames_->Set(Rx::Observable<>::EveryUpdate().Subscribe([this](std::int64_t) { Tick(); }));
    }
}

void EventProgressBar::Tick() {
    const Core::DateTime now = Now();
    animation_.Show(now, _animationStartDelay, _progressText.Get(), _progressBarSlider.Get());
    if (!animation_.Ended(now)) {
        return;
    }
    // Clearing the flag lets the next rise subscribe again. The empty disposable ends the current
    // subscription but leaves the holder usable, which Dispose in OnDestroy does not.
    animating_ = false;
    frames_->Set(Rx::Disposable());
    if (animation_.endValue >= 1.0f && _boxAnimator) {
        _boxAnimator->SetInteger(State(), 1);
    }
}

void EventProgressBar::OnDestroy() {
    frames_->Dispose();
    Engine::Component::OnDestroy();
}

}  // namespace Tovak::Application::Views
