#pragma once

#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class HostAppNotification;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Image;
class Label;
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// A panel that slides in from its resting place with a message, green for a talking point and red for a
// notice, and back after the time on screen (5 s below 1 s). A new display, a tap or HideMessage slides it
// back at once; the display ends with the panel.
class HostMessageView : public Framework::ADisposableView {
public:
    static constexpr float DefaultTimeOnScreen = 5;

    Engine::Ref<Engine::Label> _message;
    Engine::Ref<Engine::Image> _background;
    Engine::Color _greenColor = Engine::Color::FromBytes(0, 200, 0, 255);
    Engine::Color _redColor = Engine::Color::FromBytes(200, 0, 0, 255);
    float _messageShowSpeed = 0.25f;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    using Level = Di::Level<HostMessageView, Framework::ADisposableView>;
    using References = Engine::References<&HostMessageView::_message, &HostMessageView::_background,
                                          &HostMessageView::_rectTransform>;

    void DisplayTalkingPoint(const std::string& text, float timeOnScreen);
    void DisplayNotification(const Api::HostAppNotification& notification);
    void HideMessage();
    Engine::Color RedColor() const { return _redColor; }
    // The panel's tap.
    virtual void OnTap() { HideMessage(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Display(const std::string& text, Engine::Color color, float timeOnScreen);
    void SlideTo(float y);

    float _initialYPosition = 0;
    Engine::NotCopied<Rx::SerialDisposable> _messageDisposable;
    Engine::NotCopied<Core::EventConnection> _tap;
};

}  // namespace Tovak::Application::Views
