/*
 * Looks upward for a camera first and a locator second, so a camera far up wins over a nearer
 * locator.
 */
#include "framework/cameras/CameraLocator.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Framework {

Engine::Camera* GetCameraForTransform(const Engine::Transform& transform) {
    const Engine::SceneObject& object = transform.Object();
    if (auto* camera = object.GetComponentInParent<Engine::Camera>(true)) {
        return camera;
    }
    if (auto* locator = object.GetComponentInParent<CameraLocator>(true)) {
        // A locator with no camera set gives null; no other is tried.
        return locator->Camera();
    }
    return nullptr;
}

}  // namespace Tovak::Framework
