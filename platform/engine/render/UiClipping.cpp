#include "platform/engine/render/UiClipping.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Mask.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Engine::UiClipping {

namespace {

// The overlap of two rectangles; an empty one (at the first's corner) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(a.XMax(), b.XMax())),
                            std::max(yMin, std::min(a.YMax(), b.YMax())));
}

}  // namespace

std::optional<Rect> ClipRectOf(const SceneObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.Transform());
    if (rect == nullptr) {
        return std::nullopt;
    }
    std::optional<Rect> clip;
    auto narrow = [&clip](const Rect& by) { clip = Intersect(clip.value_or(by), by); };
    // A mask clips to its rectangle (the shape of its graphic is not cut out), a rect mask to its rectangle
    // less its padding; padding wider than the rectangle leaves nothing.
    // Asked of every UI object each frame: the components are read in place, with no list made.
    for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
        const Component& component = object.ComponentAt(index);
        if (const auto* mask = dynamic_cast<const Mask*>(&component)) {
            if (mask->MaskEnabled()) {
                narrow(rect->Rect());
            }
        }
    }
    for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
        const Component& component = object.ComponentAt(index);
        if (const auto* clipper = dynamic_cast<const RectMask2D*>(&component)) {
            if (clipper->IsActiveAndEnabled()) {
                narrow(clipper->ClipRect());
            }
        }
    }
    return clip;
}

bool DrawsGraphic(const Graphic& graphic) {
    const SceneObject& object = graphic.Object();
    for (std::size_t index = 0; index < object.ComponentCount(); ++index) {
        const auto* mask = dynamic_cast<const Mask*>(&object.ComponentAt(index));
        if (mask != nullptr && mask->MaskEnabled() && !mask->ShowMaskGraphic() &&
            mask->GetGraphic() == &graphic) {
            return false;
        }
    }
    return true;
}

}  // namespace Tovak::Engine::UiClipping
