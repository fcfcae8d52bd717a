#pragma once

#include <functional>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Detail/ValueCore.h"
#include "platform/tween/RotateMode.h"

namespace Tovak::Tween::Detail {

// A tween of a rotation to Euler angles, or by them, as its RotateMode says. The angles blend axis by
// axis; the added modes turn by the blended angles from the start rotation.
class RotationTween final : public ValueCore {
public:
    RotationTween(std::function<Engine::Quaternion()> getter, std::function<void(Engine::Quaternion)> setter,
                  Engine::Vector3 angles, RotateMode mode);

private:
    void Startup() override;
    void ApplyFraction(int increments, float t) override;
    double ChangeMagnitude() const override { return change_.Magnitude(); }

    std::function<Engine::Quaternion()> getter_;
    std::function<void(Engine::Quaternion)> setter_;
    Engine::Vector3 angles_;
    RotateMode mode_;
    Engine::Quaternion start_;
    Engine::Vector3 startAngles_;
    Engine::Vector3 change_;
};

}  // namespace Tovak::Tween::Detail
