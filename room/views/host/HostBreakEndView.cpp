/*
 * Slides a panel to its shown position, counts down in its label and slides it back. A display
 * consists of two chained timers in one serial disposable plus a separate tween for the number, so
 * both have to be stopped whenever a display is replaced, hidden or destroyed.
 */
#include "room/views/host/HostBreakEndView.h"

#include "framework/formatting/NumberFormat.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ui/RectTransformTweens.h"

namespace Tovak::Application::Views {

void HostBreakEndView::OnStart() {
    ADisposableView::OnStart();
    if (_rectTransform) {
        // The resting place is read from the layout. Without it the slide back would go to 0,
        // which is the shown position.
        _initialYPosition = _rectTransform->AnchoredPosition().y;
    }
}

void HostBreakEndView::OnDestroy() {
    // Ends its display and its countdown as HideMessage does, without a slide that would outlive the view.
    _messageDisposable->Dispose();
    StopCountdown();
    if (_rectTransform) {
        Tween::Kill(*_rectTransform);
    }
    ADisposableView::OnDestroy();
}

void HostBreakEndView::Display(float timeOnScreen) {
    // An empty disposable cancels the pending timers and leaves the holder ready for the next
    // display.
    _messageDisposable->Set(Rx::Disposable());
    StopCountdown();
    // With the default 0.25 s and a 5 s display, the slide in and the count from 5.00 both start
    // at 0.25 s, and the slide back starts at 5.25 s.
    _messageDisposable->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_messageShowSpeed))
            .SelectMany([this, timeOnScreen](std::int64_t) {
                SlideTo(0);
                *_counterTween =
                    Tween::Value<float>(timeOnScreen, 0, timeOnScreen, [this](float left) {
                        if (_message) {
                            _message->SetText("BREAK ENDS IN " + Framework::FormatFixed(left, 2));
                        }
                    }).SetEase(Tween::Ease::Linear);
                return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(timeOnScreen));
            })
            .Subscribe([this](std::int64_t) { SlideTo(_initialYPosition); }));
}

void HostBreakEndView::HideMessage() {
    _messageDisposable->Set(Rx::Disposable());
    StopCountdown();
    SlideTo(_initialYPosition);
}

void HostBreakEndView::StopCountdown() {
    _counterTween->Kill();
    *_counterTween = Tween::Tweener();
}

void HostBreakEndView::SlideTo(float y) {
    if (!_rectTransform) {
        return;
    }
    // Two slides at once would fight over the same position.
    Tween::Kill(*_rectTransform);
    Tween::DOAnchorPosY(*_rectTransform, y, _messageShowSpeed);
}

}  // namespace Tovak::Application::Views
