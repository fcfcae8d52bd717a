#pragma once

#include <memory>
#include <string>

#include "platform/engine/animation/AnimationClip.h"

namespace Tovak::Engine {

// One clip of a legacy animation component, with how it plays: its time (seconds; it runs on without
// wrapping, so a looping state at 2.5 lengths is half-way through its third pass), speed (negative plays
// backwards), weight and wrap mode, and whether it is enabled (playing). Setting its time or enabling it puts
// it there: the component's next step shows it at that time and advances it from the step after.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const AnimationClip>& Clip() const { return clip_; }
    float Length() const { return clip_->Length(); }

    float Time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    // Time in lengths of the clip (0 for a clip without length).
    float NormalizedTime() const;
    void SetNormalizedTime(float normalizedTime);

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Speed in lengths per second.
    float NormalizedSpeed() const;
    void SetNormalizedSpeed(float speed);

    // A state's share of the pose among the enabled states; a weight of 0 moves nothing.
    float Weight() const { return weight_; }
    void SetWeight(float weight) { weight_ = weight; }

    WrapMode GetWrapMode() const { return wrapMode_; }
    // Default takes the clip's mode, and Once when the clip has none.
    void SetWrapMode(WrapMode mode);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

private:
    friend class Animation;

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    double time_ = 0;
    float speed_ = 1;
    float weight_ = 0;
    WrapMode wrapMode_ = WrapMode::Once;
    bool enabled_ = false;
    bool fresh_ = true;
};

}  // namespace Tovak::Engine
