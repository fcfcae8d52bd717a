#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/AnimatorStateInfo.h"
#include "platform/engine/animation/FrameStep.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Engine {

// Plays an animator controller on its object: each layer plays one state (or cross-fades two) and takes the
// transitions whose conditions the parameters meet; the states' clips move the properties of the object and
// of the objects below it (paths relative to this object).
//
// Time: each frame, in FramePhase::Animators, every enabled animator steps by the frame's game time times its
// speed (Update(seconds) steps by hand; Update(0) applies the transitions and the pose at once). In a step,
// each layer: advances its states; ends a cross-fade whose duration has passed (the state left runs its
// exit); takes at most one transition (tried: the layer's any-state transitions, then the playing state's),
// clearing the triggers it used; then the pose of all layers is written; then the events the clips passed
// are sent (to the IAnimationEventReceivers on this object, each once per pass, also when a long step skips
// over it); then the states' behaviours get OnStateUpdate. A state entered by a transition is shown at its
// start in that step and advances from the next one; a state entered by Play is shown where it was put at
// the next step. A cross-fade in progress is not interrupted by other transitions.
//
// Binding: the controller's parameters and layers are bound the first time they are needed; each animator
// has its own copies of the states' behaviours. When the animator is enabled its layers' states run their
// enter steps. Disabling it resets it (states, times and parameters back to the controller's defaults,
// without exit steps) unless KeepAnimatorStateOnDisable is set; Rebind resets it and looks up the clips'
// properties again. Parameters may be set while it is disabled. Main thread only.
class Animator : public Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr float keepTime = -std::numeric_limits<float>::infinity();

    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // A copy plays the same controller with the same settings and starts afresh.
    Animator(const Animator& other);
    ~Animator() override;

    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Binds the new controller afresh.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const { return controller_ != nullptr; }
    // It has a controller and is active and enabled: it plays.
    bool IsInitialized() const { return HasController() && IsActiveAndEnabled(); }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool KeepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // Parameters, by name or by StringToHash of the name. An unknown parameter, or one of another type, is a
    // console warning (a read gives 0 or false). Bools and triggers are read and set alike.
    const std::vector<AnimatorControllerParameter>& Parameters() const;
    bool HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }
    bool HasParameter(int id) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    int LayerCount() const;
    std::string GetLayerName(int layer) const;
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // A layer out of range is a console error and reads as nothing playing.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a cross-fade goes to; nothing outside one.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateId) const;

    // Plays a state at once, without a transition: by its name ("Open"), its full path ("Base Layer.Open") or
    // the hash of either, on the given layer or (-1) the first layer that has it, from a normalised time (1
    // is its last frame). With keepTime the state goes on where it is when it is the one playing and starts
    // at 0 otherwise. The state left runs its exit and the state played its enter, now. An unknown state is a
    // console error.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = keepTime);
    void Play(int stateId, int layer = -1, float normalizedTime = keepTime);

    // One step of the given seconds (times the speed), as the frame's step does; nothing while not playing.
    void Update(float deltaTime);
    // Back to the controller's defaults, with the clips' properties looked up again.
    void Rebind();

    template <class T>
    T* GetBehaviour() const {
        for (StateMachineBehaviour* behaviour : Behaviours()) {
            if (auto* found = dynamic_cast<T*>(behaviour)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (StateMachineBehaviour* behaviour : Behaviours()) {
            if (auto* typed = dynamic_cast<T*>(behaviour)) {
                found.push_back(typed);
            }
        }
        return found;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Runtime;
    struct Layer;
    struct Playing;
    struct Pass;
    struct ParameterValue;

    Runtime* Bound() const;
    void Bind() const;
    void Reset() const;
    void EnterStates();
    ParameterValue* Parameter(int id, std::string_view name, AnimatorControllerParameterType type) const;
    template <class V>
    V Read(int id, std::string_view name, AnimatorControllerParameterType type,
           V ParameterValue::*field) const;
    template <class V>
    void Write(int id, std::string_view name, AnimatorControllerParameterType type, V ParameterValue::*field,
               V value);
    std::vector<StateMachineBehaviour*> Behaviours() const;
    AnimatorStateInfo Info(int layer, const Playing& playing) const;
    const AnimatorState& StateOf(int layer, const Playing& playing) const;
    double Normalized(int layer, const Playing& playing) const;
    int LayerWithState(int stateId, int layer) const;
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    const AnimatorStateTransition* FindTransition(int layer, double from, double to) const;
    void ConsumeTriggers(const AnimatorStateTransition& transition);
    void Behave(int layer, const Playing& playing, int step);
    bool StillPlaying(int layer, unsigned long long generation) const;
    void Step(double delta);
    void StepLayer(int layer, double delta, std::vector<Pass>& passes);

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;
    // Bound lazily (also from const reads), so mutable.
    mutable NotCopied<std::shared_ptr<Runtime>> runtime_;
    NotCopied<FrameStep> frameStep_;
};

}  // namespace Tovak::Engine
