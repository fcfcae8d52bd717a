#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// The moments' countdown: "ENDS IN" and the short time left, once a second. Past the end the text empties
// (and the object hides with _hideOnTimesUp); running out while shown raises OnTimesUp once. Hidden, the
// countdown stops; shown again it starts from the stored end.
class MomentsTimerView final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    Engine::Ref<Engine::Label> _timerText;
    bool _useTwoLines = false;
    bool _hideOnTimesUp = false;
    bool _includeSizeTags = false;
    using Level = Di::Level<MomentsTimerView>;
    using References = Engine::References<&MomentsTimerView::_timerText>;

    void SetTimer(Core::DateTime endTime);
    void Show();
    void Hide();
    Core::Event<>& OnTimesUp() { return onTimesUp_.Get(); }
    bool IsRunning() const { return !countdown_->Get().IsEmpty(); }

protected:
    void OnDestroy() override { countdown_->Dispose(); }

private:
    void Tick();
    void ShowTimesUp();

    Core::DateTime _finishTime;
    bool _isHidden = false;
    Engine::NotCopied<Rx::SerialDisposable> countdown_;
    Engine::NotCopied<Core::Event<>> onTimesUp_;
};

}  // namespace Tovak::Application::Views
