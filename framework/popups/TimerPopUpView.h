#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/popups/APopUpView.h"
#include "platform/core/DateTime.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Framework {

// A pop-up with its own countdown in the long remaining-time form ("1 day 02:00:03"), ticking once a
// second while open. A new activation ends the previous tick subscription before starting its own. The
// expiry action is kept; nothing runs it.
class TimerPopUpView : public APopUpView {
public:
    Engine::Ref<Engine::AText> _timerText;
    using Level = Di::Level<TimerPopUpView, APopUpView>;
    using References = Engine::References<&TimerPopUpView::_timerText>;

    virtual std::string_view EmptyTimerText() const { return "00:00:00"; }

    void SetEndTime(Core::DateTime endTime, std::function<void()> onTimerExpired);
    void SetTimerText(std::string text);
    void UpdateTimer();
    void StopTimer();
    void SetPopupActive(bool active) override;

    Core::DateTime EndTime() const { return _endTime; }
    bool IsTicking() const { return !_timerUpdate->Get().IsEmpty(); }

protected:
    void OnDestroy() override;

private:
    Core::DateTime _endTime = Core::DateTime::MinValue();
    std::function<void()> _onTimerExpired;
    Engine::NotCopied<Rx::SerialDisposable> _timerUpdate;
};

}  // namespace Tovak::Framework
