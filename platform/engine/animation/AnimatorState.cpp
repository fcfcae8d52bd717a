/*
 * Sets up one state and keeps each hash in step with the text it comes from, so lookups can
 * compare integers. The setters return the state itself for chaining, while AddTransition returns
 * the new transition, so calls chained after it configure that transition.
 */
#include "platform/engine/animation/AnimatorState.h"

#include <utility>

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/StringToHash.h"

namespace Tovak::Engine {

// Members initialise in declaration order, so name_ is ready for the full path and both texts for
// their hashes: "Base Layer" and "Open" give "Base Layer.Open".
AnimatorState::AnimatorState(std::string layerName, std::string name,
                             std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)),
      fullPath_(std::move(layerName) + "." + name_),
      nameHash_(StringToHash(name_)),
      fullPathHash_(StringToHash(fullPath_)),
      clip_(std::move(clip)),
      tagHash_(StringToHash("")) {}

AnimatorState& AnimatorState::SetClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    return *this;
}

float AnimatorState::ClipLength() const {
    return clip_ != nullptr ? clip_->Length() : 1.0f;
}

bool AnimatorState::Loops() const {
    return clip_ != nullptr && clip_->IsLooping();
}

AnimatorState& AnimatorState::SetSpeed(float speed) {
    speed_ = speed;
    return *this;
}

AnimatorState& AnimatorState::SetTag(std::string tag) {
    tag_ = std::move(tag);
    tagHash_ = StringToHash(tag_);
    return *this;
}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    return transitions_.emplace_back(std::move(destination));
}

}  // namespace Tovak::Engine
