#include "apps/vandrel-play/UiScreenPoints.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Play {

std::optional<Engine::Vector2> UiScreenPoint(const Engine::Component& element) {
    const Engine::SceneObject& object = element.Object();
    auto* rect = object.GetComponent<Engine::RectTransform>();
    if (rect == nullptr || !object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    const auto* canvas = object.GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas != nullptr ? canvas->RenderingCamera() : nullptr;
    return Engine::RectTransformUtility::WorldToScreenPoint(camera, rect->WorldCenter());
}

std::optional<UiScreenRect> UiScreenRectOf(const Engine::Component& element) {
    const Engine::SceneObject& object = element.Object();
    auto* rect = object.GetComponent<Engine::RectTransform>();
    if (rect == nullptr || !object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    const auto* canvas = object.GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = canvas != nullptr ? canvas->RenderingCamera() : nullptr;
    const auto corners = rect->WorldCorners();
    const Engine::Vector2 a = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Engine::Vector2 b = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return UiScreenRect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace Tovak::Play
