/*
 * Converts points between world, viewport and screen space, and finds the camera for a tag, a
 * layer or an object. The conversions keep no state: each works from the camera's current pose,
 * lens and pixel rectangle. World and viewport conversions undo each other because both scale by
 * the same half height of the view at the point's depth. The lookups walk the world's camera list,
 * which enabling and disabling a camera keeps up to date.
 */
#include "platform/engine/camera/Camera.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine {

// A viewport of (0, 0.5, 1, 0.5) on a 1080 x 1920 screen gives (0, 960, 1080, 960), the upper
// half.
Rect Camera::PixelRect() const {
    const World* world = Object().World();
    const float width = world != nullptr ? static_cast<float>(world->ScreenWidth()) : 1080.0f;
    const float height = world != nullptr ? static_cast<float>(world->ScreenHeight()) : 1920.0f;
    return {viewport_.x * width, viewport_.y * height, viewport_.width * width, viewport_.height * height};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height != 0 ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Engine::Transform& transform = GetTransform();
    const Vector3 local = transform.Rotation().Inverse() * (world - transform.Position());
    const float aspect = Aspect();
    float halfHeight = orthographicSize_;
    if (!orthographic_) {
        // The view widens with depth: at 60 degrees and z = 10 the half height is 10 * tan(30°),
        // about 5.77, so a point 5.77 up lands at y = 1. Behind the camera it turns negative and
        // mirrors x and y, so such a point can still fall within 0 to 1; only the sign of z tells.
        halfHeight = local.z * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    }
    return {local.x / (2 * halfHeight * aspect) + 0.5f, local.y / (2 * halfHeight) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float aspect = Aspect();
    float halfHeight = orthographicSize_;
    if (!orthographic_) {
        halfHeight = viewport.z * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    }
    // In perspective, z = 0 makes the half height 0, so every viewport point there gives the
    // camera's own position.
    const Vector3 local((viewport.x - 0.5f) * 2 * halfHeight * aspect, (viewport.y - 0.5f) * 2 * halfHeight,
                        viewport.z);
    const Engine::Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Camera* Camera::Main(const World& world) {
    for (Camera* camera : world.Cameras()) {
        if (camera->Object().CompareTag(MainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

Camera* Camera::ForLayer(const World& world, int layer) {
    Camera* best = nullptr;
    for (Camera* camera : world.Cameras()) {
        // The strict comparison keeps the earlier camera when depths are equal.
        if (camera->RendersLayer(layer) && (best == nullptr || camera->depth_ > best->depth_)) {
            best = camera;
        }
    }
    return best;
}

Camera* Camera::ForObject(const SceneObject& object) {
    const World* world = object.World();
    return world != nullptr ? ForLayer(*world, object.Layer()) : nullptr;
}

void Camera::OnEnable() {
    Object().World()->AddCamera(*this);
}

// Must mirror OnEnable: Main and ForLayer don't check whether a listed camera is enabled.
void Camera::OnDisable() {
    Object().World()->RemoveCamera(*this);
}

}  // namespace Tovak::Engine
