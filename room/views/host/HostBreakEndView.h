#pragma once

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class Label;
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The sliding countdown to the end of a video break: "BREAK ENDS IN 4.00", down to 0.
class HostBreakEndView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Label> _message;
    float _messageShowSpeed = 0.25f;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    using Level = Di::Level<HostBreakEndView, Framework::ADisposableView>;
    using References = Engine::References<&HostBreakEndView::_message, &HostBreakEndView::_rectTransform>;

    // Slides in and counts the seconds down to 0, then slides back.
    void Display(float timeOnScreen);
    // Slides back at once and stops the countdown.
    void HideMessage();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void StopCountdown();
    void SlideTo(float y);

    float _initialYPosition = 0;
    Engine::NotCopied<Rx::SerialDisposable> _messageDisposable;
    Engine::NotCopied<Tween::Tweener> _counterTween;
};

}  // namespace Tovak::Application::Views
