#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/animation/AnimatorStateTransition.h"
#include "platform/engine/animation/StateMachineBehaviour.h"

namespace Tovak::Engine {

class AnimationClip;

// One state of an animator controller's layer: a clip played at a speed, the transitions that leave it and
// the behaviours that watch it. Built in code through AnimatorControllerLayer::AddState.
class AnimatorState {
public:
    // A behaviour's prototype and how an animator makes its own copy of it.
    struct Behaviour {
        std::shared_ptr<StateMachineBehaviour> prototype;
        std::unique_ptr<StateMachineBehaviour> (*copy)(const StateMachineBehaviour& prototype) = nullptr;
    };

    AnimatorState(std::string layerName, std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& Name() const { return name_; }
    // "Layer.State".
    const std::string& FullPath() const { return fullPath_; }
    int NameHash() const { return nameHash_; }
    int FullPathHash() const { return fullPathHash_; }

    const std::shared_ptr<const AnimationClip>& Clip() const { return clip_; }
    AnimatorState& SetClip(std::shared_ptr<const AnimationClip> clip);
    // The clip's length in seconds; 1 without a clip (an empty state plays like a one-second clip).
    float ClipLength() const;
    bool Loops() const;

    float Speed() const { return speed_; }
    AnimatorState& SetSpeed(float speed);

    const std::string& Tag() const { return tag_; }
    int TagHash() const { return tagHash_; }
    AnimatorState& SetTag(std::string tag);

    // Transitions are tried in the order added. References stay valid as more are added.
    AnimatorStateTransition& AddTransition(std::string destination);
    const std::deque<AnimatorStateTransition>& Transitions() const { return transitions_; }

    // Adds a behaviour built from the arguments; the returned prototype may be set up further before an
    // animator copies it (with T's copy constructor) when it binds the controller.
    template <class T, class... Args>
    T& AddStateMachineBehaviour(Args&&... args) {
        auto prototype = std::make_shared<T>(std::forward<Args>(args)...);
        T& added = *prototype;
        behaviours_.push_back(Behaviour{std::move(prototype), [](const StateMachineBehaviour& original) {
                                            return std::unique_ptr<StateMachineBehaviour>(
                                                new T(static_cast<const T&>(original)));
                                        }});
        return added;
    }
    const std::vector<Behaviour>& Behaviours() const { return behaviours_; }

private:
    std::string name_;
    std::string fullPath_;
    int nameHash_ = 0;
    int fullPathHash_ = 0;
    std::shared_ptr<const AnimationClip> clip_;
    float speed_ = 1;
    std::string tag_;
    int tagHash_ = 0;
    std::deque<AnimatorStateTransition> transitions_;
    std::vector<Behaviour> behaviours_;
};

}  // namespace Tovak::Engine
