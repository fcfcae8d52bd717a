#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/math/AnimationCurve.h"

namespace Tovak::SlotClient {

// The motion a reel column is in between frames, shared by the room's and the solo games' reels: a ramp of
// its speed, or a landing that covers a distance along a curve. The reel steps it each frame and applies the
// result.
struct ReelTween {
    enum class Kind { None, Ramp, Landing };

    Kind kind = Kind::None;
    double elapsed = 0;
    float duration = 0;
    // Ramp.
    float fromSpeed = 0;
    float toSpeed = 0;
    // Landing.
    const Engine::AnimationCurve* curve = nullptr;
    float distance = 0;
    float covered = 0;
    float startShift = 0;
    int start = 0;
    int end = 0;
    // A shift the landing eases in for the blank cells; only the room's reels set it.
    float blankShift = 0;

    // Adds delta seconds; returns the share of the duration done, 0 to 1 (1 at once for no duration).
    float Advance(float delta) {
        elapsed += static_cast<double>(delta);
        return duration > 0 ? std::min(1.0F, static_cast<float>(elapsed) / duration) : 1.0F;
    }

    // The ramp's speed at that share.
    float RampSpeed(float progress) const { return fromSpeed + (toSpeed - fromSpeed) * progress; }

    // The landing's share along its curve (the share itself without one).
    float Eased(float progress) const {
        if (curve != nullptr && curve->Length() > 0) {
            return curve->Evaluate(progress * curve->Keys().back().time);
        }
        return progress;
    }
};

// A reel's scroll in slots: the whole part (rounded down) and the fraction, 0 to below 1, also for negative
// values.
inline std::pair<int, float> SplitScroll(float value) {
    const float whole = std::floor(value);
    float fraction = value - whole;
    if (fraction >= 1) {
        fraction = 0;
    }
    return {static_cast<int>(whole), fraction};
}

// An index into a strip of count entries, wrapped to 0 to count - 1; 0 for an empty strip.
inline int WrapReelIndex(int index, int count) {
    if (count <= 0) {
        return 0;
    }
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

}  // namespace Tovak::SlotClient
