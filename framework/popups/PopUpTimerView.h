#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// A pop-up's countdown to an end time, in the short remaining-time form ("2m 0s"), ticking once a second
// while active. Past the end it shows the empty-timer text. Its optional backing (`_background`) shows
// exactly while the text written is not empty, so a timer without text shows no empty backing.
class PopUpTimerView : public Engine::Component {
public:
    static constexpr std::string_view EmptyTimerText = "00:00:00";

    Engine::Ref<Engine::AText> _timerText;
    Engine::Ref<Engine::SceneObject> _background;
    using Level = Di::Level<PopUpTimerView>;
    using References = Engine::References<&PopUpTimerView::_timerText, &PopUpTimerView::_background>;

    void SetEndTime(Core::DateTime endTime);
    Core::DateTime EndTime() const { return _endTime; }
    // None gives "00:00:00".
    void SetEmptyTimerText(std::optional<std::string> text);
    void SetTimerActive(bool active);
    void UpdateTimer();
    bool IsTicking() const { return !_timerUpdateDisposable->Get().IsEmpty(); }

protected:
    void OnDestroy() override { _timerUpdateDisposable->Dispose(); }

private:
    Core::DateTime _endTime = Core::DateTime::MinValue();
    Engine::NotCopied<Rx::SerialDisposable> _timerUpdateDisposable;
    std::string _emptyTimerText;
};

}  // namespace Tovak::Framework
