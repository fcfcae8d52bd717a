#pragma once

#include <optional>

#include "framework/views/ADisposableView.h"
#include "platform/core/DateTime.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Application::Views {

// The countdown to the next log-in reward on the device's UTC clock, once a second until it has passed.
class LogInBonusTimerView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::AText> _timerText;

    using Level = Di::Level<LogInBonusTimerView, Framework::ADisposableView>;
    using References = Engine::References<&LogInBonusTimerView::_timerText>;

    void SetCollectTime(Core::DateTime utc);
    void CheckExpirationTime();
    bool IsCounting() const { return timer_->has_value(); }

protected:
    void OnDestroy() override;

private:
    void StopTimer();

    Core::DateTime collectTime_;
    Engine::NotCopied<std::optional<Rx::Disposable>> timer_;
};

}  // namespace Tovak::Application::Views
