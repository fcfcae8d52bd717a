#pragma once

#include <vector>

namespace Tovak::Engine {

// One key of a curve: a value at a time, with the slopes (value per unit of time) with which the curve
// arrives and leaves. An infinite slope holds the key's value flat up to the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float timeValue, float valueValue, float inSlope = 0, float outSlope = 0)
        : time(timeValue), value(valueValue), inTangent(inSlope), outTangent(outSlope) {}
};

// How a curve reads before its first and after its last key.
enum class CurveWrap {
    Clamp,     // the end key's value
    Loop,      // the keyed span repeats
    PingPong,  // the keyed span runs back and forth
};

// A value over time: cubic Hermite segments between keys, from each key's value and outgoing slope to the
// next key's value and incoming slope. Flat slopes on a 0-to-1 segment give 3t^2 - 2t^3. Curves may overshoot
// their keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // From (timeStart, valueStart) to (timeEnd, valueEnd) with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The value all along from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys; the key's value with one.
    float Evaluate(float time) const;

    // Keeps the keys sorted; returns the new key's index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }

    CurveWrap PreWrap() const { return preWrap_; }
    CurveWrap PostWrap() const { return postWrap_; }
    void SetPreWrap(CurveWrap wrap) { preWrap_ = wrap; }
    void SetPostWrap(CurveWrap wrap) { postWrap_ = wrap; }

private:
    std::vector<Keyframe> keys_;
    CurveWrap preWrap_ = CurveWrap::Clamp;
    CurveWrap postWrap_ = CurveWrap::Clamp;
};

}  // namespace Tovak::Engine
