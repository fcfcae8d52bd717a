#pragma once

#include <functional>
#include <vector>

#include "liveops/views/events/EventBarAnimation.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// An event icon's progress: "3 / 10" and a slider, set at once or animated from an old count to the new one
// (the short length for a rise of less than a quarter of the target, else the long one, after the start
// delay). A call while an animation runs takes over its values and end, and the earlier call's end (its
// AnimationCompleted and its callback) comes with the new one's. Works only on frames while it animates.
class EventIconProgressBar : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::Label> _progressText;
    Engine::Ref<Engine::Slider> _progressBarSlider;
    // Milliseconds.
    int _animationStartDelay = 0;
    int _animationShortLength = 300;
    int _animationLongLength = 800;
    // Raised at the end of each animation.
    Engine::NotCopied<Core::Event<>> AnimationCompleted;
    using Level = Di::Level<EventIconProgressBar>;
    using References =
        Engine::References<&EventIconProgressBar::_progressText, &EventIconProgressBar::_progressBarSlider>;

    void SetValue(int oldValue, int current, int allCount, bool needAnimation,
                  std::function<void()> onCompleted = nullptr);
    bool IsAnimating() const { return !ending_->empty(); }

protected:
    void OnDestroy() override;

private:
    void Tick();

    EventBarAnimation animation_;
    // The end steps of every call whose animation has not ended, in order.
    Engine::NotCopied<std::vector<std::function<void()>>> ending_;
    Engine::NotCopied<Rx::SerialDisposable> frames_;
};

}  // namespace Tovak::Application::Views
