/*
 * Startup reduces the mode to a start rotation and a change in angles; ApplyFraction scales that
 * change and applies it to the stored start. No step reads the current rotation back, so rounding
 * does not pile up.
 */
#include "platform/tween/Detail/RotationTween.h"

#include <utility>

#include "platform/engine/math/Mathf.h"

namespace Tovak::Tween::Detail {

using Engine::Quaternion;
using Engine::Vector3;
namespace Mathf = Engine::Mathf;

RotationTween::RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                             Vector3 angles, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), angles_(angles), mode_(mode) {}

void RotationTween::Startup() {
    start_ = getter_();
    startAngles_ = start_.EulerAngles();
    switch (mode_) {
        case RotateMode::Fast:
            // Takes the shorter way round on each axis: from 350 to 10 is a change of 20, where
            // FastBeyond360 gives -340.
            change_ = {Mathf::DeltaAngle(startAngles_.x, angles_.x),
                       Mathf::DeltaAngle(startAngles_.y, angles_.y),
                       Mathf::DeltaAngle(startAngles_.z, angles_.z)};
            break;
        case RotateMode::FastBeyond360:
            change_ = angles_ - startAngles_;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            change_ = angles_;
            break;
    }
}

void RotationTween::ApplyFraction(int increments, float t) {
    // Whole increments add full changes: a change of 90 with 2 increments and t = 0.5 turns by
    // 225.
    const Vector3 turn = change_ * (static_cast<float>(increments) + t);
    switch (mode_) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            setter_(Quaternion::Euler(startAngles_ + turn));
            break;
        case RotateMode::WorldAxisAdd:
            // The order of the product picks the axes: turn on the left uses the fixed axes, on
            // the right the start rotation's own.
            setter_(Quaternion::Euler(turn) * start_);
            break;
        case RotateMode::LocalAxisAdd:
            setter_(start_ * Quaternion::Euler(turn));
            break;
    }
}

}  // namespace Tovak::Tween::Detail
