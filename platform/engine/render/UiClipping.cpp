#include "platform/engine/render/UiClipping.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

namespace Tovak::Engine::UiClipping {

std::optional<Rect> ClipRectOf(const SceneObject& /*object*/) {
    return std::nullopt;
}

bool DrawsGraphic(const Graphic& /*graphic*/) {
    return true;
}

}  // namespace Tovak::Engine::UiClipping
