#pragma once

#include <optional>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application {

// The countdown of an event icon to a UTC end: the time left as "1d 3h", "2h 5m" or "4m 9s", every second
// of the clock's wall time while it runs, and TimerEndedEvent once when the end has passed. Switched on with
// its end already past it shows "00:00:00" and ends at once; switched off it stops and forgets its end.
class EventIconTimerView : public Engine::Component {
public:
    Engine::Ref<Engine::Label> _timerText;
    using Level = Di::Level<EventIconTimerView>;
    using References = Engine::References<&EventIconTimerView::_timerText>;

    // Keeps the end and shows the time left at once.
    void SetEndTime(Core::DateTime endUtc);
    void SetTimerActive(bool active);
    bool IsTimerActive() const { return active_; }
    Core::Event<>& TimerEndedEvent() { return *ended_; }

protected:
    void OnDestroy() override;

private:
    void ShowRemaining();
    void Tick();

    std::optional<Core::DateTime> end_;
    bool active_ = false;
    Engine::NotCopied<Rx::SerialDisposable> running_;
    Engine::NotCopied<Core::Event<>> ended_;
};

}  // namespace Tovak::Application
