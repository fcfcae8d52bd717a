#include "platform/engine/events/SpriteRaycast.h"

#include <cmath>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/events/ExecuteEvents.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine::SpriteRaycast {

namespace {

bool SomethingListens(const SceneObject& object) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (ExecuteEvents::CanHandle<IEventSystemHandler>(*at)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<RaycastResult> Raycast(const SpriteRenderer& renderer, Vector2 screenPoint) {
    if (!renderer.IsActiveAndEnabled()) {
        return std::nullopt;
    }
    Rect local = renderer.LocalRect();
    if (local.width <= 0 || local.height <= 0) {
        return std::nullopt;
    }
    SceneObject& object = renderer.Object();
    Camera* camera = Camera::ForObject(object);
    if (camera == nullptr || !camera->PixelRect().Contains(screenPoint) || !SomethingListens(object)) {
        return std::nullopt;
    }
    const Vector3 origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->NearClipPlane()});
    const Vector3 farther =
        camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->NearClipPlane() + 1});
    const Vector3 direction = (farther - origin).Normalized();
    const Transform& transform = renderer.GetTransform();
    const Vector3 normal = transform.Rotation() * Vector3::Forward();
    const float along = Vector3::Dot(direction, normal);
    if (std::fabs(along) < 1e-6f) {
        return std::nullopt;
    }
    const Vector3 hit = origin + direction * (Vector3::Dot(transform.Position() - origin, normal) / along);
    const Vector3 point = transform.InverseTransformPoint(hit);
    // A flipped sprite draws its rectangle mirrored about the object's origin.
    if (renderer.FlipX()) {
        local = Rect::MinMaxRect(-local.XMax(), local.YMin(), -local.XMin(), local.YMax());
    }
    if (renderer.FlipY()) {
        local = Rect::MinMaxRect(local.XMin(), -local.YMax(), local.XMax(), -local.YMin());
    }
    if (point.x < local.XMin() || point.x > local.XMax() || point.y < local.YMin() || point.y > local.YMax()) {
        return std::nullopt;
    }
    const Transform& view = camera->GetTransform();
    const float distance = Vector3::Dot(hit - view.Position(), view.Forward());
    if (distance < camera->NearClipPlane() || distance > camera->FarClipPlane()) {
        return std::nullopt;
    }
    const SortingGroup* group = SortingGroup::Of(object);
    RaycastResult result;
    result.gameObject = &object;
    result.camera = camera;
    result.distance = distance;
    result.worldPosition = hit;
    result.screenPosition = screenPoint;
    result.sortingOrder = group != nullptr ? group->SortingOrder() : renderer.SortingOrder();
    result.depth = -1;
    return result;
}

}  // namespace Tovak::Engine::SpriteRaycast
