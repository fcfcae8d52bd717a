/*
 * Shows a text on a coloured panel that slides in, waits and slides back. Talking points and
 * notifications differ only in colour and source, and both go through Display, which first sends
 * the old message away and then chains two timers in one serial disposable. Hiding replaces that
 * disposable, so a cancelled display cannot move the panel later.
 */
#include "room/views/host/HostMessageView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ui/RectTransformTweens.h"
#include "protocol/api/HostAppNotification.pb.h"

namespace Tovak::Application::Views {

void HostMessageView::OnStart() {
    ADisposableView::OnStart();
    if (_rectTransform) {
        _initialYPosition = _rectTransform->AnchoredPosition().y;
    }
    // The button is looked up on the panel's own object; without one the panel works but takes no
    // taps.
    if (auto* tap = Object().GetComponent<Engine::Button>()) {
        *_tap = tap->OnClick().Connect([this] { OnTap(); });
    }
}

void HostMessageView::OnDestroy() {
    // The display ends with the panel, touching nothing of it.
    _tap->Disconnect();
    _messageDisposable->Dispose();
    ADisposableView::OnDestroy();
}

void HostMessageView::DisplayTalkingPoint(const std::string& text, float timeOnScreen) {
    Display(text, _greenColor, timeOnScreen);
}

void HostMessageView::DisplayNotification(const Api::HostAppNotification& notification) {
    Display(notification.message(), _redColor, static_cast<float>(notification.time_on_screen()));
}

void HostMessageView::HideMessage() {
    // Cancelled before the slide, or a slide in still waiting on its timer would bring the panel
    // out again.
    _messageDisposable->Set(Rx::Disposable());
    SlideTo(_initialYPosition);
}

void HostMessageView::Display(const std::string& text, Engine::Color color, float timeOnScreen) {
    // The first timer below waits as long as this slide takes, so the panel is back at rest before
    // it comes in again.
    HideMessage();
    if (_message) {
        _message->SetText(text);
    }
    if (_background) {
        _background->SetColor(color);
    }
    // A time of 0 or 0.5 becomes 5 s, while 1 and above are kept. A notification whose time was
    // not set reads as 0 and so gets the default too.
    const float shown = timeOnScreen < 1 ? DefaultTimeOnScreen : timeOnScreen;
    _messageDisposable->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_messageShowSpeed))
                                .SelectMany([this, shown](std::int64_t) {
                                    // For 2 s shown at the default speed, the slide in runs from
                                    // 0.25 s to 0.5 s and the slide back starts at 2.5 s.
                                    SlideTo(0);
                                    // On screen for the whole time once it has slid in.
                                    return Rx::Observable<>::Timer(
                                        Core::TimeSpan::FromSeconds(_messageShowSpeed + shown));
                                })
                                .Subscribe([this](std::int64_t) { SlideTo(_initialYPosition); }));
}

void HostMessageView::SlideTo(float y) {
    if (!_rectTransform) {
        return;
    }
    Tween::Kill(*_rectTransform);
    Tween::DOAnchorPosY(*_rectTransform, y, _messageShowSpeed);
}

}  // namespace Tovak::Application::Views
