/*
 * Applies the blend set up in the component's fields. OnEnable finds the rectangle, and Evaluate
 * writes the parts that are switched on.
 */
#include "lobby/contracts/views/effects/RectTransformInterpolator.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

void RectTransformInterpolator::OnEnable() {
    // Null when the object's transform is not a RectTransform; Evaluate then does nothing.
    rect_ = dynamic_cast<Engine::RectTransform*>(&GetTransform());
}

void RectTransformInterpolator::Evaluate() {
    Engine::RectTransform* rect = rect_.Get();
    if (rect == nullptr) {
        return;
    }
    if (lerpPosition) {
        // From x 0 to 100, a factor of 0.25 gives 25 and 1.2 gives 120.
        rect->SetPosition(initialPosition + (targetPosition - initialPosition) * positionFactor);
    }
    if (lerpRotation) {
        rect->SetRotation(Engine::Quaternion::LerpUnclamped(Engine::Quaternion::Euler(initialRotation),
                                                            Engine::Quaternion::Euler(targetRotation),
                                                            rotationFactor));
    }
    if (lerpScale) {
        rect->SetLocalScale(initialScale + (targetScale - initialScale) * scaleFactor);
    }
}

}  // namespace Tovak::Application
