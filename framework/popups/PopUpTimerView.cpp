/*
 * Counts down to an end time on the server's clock. Activation starts a one-second subscription
 * held in a serial slot, so at most one runs at a time. Set the end time before activating, since
 * deactivation clears it and the first tick comes only after a second.
 */
#include "framework/popups/PopUpTimerView.h"

#include "framework/time/DateTimeHelper.h"
#include "framework/utils/NumericUtils.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

void PopUpTimerView::SetEndTime(Core::DateTime endTime) {
    _endTime = endTime;
    UpdateTimer();
}

void PopUpTimerView::SetEmptyTimerText(std::optional<std::string> text) {
    _emptyTimerText = text.has_value() ? std::move(*text) : std::string(EmptyTimerText);
}

void PopUpTimerView::SetTimerActive(bool active) {
    if (!_timerText) {
        return;
    }
    // Ends the running subscription in either case, before deciding whether a new one is needed.
    _timerUpdateDisposable->Set(Rx::Disposable());
    if (!active) {
        _endTime = Core::DateTime::MinValue();
        return;
    }
    // For an end already passed, one update is enough and no ticking starts.
    if (_endTime < DateTimeHelper::UtcServerTime()) {
        UpdateTimer();
        return;
    }
    // Unscaled time keeps the countdown going when game time is slowed or paused.
    _timerUpdateDisposable->Set(
        Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Unscaled)
            .Subscribe([this](std::int64_t) {
                if (_endTime < DateTimeHelper::UtcServerTime()) {
                    _timerUpdateDisposable->Set(Rx::Disposable());
                    return;
                }
                UpdateTimer();
            }));
}

void PopUpTimerView::UpdateTimer() {
    Engine::AText* text = _timerText.Get();
    if (text == nullptr) {
        return;
    }
    const Core::DateTime now = DateTimeHelper::UtcServerTime();
    // The empty text is blank until SetEmptyTimerText is called, and a blank text hides the
    // background as well.
    text->SetText(_endTime < now ? _emptyTimerText : NumericUtils::GetRemainingShortTime(now, _endTime));
    if (Engine::SceneObject* background = _background.Get()) {
        const bool shown = !text->Text().empty();
        if (background->ActiveSelf() != shown) {
            background->SetActive(shown);
        }
    }
}

}  // namespace Tovak::Framework
