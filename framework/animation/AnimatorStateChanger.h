#pragma once

#include <string>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/StateMachineBehaviour.h"

namespace Tovak::Framework {

// On an animator state: sets the integer parameter to the value when the animator enters the state.
class AnimatorStateChanger final : public Engine::StateMachineBehaviour {
public:
    AnimatorStateChanger(std::string variableName, int valueToSet)
        : variableName_(std::move(variableName)), valueToSet_(valueToSet) {}

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override {
        animator.SetInteger(variableName_, valueToSet_);
    }

private:
    std::string variableName_;
    int valueToSet_;
};

}  // namespace Tovak::Framework
