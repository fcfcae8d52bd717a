#include "room/views/chat/TouchInputService.h"

#include "platform/core/FrameLoop.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Application::Views {

void TouchInputService::OnCreate() {
    const Engine::World& world = *Object().World();
    _positionDeltaToSwipe = world.ScreenWidth() / 6;
    _maxYCoordinate = world.ScreenHeight() / 2;
}

void TouchInputService::OnUpdate() {
    const Engine::World& world = *Object().World();
    const Engine::Input& input = world.Input();
    const auto now = static_cast<float>(world.Loop().Time());
    if (input.PointerDown()) {
        const Engine::Vector2 at = input.PointerPosition();
        if (at.y < static_cast<float>(_maxYCoordinate)) {
            return;
        }
        _touchBeganPosition = at;
        _touchBeganTime = now;
        swipeBegin_->RaiseSafe();
    }
    if (input.PointerUp()) {
        if (now - _touchBeganTime <= TimeToSwipe && !(_touchBeganPosition == Engine::Vector2())) {
            const float moved = input.PointerPosition().x - _touchBeganPosition.x;
            if (moved > static_cast<float>(_positionDeltaToSwipe)) {
                swipeTriggered_->RaiseSafe(Engine::Vector2(1, 0));
            } else if (moved < -static_cast<float>(_positionDeltaToSwipe)) {
                swipeTriggered_->RaiseSafe(Engine::Vector2(-1, 0));
            }
        }
        _touchBeganTime = 0;
        _touchBeganPosition = Engine::Vector2();
    }
}

}  // namespace Tovak::Application::Views
