/*
 * Tests one sprite renderer against a screen point and describes the hit. The cheaper rejections
 * come first: an inactive renderer, an empty rectangle, a point outside the viewport, then the
 * climb through the parents for a listener. Only then is the point projected onto the sprite's
 * plane, and the local hit is taken back to world space to measure its depth.
 */
#include "platform/engine/events/SpriteRaycast.h"

#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/ExecuteEvents.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransformUtility.h"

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

// The drawn rectangle: a flipped sprite draws it mirrored about the object's origin.
Rect DrawnRect(const SpriteRenderer& renderer) {
    Rect local = renderer.LocalRect();
    if (renderer.FlipX()) {
        // Negating swaps the ends, so the old maximum becomes the new minimum: x from -1 to 3
        // turns into -3 to 1.
        local = Rect::MinMaxRect(-local.XMax(), local.YMin(), -local.XMin(), local.YMax());
    }
    if (renderer.FlipY()) {
        local = Rect::MinMaxRect(local.XMin(), -local.YMax(), local.XMax(), -local.YMin());
    }
    return local;
}

}  // namespace

std::optional<RaycastResult> Raycast(const SpriteRenderer& renderer, Vector2 screenPoint) {
    if (!renderer.IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const Rect drawn = DrawnRect(renderer);
    if (drawn.width <= 0 || drawn.height <= 0) {
        return std::nullopt;
    }
    SceneObject& object = renderer.Object();
    Camera* camera = Camera::ForObject(object);
    if (camera == nullptr || !camera->PixelRect().Contains(screenPoint) || !SomethingListens(object)) {
        return std::nullopt;
    }
    const Transform& transform = renderer.GetTransform();
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRect(transform, drawn, screenPoint, camera);
    if (!local) {
        return std::nullopt;
    }
    const Vector3 hit = transform.TransformPoint({local->x, local->y, 0});
    const Transform& view = camera->GetTransform();
    // Measured along the view direction, not straight to the hit, so it compares directly with the
    // clip planes. A hit 3 to the side and 4 ahead has distance 4, not 5.
    const float distance = Vector3::Dot(hit - view.Position(), view.Forward());
    if (distance < camera->NearClipPlane() || distance > camera->FarClipPlane()) {
        return std::nullopt;
    }
    // A sorting group's order replaces the renderer's own.
    const SortingGroup* group = SortingGroup::Of(object);
    return RaycastResult{.gameObject = &object,
                         .camera = camera,
                         .distance = distance,
                         .worldPosition = hit,
                         .screenPosition = screenPoint,
                         .sortingOrder = group != nullptr ? group->SortingOrder() : renderer.SortingOrder(),
                         .depth = -1};
}

}  // namespace Tovak::Engine::SpriteRaycast
