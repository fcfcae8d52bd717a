#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine::RectTransformUtility {

std::optional<Vector2> ScreenPointToLocalPointInPlane(const Transform& transform, Vector2 screenPoint,
                                                      const Camera* camera) {
    Vector3 origin(screenPoint.x, screenPoint.y, -1);
    Vector3 direction = Vector3::Forward();
    if (camera != nullptr) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1});
        const Vector3 farther = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 2});
        direction = (farther - origin).Normalized();
    }
    // A transform scaled to nothing across its plane (a pop-up at scale 0 before it opens) has no local
    // point for any screen point: its inverse does not exist, and it must not be hit.
    const Vector3 area =
        Vector3::Cross(transform.TransformVector(Vector3::Right()), transform.TransformVector(Vector3::Up()));
    if (area.SqrMagnitude() < 1e-20f) {
        return std::nullopt;
    }
    const Vector3 normal = transform.Rotation() * Vector3::Forward();
    const float along = Vector3::Dot(direction, normal);
    if (std::fabs(along) < 1e-6f) {
        return std::nullopt;
    }
    const float distance = Vector3::Dot(transform.Position() - origin, normal) / along;
    // A plane collapsed to a line or a point (a scale of 0, as a closed pop-up has) holds no point: its
    // inverse does not exist.
    if (transform.TransformVector(Vector3::Right()).SqrMagnitude() < 1e-12f ||
        transform.TransformVector(Vector3::Up()).SqrMagnitude() < 1e-12f) {
        return std::nullopt;
    }
    const Vector3 local = transform.InverseTransformPoint(origin + direction * distance);
    return Vector2(local.x, local.y);
}

std::optional<Vector2> ScreenPointToLocalPointInRect(const Transform& transform, const Rect& rect,
                                                     Vector2 screenPoint, const Camera* camera) {
    const auto local = ScreenPointToLocalPointInPlane(transform, screenPoint, camera);
    if (!local || local->x < rect.XMin() || local->x > rect.XMax() || local->y < rect.YMin() ||
        local->y > rect.YMax()) {
        return std::nullopt;
    }
    return local;
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          const Camera* camera) {
    return ScreenPointToLocalPointInPlane(rect, screenPoint, camera);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    return ScreenPointToLocalPointInRect(rect, rect.Rect(), screenPoint, camera).has_value();
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera == nullptr) {
        return {world.x, world.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace Tovak::Engine::RectTransformUtility
