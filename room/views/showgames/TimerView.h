#pragma once

#include <memory>

#include "framework/contracts/IAudioService.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Application::Views {

// The trivia question's countdown: whole seconds left of the answer window, on the server-corrected clock,
// and a ring that empties and turns from green through yellow to red. Before the window opens it shows the
// window's length with a full ring. Ticks a sound at each new count, whether the view is shown or not.
class TimerView : public Engine::Component {
public:
    Engine::Ref<Engine::Image> _timerImage;
    Engine::Ref<Engine::AText> _timerText;
    using Level = Di::Level<TimerView>;
    using References = Engine::References<&TimerView::_timerImage, &TimerView::_timerText>;

    void Init(Di::Optional<Framework::IAudioService> audioService) { _audioService = std::move(audioService); }
    using Injection = Di::Method<&TimerView::Init>;

    // Starts the countdown of the window.
    void SetTimer(Core::DateTime start, Core::DateTime finish);
    // Shows the count and ends the countdown, so that a result's 0 stays.
    void SetTimer(int seconds);
    int Count() const { return _timer; }

    // The ring's colour for a fill: hue 340 + 180 x fill (wrapped), saturation and value 0.8.
    static Engine::Color TimerColor(float fill);
    // The hue before wrapping.
    static float GetCurrentTimerColorAngle(float fill);

protected:
    void OnUpdate() override;

private:
    // Seconds left rounded up, at most the window's whole seconds.
    int CurrentCount() const;
    void SetFill(float fill);
    void ShowCount(int seconds);

    Core::DateTime _finishTime;
    Core::TimeSpan _interval;
    double _totalRoundSeconds = 0;
    double _totalRoundMilliseconds = 0;
    int _timer = 0;
    bool _running = false;
    std::shared_ptr<Framework::IAudioService> _audioService;
};

}  // namespace Tovak::Application::Views
