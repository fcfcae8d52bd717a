#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application {

// An offer's countdown: hidden without an end time, then "1 day 02:03:04" or "02:03:04" ticking every
// second until the end passes, when it raises TimerCompleted once and hides. Main thread only.
class OfferTimerView : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _timerText;
    using Level = Di::Level<OfferTimerView>;
    using References = Engine::References<&OfferTimerView::_timerText>;

    Core::Event<>& TimerCompleted() { return *timerCompleted_; }
    // The end as ISO 8601 text (the lenient grammar); an empty text hides the timer, one that does not read
    // is logged and hides it too.
    void SetData(const std::string& timerUntil);
    bool IsRunning() const { return running_; }

protected:
    void OnDestroy() override;

private:
    void Check();
    void Stop();

    Core::DateTime localEndTime_;
    bool running_ = false;
    Engine::NotCopied<Core::Event<>> timerCompleted_;
    Engine::NotCopied<Rx::SerialDisposable> startsTimeUpdater_;
};

}  // namespace Tovak::Application
