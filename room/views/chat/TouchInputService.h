#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "room/contracts/ITouchInputService.h"

namespace Tovak::Application::Views {

// Watches the primary pointer every frame: a press in the upper half of the screen begins a swipe, and its
// release within 0.5 s, more than a sixth of the screen's width to either side, is a swipe. The screen's
// sizes are taken when the component is made.
class TouchInputService : public Engine::Component, public ITouchInputService {
public:
    static constexpr float TimeToSwipe = 0.5f;

    Core::Event<>& SwipeBegin() override { return *swipeBegin_; }
    Core::Event<Engine::Vector2>& SwipeTriggered() override { return *swipeTriggered_; }

    int PositionDeltaToSwipe() const { return _positionDeltaToSwipe; }
    int MaxYCoordinate() const { return _maxYCoordinate; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::NotCopied<Core::Event<>> swipeBegin_;
    Engine::NotCopied<Core::Event<Engine::Vector2>> swipeTriggered_;
    int _positionDeltaToSwipe = 0;
    int _maxYCoordinate = 0;
    Engine::Vector2 _touchBeganPosition;
    float _touchBeganTime = 0;
};

}  // namespace Tovak::Application::Views
