/*
 * Startup builds the path from the current position and the waypoints, and ApplyFraction samples
 * it. Each step sets the position first and then, if turning is on, a rotation taken from the
 * path's direction at the same t. The path must exist before a step, because its first and last
 * points are read there.
 */
#include "platform/tween/Detail/PathTween.h"

#include <cmath>
#include <utility>

#include "platform/engine/math/Mathf.h"

namespace Tovak::Tween::Detail {

using Engine::Quaternion;
using Engine::Vector3;

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::function<void(Quaternion)> rotationSetter, std::vector<Vector3> waypoints,
                     PathType type, PathMode mode, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      rotationSetter_(std::move(rotationSetter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      mode_(mode),
      resolution_(resolution) {}

bool PathTween::SetSnapping(bool snapping) {
    snapping_ = snapping;
    return true;
}

bool PathTween::SetOrientToPath(float lookAhead) {
    lookAhead_ = lookAhead;
    return true;
}

void PathTween::Startup() {
    std::vector<Vector3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(getter_());
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    path_ = Path(type_, std::move(points), resolution_);
}

void PathTween::ApplyFraction(int increments, float t) {
    const auto& points = path_.Points();
    // Each increment moves the whole path on by its start-to-end distance: from x = 0 to x = 10,
    // two increments add 20, so the next pass begins where the last one ended.
    const Vector3 shift = (points.back() - points.front()) * static_cast<float>(increments);
    Vector3 point = path_.PointAt(t) + shift;
    if (snapping_) {
        // Just the position is rounded; the direction below still comes from the smooth path.
        point = {std::round(point.x), std::round(point.y), std::round(point.z)};
    }
    setter_(point);
    if (lookAhead_ < 0 || mode_ == PathMode::Ignore || !rotationSetter_) {
        return;
    }
    const Vector3 direction = path_.DirectionAt(t, lookAhead_);
    // Without a direction there is nothing to face, so the object keeps its last rotation.
    if (direction == Vector3::Zero()) {
        return;
    }
    switch (mode_) {
        case PathMode::Full3D:
            rotationSetter_(Quaternion::LookRotation(direction));
            break;
        case PathMode::TopDown2D:
            // A purely vertical direction has no heading on the ground plane, so the rotation is
            // left alone.
            if (Vector3(direction.x, 0, direction.z) != Vector3::Zero()) {
                rotationSetter_(Quaternion::LookRotation(Vector3(direction.x, 0, direction.z)));
            }
            break;
        case PathMode::Sidescroller2D:
            if (direction.x != 0 || direction.y != 0) {
                // A direction of (1, 1) gives 45 degrees about z, which points the object's x axis
                // along the path.
                rotationSetter_(
                    Quaternion::Euler(0, 0, std::atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg));
            }
            break;
        case PathMode::Ignore:
            break;
    }
}

}  // namespace Tovak::Tween::Detail
