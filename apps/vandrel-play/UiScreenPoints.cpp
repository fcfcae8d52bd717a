/*
 * Projects a UI element's world points to screen points so that callers can aim at it or measure
 * it. Both public functions hand a small picker function to one shared template, which does the
 * visibility checks, finds the camera and projects; they differ only in the points picked and in
 * how the result is packed.
 */
#include "apps/vandrel-play/UiScreenPoints.h"

#include <algorithm>
#include <array>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Play {

namespace {

// The screen points of the element's world points, through its canvas's camera; nothing when the element is
// hidden or has no rectangle.
template <std::size_t N>
std::optional<std::array<Engine::Vector2, N>> ScreenPoints(
    const Engine::Component& element,
    std::array<Engine::Vector3, N> (*pointsOf)(const Engine::RectTransform&)) {
    const Engine::SceneObject& object = element.Object();
    auto* rect = object.GetComponent<Engine::RectTransform>();
    // An inactive parent hides the element too, so the whole hierarchy counts and not just the
    // object's own flag.
    if (rect == nullptr || !object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    const auto* canvas = object.GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas != nullptr ? canvas->RenderingCamera() : nullptr;
    std::array<Engine::Vector2, N> points;
    const std::array<Engine::Vector3, N> world = pointsOf(*rect);
    for (std::size_t i = 0; i < N; ++i) {
        points[i] = Engine::RectTransformUtility::WorldToScreenPoint(camera, world[i]);
    }
    return points;
}

}  // namespace

std::optional<Engine::Vector2> UiScreenPoint(const Engine::Component& element) {
    // The lambda captures nothing, which lets it convert to the plain function pointer the
    // template takes.
    const auto points = ScreenPoints<1>(element, [](const Engine::RectTransform& rect) {
        return std::array<Engine::Vector3, 1>{rect.WorldCenter()};
    });
    return points ? std::optional<Engine::Vector2>((*points)[0]) : std::nullopt;
}

std::optional<UiScreenRect> UiScreenRectOf(const Engine::Component& element) {
    const auto points = ScreenPoints<2>(element, [](const Engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        // Two opposite corners are enough to span the rectangle.
        return std::array<Engine::Vector3, 2>{corners[0], corners[2]};
    });
    if (!points) {
        return std::nullopt;
    }
    const auto& [a, b] = *points;
    // The projected corners may come in either order, so each axis is sorted: (300, 80) and (120,
    // 200) give min (120, 80) and max (300, 200).
    return UiScreenRect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace Tovak::Play
