#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine::RectTransformUtility {

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera) {
    Vector3 origin(screenPoint.x, screenPoint.y, -1);
    Vector3 direction = Vector3::Forward();
    if (camera != nullptr) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1});
        const Vector3 farther = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 2});
        direction = (farther - origin).Normalized();
    }
    const Vector3 normal = rect.Rotation() * Vector3::Forward();
    const float along = Vector3::Dot(direction, normal);
    if (std::fabs(along) < 1e-6f) {
        return std::nullopt;
    }
    const float distance = Vector3::Dot(rect.Position() - origin, normal) / along;
    const Vector3 local = rect.InverseTransformPoint(origin + direction * distance);
    return Vector2(local.x, local.y);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    if (!local) {
        return false;
    }
    const Rect bounds = rect.Rect();
    return local->x >= bounds.XMin() && local->x <= bounds.XMax() && local->y >= bounds.YMin() &&
           local->y <= bounds.YMax();
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera == nullptr) {
        return {world.x, world.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace Tovak::Engine::RectTransformUtility
