#pragma once

#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Image;
class Label;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// Host mode's banner: a notice for the streaming player grows in a beat after it is asked for, stays its
// seconds and shrinks away; a newer notice or Hide shrinks the running one first. The background follows
// the notice's colour when it is the stream control's green, yellow or red, and stays as it was otherwise.
class HostModeNotificationView : public Framework::ADisposableView {
public:
    // The stream control's notice colours, as it sends them.
    static constexpr Engine::Color Green{0, 1, 0, 1};
    static constexpr Engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Engine::Color Red{1, 0, 0, 1};
    // Colours closer than this (squared distance) are the same.
    static constexpr double SameColorDistance = 1e-10;

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Label> _text;
    Engine::Color _greenColor = Engine::Color::FromBytes(46, 160, 67, 255);
    Engine::Color _yellowColor = Engine::Color::FromBytes(230, 170, 20, 255);
    Engine::Color _redColor = Engine::Color::FromBytes(200, 40, 40, 255);
    float _messageShowSpeed = 0.25f;
    float _messageShowDuration = 5;
    using Level = Di::Level<HostModeNotificationView, Framework::ADisposableView>;
    using References =
        Engine::References<&HostModeNotificationView::_image, &HostModeNotificationView::_text>;

    void ShowMessage(const std::string& text, const Engine::Color& color, float seconds);
    // Shrinks the running notice away.
    void Hide();
    // Test actions: "Test Message" for 5 s in each colour.
    void TestGreen() { ShowMessage("Test Message", Green, 5); }
    void TestYellow() { ShowMessage("Test Message", Yellow, 5); }
    void TestRed() { ShowMessage("Test Message", Red, 5); }

    static bool SameColor(const Engine::Color& a, const Engine::Color& b);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ScaleTo(float scale);

    Engine::Transform* _transform = nullptr;
    Engine::NotCopied<Rx::SerialDisposable> _messageDisposable;
};

}  // namespace Tovak::BingoClient
