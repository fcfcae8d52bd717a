/*
 * Evaluates a curve through timed keys. Evaluate brings a time outside the keys back into their
 * span, finds the two keys around it and lets Segment blend them. The binary searches rely on the
 * keys being in time order, which the constructor and AddKey maintain.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace Tovak::Engine {

namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Wrapped(float offset, float span, CurveWrap wrap) {
    switch (wrap) {
        case CurveWrap::Loop:
            return Mathf::Repeat(offset, span);
        case CurveWrap::PingPong:
            return Mathf::PingPong(offset, span);
        case CurveWrap::Clamp:
            break;
    }
    return Mathf::Clamp(offset, 0.0f, span);
}

float Segment(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    // Also keeps the division below from seeing zero.
    if (span <= 0) {
        return to.value;
    }
    // Slopes are per unit of time, while the blend runs over t from 0 to 1, so they are scaled by
    // the segment's length.
    const float m0 = from.outTangent * span;
    const float m1 = to.inTangent * span;
    // An infinite slope on either side makes a step: the earlier key's value holds until the next
    // key.
    if (!std::isfinite(m0) || !std::isfinite(m1)) {
        return from.value;
    }
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 only from.value has weight, at t = 1 only to.value. With flat slopes between 0 and
    // 10, t = 0.5 gives 5.
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * to.value +
           (t3 - t2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time stay in the order given, which decides the side of a jump
    // each one serves.
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

int AnimationCurve::AddKey(Keyframe key) {
    // Lands after keys of equal time: adding time 1 to keys at 0, 1, 1, 2 returns index 3.
    const auto index = std::upper_bound(keys_.begin(), keys_.end(), key, Earlier) - keys_.begin();
    keys_.insert(keys_.begin() + index, key);
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (keys_.size() == 1) {
        return keys_.front().value;
    }
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    if (span <= 0) {
        return keys_.front().value;
    }
    if (time < first) {
        time = first + Wrapped(time - first, span, preWrap_);
    } else if (time > last) {
        time = first + Wrapped(time - first, span, postWrap_);
    }
    // Finds the first key strictly later than the time. With two keys at time 1, reading at 1
    // starts from the second, while times just before it lead to the first.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0), Earlier);
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    return Segment(*(next - 1), *next, time);
}

}  // namespace Tovak::Engine
