/*
 * Fills in a transition through chainable setters that store its conditions and timing; testing
 * the conditions and taking the transition is left to the caller. Destination and parameter names
 * are hashed once here, so they need no hashing when the transition is tried.
 */
#include "platform/engine/animation/AnimatorStateTransition.h"

#include <algorithm>
#include <utility>

#include "platform/engine/animation/StringToHash.h"

namespace Tovak::Engine {

AnimatorStateTransition::AnimatorStateTransition(std::string destination)
    : destination_(std::move(destination)), destinationHash_(StringToHash(destination_)) {}

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                               std::string parameter) {
    // Taken first, because the next statement moves the string away.
    const int hash = StringToHash(parameter);
    conditions_.push_back(AnimatorCondition{mode, threshold, std::move(parameter), hash});
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::SetExitTime(float normalizedTime) {
    hasExitTime_ = true;
    // A negative exit time becomes 0, which any state playing forwards from its start has already
    // reached.
    exitTime_ = std::max(normalizedTime, 0.0f);
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::SetDuration(float seconds) {
    duration_ = std::max(seconds, 0.0f);
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::SetOffset(float normalizedTime) {
    // Kept as given, negative values included, unlike the exit time and the duration.
    offset_ = normalizedTime;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::SetCanTransitionToSelf(bool can) {
    canTransitionToSelf_ = can;
    return *this;
}

}  // namespace Tovak::Engine
