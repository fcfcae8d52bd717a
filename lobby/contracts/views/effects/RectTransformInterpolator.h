/*
 * Holds the two poses, a switch and a factor for each part of the transform, and runs the blend on
 * every update. The setters only store values, which show at the next Evaluate.
 */
#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application {

// Blends an element's position, rotation and scale between two poses by factors that an animation drives,
// each frame; factors outside 0 to 1 extrapolate.
class RectTransformInterpolator : public Engine::Component {
public:
    // While a switch is off, that part of the transform is left untouched; while it is on, each
    // update overwrites what others wrote there.
    bool lerpPosition = false;
    Engine::Vector3 initialPosition;
    Engine::Vector3 targetPosition;
    float positionFactor = 0;
    bool lerpRotation = false;
    // Euler angles, turned into quaternions before blending, so the angles in between are not a
    // plain per-axis blend.
    Engine::Vector3 initialRotation;
    Engine::Vector3 targetRotation;
    float rotationFactor = 0;
    bool lerpScale = false;
    // Both ends start at full size, so switching the scale blend on alone gives a scale of 1.
    Engine::Vector3 initialScale{1, 1, 1};
    Engine::Vector3 targetScale{1, 1, 1};
    float scaleFactor = 0;

    Engine::Vector3 InitialPosition() const { return initialPosition; }
    void SetInitialPosition(Engine::Vector3 value) { initialPosition = value; }
    Engine::Vector3 TargetPosition() const { return targetPosition; }
    void SetTargetPosition(Engine::Vector3 value) { targetPosition = value; }
    Engine::Vector3 InitialRotation() const { return initialRotation; }
    void SetInitialRotation(Engine::Vector3 value) { initialRotation = value; }
    Engine::Vector3 TargetRotation() const { return targetRotation; }
    void SetTargetRotation(Engine::Vector3 value) { targetRotation = value; }
    Engine::Vector3 InitialScale() const { return initialScale; }
    void SetInitialScale(Engine::Vector3 value) { initialScale = value; }
    Engine::Vector3 TargetScale() const { return targetScale; }
    void SetTargetScale(Engine::Vector3 value) { targetScale = value; }

    // Can also be called directly to apply new values without waiting for the next update.
    void Evaluate();

protected:
    void OnEnable() override;
    void OnUpdate() override { Evaluate(); }

private:
    // Looked up again at each enable, and empty before the first.
    Engine::Ref<Engine::RectTransform> rect_;
};

}  // namespace Tovak::Application
