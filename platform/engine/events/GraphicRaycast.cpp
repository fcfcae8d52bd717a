/*
 * Tests one UI graphic against a screen point and builds the hit that the event system sorts. The
 * root canvas decides which camera the point is seen through, and the cheap checks on state,
 * viewport and rectangle run before the walks up the hierarchy for canvas groups and filters. A
 * null camera means plain screen pixels, except on a world canvas, where it means a miss.
 */
#include "platform/engine/events/GraphicRaycast.h"

#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/ICanvasRaycastFilter.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Engine::GraphicRaycast {

namespace {

// The canvas whose sorting order the graphic draws in: the nearest that sorts itself, or the root.
const Canvas& SortingCanvas(const Canvas& canvas) {
    // Climbs from the graphic's canvas and passes over disabled canvases and nested ones that do
    // not override sorting; the root canvas is the fallback.
    for (const SceneObject* at = &canvas.Object(); at != nullptr; at = at->Parent()) {
        const Canvas* found = at->GetComponent<Canvas>();
        if (found != nullptr && found->Enabled() && (found->OverrideSorting() || found->IsRootCanvas())) {
            return *found;
        }
    }
    return canvas.RootCanvas();
}

// Whether the filters at and above the object let the point through.
bool FiltersPass(const SceneObject& object, Vector2 screenPoint, const Camera* camera) {
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        bool sortsItself = false;
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            const Component& component = at->ComponentAt(i);
            if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
                // Only noted here, not returned at once, so that the filters on this same object
                // are all asked, whatever the component order. Filters on its parents are then
                // left out.
                sortsItself = sortsItself || (canvas->Enabled() && canvas->OverrideSorting());
            }
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(&component);
            if (filter != nullptr && component.IsActiveAndEnabled() &&
                !filter->IsRaycastLocationValid(screenPoint, camera)) {
                return false;
            }
        }
        if (sortsItself) {
            return true;
        }
    }
    return true;
}

}  // namespace

Camera* EventCamera(const Graphic& graphic) {
    const Canvas* canvas = graphic.Canvas();
    if (canvas == nullptr) {
        return nullptr;
    }
    const Canvas& root = canvas->RootCanvas();
    switch (root.RenderMode()) {
        case CanvasRenderMode::ScreenSpaceOverlay:
            return nullptr;
        case CanvasRenderMode::ScreenSpaceCamera:
            // May be null, and the canvas is then treated like an overlay.
            return root.WorldCamera();
        case CanvasRenderMode::WorldSpace: {
            if (Camera* camera = root.WorldCamera()) {
                return camera;
            }
            const World* world = root.Object().World();
            return world != nullptr ? Camera::Main(*world) : nullptr;
        }
    }
    return nullptr;
}

std::optional<RaycastResult> Raycast(const Graphic& graphic, Vector2 screenPoint, int depth) {
    const Canvas* canvas = graphic.Canvas();
    const RectTransform* rect = graphic.GetRectTransform();
    if (canvas == nullptr || rect == nullptr || !graphic.RaycastTarget() || !graphic.IsActiveAndEnabled()) {
        return std::nullopt;
    }
    Camera* camera = EventCamera(graphic);
    // Without this check, a null camera would make the world canvas be read in screen pixels.
    if (camera == nullptr && canvas->RootCanvas().RenderMode() == CanvasRenderMode::WorldSpace) {
        return std::nullopt;
    }
    if (camera != nullptr && (!camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint))) {
        return std::nullopt;
    }
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRect(*rect, rect->Rect(), screenPoint, camera);
    if (!local) {
        return std::nullopt;
    }
    // The local point lies in the rectangle's own plane, hence z 0.
    const Vector3 world = rect->TransformPoint({local->x, local->y, 0});
    float distance = 0;
    if (camera != nullptr) {
        const Transform& view = camera->GetTransform();
        // Measures along the view direction, not in a straight line: from a camera at (0, 0, -10)
        // looking along +z, the point (3, 4, 0) is 10 away, not about 11.2. Graphics on one plane
        // facing the camera therefore tie and are ordered by depth. A negative value lies behind
        // the camera.
        distance = Vector3::Dot(world - view.Position(), view.Forward());
        if (distance < 0) {
            return std::nullopt;
        }
    }
    SceneObject& object = graphic.Object();
    if (!CanvasGroup::BlocksRaycastsOf(object) || !FiltersPass(object, screenPoint, camera)) {
        return std::nullopt;
    }
    // The camera comes from the root canvas, but the sorting order comes from the nearest canvas
    // that sorts itself, so a nested canvas can rise above its siblings.
    return RaycastResult{.gameObject = &object,
                         .camera = camera,
                         .distance = distance,
                         .worldPosition = world,
                         .screenPosition = screenPoint,
                         .sortingOrder = SortingCanvas(*canvas).SortingOrder(),
                         .depth = depth};
}

}  // namespace Tovak::Engine::GraphicRaycast
