/*
 * Startup reads the value once, and every later step sets that start plus the offset for t, so
 * steps do not build on each other.
 */
#include "platform/tween/Detail/OffsetTween.h"

#include <cmath>
#include <utility>

namespace Tovak::Tween::Detail {

using Engine::Vector3;

OffsetTween::OffsetTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         std::function<Vector3(float)> offset, float size, bool snapping)
    : ValueCore(Ease::Linear),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      offset_(std::move(offset)),
      size_(size),
      snapping_(snapping) {}

bool OffsetTween::SetSnapping(bool snapping) {
    snapping_ = snapping;
    return true;
}

void OffsetTween::Startup() {
    start_ = getter_();
}

// The increments are ignored, so repeated loops swing around the same start.
void OffsetTween::ApplyFraction(int, float t) {
    Vector3 value = start_ + offset_(t);
    if (snapping_) {
        // The sum is rounded, not the offset, so a fractional start snaps too.
        value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    }
    setter_(value);
}

}  // namespace Tovak::Tween::Detail
