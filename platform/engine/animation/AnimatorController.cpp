/*
 * Builds the data an animator plays: a controller collects parameters and layers, and a layer
 * collects states and any-state transitions. Names are hashed as they are added, and the duplicate
 * checks and lookups here compare hashes, not text. Refusals throw before anything is stored, so a
 * failed call leaves the object as it was. Transition destinations are not looked up here, so a
 * transition may name a state that is added later.
 */
#include "platform/engine/animation/AnimatorController.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/engine/animation/StringToHash.h"

namespace Tovak::Engine {

AnimatorControllerLayer::AnimatorControllerLayer(std::string name) : name_(std::move(name)) {}

AnimatorState& AnimatorControllerLayer::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip) {
    // FindState also matches full paths, so once layer "Base" has "Open", a new state named
    // "Base.Open" is refused too.
    if (FindState(StringToHash(name)) >= 0) {
        throw std::invalid_argument("The layer \"" + name_ + "\" already has a state \"" + name + "\"");
    }
    return states_.emplace_back(name_, std::move(name), std::move(clip));
}

int AnimatorControllerLayer::FindState(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].NameHash() == hash || states_[i].FullPathHash() == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AnimatorControllerLayer::SetDefaultState(std::string_view name) {
    const int index = FindState(StringToHash(name));
    if (index < 0) {
        throw std::invalid_argument("The layer \"" + name_ + "\" has no state \"" + std::string(name) + "\"");
    }
    // An index is enough because states are only appended, never removed or reordered.
    defaultState_ = index;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
    return anyState_.emplace_back(std::move(destination));
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type,
                                      float defaultValue) {
    // Hashed before the name is moved into the parameter below.
    const int hash = StringToHash(name);
    for (const AnimatorControllerParameter& existing : parameters_) {
        if (existing.nameHash == hash) {
            throw std::invalid_argument("The controller \"" + name_ + "\" already has a parameter \"" + name +
                                        "\"");
        }
    }
    AnimatorControllerParameter parameter;
    parameter.name = std::move(name);
    parameter.nameHash = hash;
    parameter.type = type;
    parameter.defaultFloat = defaultValue;
    // All three forms are filled whatever the type. Halves round away from zero, so 2.5 gives 3
    // and -2.5 gives -3, while 0.4 gives int 0 but bool true.
    parameter.defaultInt = static_cast<int>(std::lround(defaultValue));
    parameter.defaultBool = defaultValue != 0;
    parameters_.push_back(std::move(parameter));
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    return layers_.emplace_back(std::move(name));
}

}  // namespace Tovak::Engine
