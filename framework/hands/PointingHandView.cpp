/*
 * Places a hand at its target's screen position, converted between two cameras. Initialize looks
 * up the cameras and places the hand once; after that the late update repeats the placement while
 * following, or destroys the hand once its target is gone.
 */
#include "framework/hands/PointingHandView.h"

#include "framework/cameras/CameraLocator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Framework {

void PointingHandView::Initialize(Engine::Vector3 rotation, Engine::Transform& target) {
    _followTarget = &target;
    _camera = GetCameraForTransform(Object().Transform());
    _targetCamera = GetCameraForTransform(target);
    // Needs both cameras looked up first; if either is missing, the target's world position is
    // used unconverted.
    FollowTarget();
    CompensateParentScale();
    Object().Transform().SetLocalEulerAngles(rotation);
    _isInitialized = _followTarget && _camera && _targetCamera;
}

void PointingHandView::FollowTarget() {
    if (!_followTarget) {
        return;
    }
    Engine::Vector3 world = _followTarget->Position();
    if (_camera && _targetCamera) {
        const Engine::Vector3 screen = _targetCamera->WorldToScreenPoint(world);
        world = _camera->ScreenToWorldPoint(screen);
    }
    Object().Transform().SetPosition(world + _offset);
}

void PointingHandView::CompensateParentScale() {
    Engine::Transform& transform = Object().Transform();
    const float x = transform.LossyScale().x;
    if (x == 0) {
        return;
    }
    const Engine::Vector3 local = transform.LocalScale();
    // Brings the world x scale to 1: local 3 under a parent of 2 reads 6 and becomes 0.5. One
    // divisor for the three axes keeps the proportions.
    transform.SetLocalScale({local.x / x, local.y / x, local.z / x});
}

void PointingHandView::OnLateUpdate() {
    if (!_isInitialized) {
        return;
    }
    // Tested before the following flag, so an unfollowed hand also goes with its target.
    if (!_followTarget) {
        Destroy();
        return;
    }
    if (_following) {
        FollowTarget();
    }
}

void PointingHandView::Destroy() {
    if (!Object().IsDestroyed()) {
        Object().DestroyImmediate();
    }
}

void PointingHandView::SetOffset(Engine::Vector3 offset) {
    _offset = offset;
    Engine::Transform& transform = Object().Transform();
    transform.SetPosition(transform.Position() + offset);
}

void PointingHandView::SetActive(bool active) {
    Object().SetActive(active);
}

}  // namespace Tovak::Framework
