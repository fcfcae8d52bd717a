#pragma once

namespace Tovak::Engine {

class Animator;
struct AnimatorStateInfo;

// Code that runs as an animator enters, plays and leaves a state. A controller's state holds a prototype;
// each animator bound to the controller gets its own copy (see AnimatorState::AddStateMachineBehaviour).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // The state has become the one playing (or the one a transition goes to).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int /*layerIndex*/) {}
    // Each update after the one that entered it, while it plays.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                               int /*layerIndex*/) {}
    // The state has stopped playing (a transition from it has ended, or another state was played).
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {
    }
};

}  // namespace Tovak::Engine
