/*
 * Moves an object to a spot computed from an orthographic camera's size and the screen's
 * proportions. OnStart waits one frame end, records the starting position, settles the camera and
 * places the object; only then may OnLateUpdate repeat the placing.
 */
#include "framework/layout/Anchor2d.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"

namespace Tovak::Framework {

void Anchor2d::OnStart() {
    StartRoutine([this]() -> Tasks::Task<void> {
        co_await Tasks::WaitForEndOfFrame();
        _originalPosition = GetTransform().Position();
        if (_camera.Get() == nullptr && Object().World() != nullptr) {
            _camera = Engine::Camera::Main(*Object().World());
        }
        Place();
        placed_ = true;
    });
}

void Anchor2d::OnLateUpdate() {
    // placed_ holds this back until the starting position has been recorded.
    if (placed_ && _alwaysUpdate) {
        Place();
    }
}

void Anchor2d::Place() {
    const Engine::Camera* camera = _camera.Get();
    const Engine::World* world = Object().World();
    // Also keeps the divisions below from a zero width or height.
    if (camera == nullptr || world == nullptr || world->ScreenWidth() <= 0 || world->ScreenHeight() <= 0) {
        return;
    }
    const auto width = static_cast<float>(world->ScreenWidth());
    const auto height = static_cast<float>(world->ScreenHeight());
    // Half extents of the view: size 5 on a 1600 by 800 screen gives w = 10 and h = 5.
    const float w = camera->OrthographicSize() * width / height;
    const float h = w * height / width;
    const float middleX = _useOriginalPosition ? _originalPosition.x : 0;
    const float middleY = _useOriginalPosition ? _originalPosition.y : 0;
    float x = 0;
    float y = 0;
    switch (_aligment) {
        case Engine::TextAnchor::UpperLeft:
            x = -w, y = h;
            break;
        case Engine::TextAnchor::UpperCenter:
            x = middleX, y = h;
            break;
        case Engine::TextAnchor::UpperRight:
            x = w, y = h;
            break;
        case Engine::TextAnchor::MiddleLeft:
            x = -w, y = middleY;
            break;
        // Stays at zero, the camera's own position, whatever _useOriginalPosition says.
        case Engine::TextAnchor::MiddleCenter:
            break;
        case Engine::TextAnchor::MiddleRight:
            x = w, y = middleY;
            break;
        case Engine::TextAnchor::LowerLeft:
            x = -w, y = -h;
            break;
        case Engine::TextAnchor::LowerCenter:
            x = middleX, y = -h;
            break;
        case Engine::TextAnchor::LowerRight:
            x = w, y = -h;
            break;
    }
    const Engine::Vector3 cameraPosition = camera->GetTransform().Position();
    Engine::Transform& transform = GetTransform();
    transform.SetPosition({x + cameraPosition.x, y + cameraPosition.y, 0});
    // Added in the parent's space. The position is set afresh just before, so repeated calls do
    // not pile up the offset.
    transform.SetLocalPosition(transform.LocalPosition() + _localOffset);
}

}  // namespace Tovak::Framework
