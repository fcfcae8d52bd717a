#pragma once

#include <functional>

#include "platform/engine/math/Vector3.h"
#include "platform/tween/Detail/ValueCore.h"

namespace Tovak::Tween::Detail {

// A tween that sets its start value plus an offset that depends on the eased fraction: punches and
// shakes, which end where they began.
class OffsetTween final : public ValueCore {
public:
    OffsetTween(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
                std::function<Engine::Vector3(float)> offset, float size, bool snapping);

    bool SetSnapping(bool snapping) override;

private:
    void Startup() override;
    void ApplyFraction(int increments, float t) override;
    double ChangeMagnitude() const override { return size_; }

    std::function<Engine::Vector3()> getter_;
    std::function<void(Engine::Vector3)> setter_;
    std::function<Engine::Vector3(float)> offset_;
    float size_;
    bool snapping_;
    Engine::Vector3 start_;
};

}  // namespace Tovak::Tween::Detail
