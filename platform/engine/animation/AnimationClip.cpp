/*
 * Holds a clip's curves and events and works out how long it lasts. Length looks through both
 * lists unless SetLength has fixed a value. SetCurve also raises the version, by which
 * AnimationPose notices that its bindings for the clip are out of date.
 */
#include "platform/engine/animation/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace Tovak::Engine {

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

float AnimationClip::Length() const {
    // A negative field means no length was set, while a set 0 counts. Without one, a last key at
    // 1.5 and an event at 2 give 2.
    if (length_ >= 0) {
        return length_;
    }
    float last = 0;
    for (const AnimationClipCurve& curve : curves_) {
        if (!curve.curve.Keys().empty()) {
            last = std::max(last, curve.curve.Keys().back().time);
        }
    }
    for (const AnimationEvent& event : events_) {
        last = std::max(last, event.time);
    }
    return last;
}

void AnimationClip::SetLength(float seconds) {
    length_ = std::max(seconds, 0.0f);
}

void AnimationClip::SetCurve(std::string path, std::string propertyName, AnimationCurve curve) {
    ++version_;
    for (AnimationClipCurve& existing : curves_) {
        if (existing.path == path && existing.propertyName == propertyName) {
            existing.curve = std::move(curve);
            return;
        }
    }
    curves_.push_back(AnimationClipCurve{std::move(path), std::move(propertyName), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Finds the first event later than the new one: a second event at 1 among 0, 1, 2 goes in just
    // before the 2.
    const auto at =
        std::upper_bound(events_.begin(), events_.end(), event.time,
                         [](float time, const AnimationEvent& other) { return time < other.time; });
    events_.insert(at, std::move(event));
}

}  // namespace Tovak::Engine
