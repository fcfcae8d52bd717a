#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimatorState.h"

namespace Tovak::Engine {

class AnimationClip;

enum class AnimatorControllerParameterType {
    Float = 1,
    Int = 3,
    Bool = 4,
    // A bool that a transition clears when it takes it.
    Trigger = 9,
};

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A layer of a controller: its states, the one it starts in (the first added unless set) and the transitions
// that may leave any of its states (tried before the playing state's own).
class AnimatorControllerLayer {
public:
    explicit AnimatorControllerLayer(std::string name);

    const std::string& Name() const { return name_; }

    // References stay valid as more states are added. A second state of the same name is refused with
    // std::invalid_argument.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    const std::deque<AnimatorState>& States() const { return states_; }
    // The index of the state whose name or full path has this hash; -1 when there is none.
    int FindState(int hash) const;

    // Throws std::invalid_argument for a state the layer lacks.
    void SetDefaultState(std::string_view name);
    int DefaultState() const { return states_.empty() ? -1 : defaultState_; }

    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
    const std::deque<AnimatorStateTransition>& AnyStateTransitions() const { return anyState_; }

    // How much the layer lies over the ones before it (the first layer is always whole); 1 by default.
    float DefaultWeight() const { return defaultWeight_; }
    void SetDefaultWeight(float weight) { defaultWeight_ = weight; }

private:
    std::string name_;
    std::deque<AnimatorState> states_;
    int defaultState_ = 0;
    std::deque<AnimatorStateTransition> anyState_;
    float defaultWeight_ = 1;
};

// An animator's state machines and parameters, built in code and shared by every animator that plays it:
// build it whole before the first animator binds it, and change it no more afterwards.
//
//   auto controller = std::make_shared<Engine::AnimatorController>("PopUp");
//   controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
//   auto& layer = controller->AddLayer("Base Layer");
//   layer.AddState("Hidden", hiddenClip).AddTransition("Open").AddCondition(Equals, 1, "state");
//   layer.AddState("Open", openClip).AddTransition("Close").AddCondition(Equals, 0, "state");
//   layer.AddState("Close", closeClip).AddTransition("Open").AddCondition(Equals, 1, "state");
class AnimatorController {
public:
    explicit AnimatorController(std::string name);

    const std::string& Name() const { return name_; }

    // The default is the float's value, the int's (rounded), or a bool's (true when not 0). A second
    // parameter of the same name is refused with std::invalid_argument.
    void AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue = 0);
    const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters_; }

    // References stay valid as more layers are added.
    AnimatorControllerLayer& AddLayer(std::string name);
    const std::deque<AnimatorControllerLayer>& Layers() const { return layers_; }

private:
    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::deque<AnimatorControllerLayer> layers_;
};

}  // namespace Tovak::Engine
