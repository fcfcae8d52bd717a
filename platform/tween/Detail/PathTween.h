#pragma once

#include <functional>
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Detail/ValueCore.h"
#include "platform/tween/Path.h"
#include "platform/tween/PathType.h"

namespace Tovak::Tween::Detail {

// A tween of a position along a path from where it starts through the waypoints, at an even speed; the
// eased fraction is clamped to the path's ends. It may turn its object to face along the path.
class PathTween final : public ValueCore {
public:
    PathTween(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
              std::function<void(Engine::Quaternion)> rotationSetter, std::vector<Engine::Vector3> waypoints,
              PathType type, PathMode mode, int resolution);

    bool SetSnapping(bool snapping) override;
    bool SetOrientToPath(float lookAhead) override;

private:
    void Startup() override;
    void ApplyFraction(int increments, float t) override;
    double ChangeMagnitude() const override { return path_.Length(); }

    std::function<Engine::Vector3()> getter_;
    std::function<void(Engine::Vector3)> setter_;
    std::function<void(Engine::Quaternion)> rotationSetter_;
    std::vector<Engine::Vector3> waypoints_;
    PathType type_;
    PathMode mode_;
    int resolution_;
    float lookAhead_ = -1;  // below 0: no turning
    bool snapping_ = false;
    Path path_;
};

}  // namespace Tovak::Tween::Detail
