#pragma once

#include <memory>

#include "framework/contracts/IAudioService.h"
#include "liveops/views/events/EventBarAnimation.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// An event pop-up's progress: "3 / 10", a slider and a reward box at its end. Only a rise is animated (the
// short length and sound for a rise of at most half the bar, else the long ones, after the start delay); a
// bar that ends full opens its box (the box animator's "state" 1). A call while an animation runs takes over
// its values and end. Works only on frames while it animates.
class EventProgressBar : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    static int State();

    Engine::Ref<Engine::Label> _progressText;
    Engine::Ref<Engine::Slider> _progressBarSlider;
    Engine::Ref<Engine::Animator> _boxAnimator;
    // Milliseconds.
    int _animationStartDelay = 0;
    int _animationShortLength = 400;
    int _animationLongLength = 1000;
    bool _playSounds = true;

    void Init(Di::Optional<Framework::IAudioService> audioService) {
        audioService_ = std::move(audioService);
    }
    using Level = Di::Level<EventProgressBar>;
    using Injection = Di::Method<&EventProgressBar::Init>;
    using References =
        Engine::References<&EventProgressBar::_progressText, &EventProgressBar::_progressBarSlider,
                           &EventProgressBar::_boxAnimator>;

    virtual void SetValue(int oldValue, int current, int allCount);
    bool IsAnimating() const { return animating_; }

protected:
    void OnDestroy() override;

private:
    void Tick();

    std::shared_ptr<Framework::IAudioService> audioService_;
    EventBarAnimation animation_;
    bool animating_ = false;
    Engine::NotCopied<Rx::SerialDisposable> frames_;
};

}  // namespace Tovak::Application::Views
