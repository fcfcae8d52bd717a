/*
 * Answers where a graphic-shaped mask lets pointer raycasts through and which enabled masks apply
 * to an object, found by walking from it up through its parents.
 */
#include "platform/engine/ui/widgets/Mask.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Engine {

Graphic* Mask::GetGraphic() const {
    return Object().GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    return IsActiveAndEnabled() && GetGraphic() != nullptr;
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    // True lets the raycast through, so a disabled mask blocks nothing. Unlike MaskEnabled, this
    // needs no graphic: the rectangle alone decides.
    return !IsActiveAndEnabled() || rect == nullptr ||
           RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

std::vector<Mask*> Mask::MasksOf(const SceneObject& object) {
    std::vector<Mask*> masks;
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        for (Mask* mask : at->GetComponents<Mask>()) {
            if (mask->MaskEnabled()) {
                masks.push_back(mask);
            }
        }
    }
    return masks;
}

}  // namespace Tovak::Engine
