/*
 * Keeps the playback settings of one clip and converts time and speed between seconds and clip
 * lengths, with time changes going through SetTime so that they also mark the state fresh.
 */
#include "platform/engine/animation/AnimationState.h"

#include <utility>

namespace Tovak::Engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
    // Needs a non-null clip_, which is dereferenced to resolve Default.
    SetWrapMode(WrapMode::Default);
}

void AnimationState::SetTime(float seconds) {
    time_ = seconds;
    fresh_ = true;
}

float AnimationState::NormalizedTime() const {
    const float length = Length();
    return length > 0 ? static_cast<float>(time_ / length) : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalizedTime) {
    SetTime(normalizedTime * Length());
}

float AnimationState::NormalizedSpeed() const {
    const float length = Length();
    return length > 0 ? speed_ / length : 0.0f;
}

void AnimationState::SetNormalizedSpeed(float speed) {
    speed_ = speed * Length();
}

void AnimationState::SetWrapMode(WrapMode mode) {
    if (mode == WrapMode::Default) {
        mode = clip_->GetWrapMode() == WrapMode::Default ? WrapMode::Once : clip_->GetWrapMode();
    }
    wrapMode_ = mode;
}

void AnimationState::SetEnabled(bool enabled) {
    // Enabling an already enabled state leaves fresh_ alone, so its next advance is not skipped.
    if (enabled && !enabled_) {
        fresh_ = true;
    }
    enabled_ = enabled;
}

}  // namespace Tovak::Engine
