/*
 * Runs an animator controller as a layered state machine on a scene object. Setters and Play
 * change a Runtime that is bound lazily to the controller, and a frame callback then drives Update
 * and Step. A step first moves each layer and its transitions, then writes the blended pose if it
 * changed, then sends the clip events passed, and last runs the update behaviours. Behaviours and
 * event receivers can call back into the animator at several of these points, so each layer
 * carries a generation number, and work begun under an older number is dropped.
 */
#include "platform/engine/animation/Animator.h"

#include <cmath>
#include <exception>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationPose.h"
#include "platform/engine/animation/ClipPlayback.h"
#include "platform/engine/animation/FrameStep.h"
#include "platform/engine/animation/StringToHash.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

namespace {

enum BehaviourStep { enterStep, updateStep, exitStep };

// Generations are never reused, even across bindings.
unsigned long long NextGeneration() {
    // Incremented before it is returned, so the first number given out is 1 and the 0 a Layer is
    // built with matches none of them.
    static unsigned long long last = 0;
    return ++last;
}

// Both kinds keep their value in ParameterValue::b, which is what lets SetTrigger go through
// SetBool and lets If and IfNot conditions test either.
bool IsBoolLike(AnimatorControllerParameterType type) {
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

// The results are worded to complete the mismatch warning in Parameter, as in "is a float, not an
// int".
const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "a float";
        case AnimatorControllerParameterType::Int:
            return "an int";
        case AnimatorControllerParameterType::Bool:
            return "a bool";
        case AnimatorControllerParameterType::Trigger:
            return "a trigger";
    }
    return "of no known type";
}

// Whether a state's normalised time reached the exit time in a step from one time to another: a looping
// state meets an exit time below 1 once a pass, others meet theirs once.
bool ExitReached(double from, double to, double exitTime, bool loops) {
    if (!loops) {
        // Only the end of the step counts here, so the test goes on holding after the exit time is
        // passed. A transition whose conditions come true later can still be taken then.
        return to >= exitTime;
    }
    // Ordering the two times lets a state that plays backwards cross an exit time as well.
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    if (exitTime < 1) {
        // Counts how many passes have reached the exit time at each end of the step. With exit
        // time 0.75, a step from 1.7 to 1.8 compares floor(1.05) = 1 with floor(0.95) = 0 and is
        // reached, while 1.8 to 1.9 gives 1 and 1 and is not.
        return std::floor(high - exitTime) > std::floor(low - exitTime);
    }
    // An exit time of 1 or more names a point on the unwrapped time line, so it is crossed in one
    // particular pass: 2.5 is met half-way through the third. The low end is excluded and the high
    // end included, so two adjoining steps forwards do not both report it.
    return low < exitTime && high >= exitTime;
}

}  // namespace

// One slot per kind of value; type tells which slot counts. Bool and Trigger share b.
struct Animator::ParameterValue {
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float f = 0;
    int i = 0;
    bool b = false;
};

// A state playing on a layer: its clip time in seconds, which runs on without wrapping.
struct Animator::Playing {
    // Index into the layer's States(), or -1 for no state. Code that looks the state up has to
    // rule out -1 first.
    int state = -1;
    double time = 0;
    // Put there by Play: the next step shows it where it is, without advancing it.
    bool fresh = true;
};

struct Animator::Layer {
    Playing current;
    // Meaningful only while transition is set; otherwise it is an empty Playing.
    Playing next;
    // Points into the controller's own data, which the Runtime keeps alive through its shared
    // pointer. Null means that the layer is not fading.
    const AnimatorStateTransition* transition = nullptr;
    // How far the fade has got, in the same unit as the transition's Duration. It restarts at 0
    // with each fade.
    double elapsed = 0;
    float weight = 1;
    // The playing states have run their enter steps.
    bool entered = false;
    // Moves on with every Play and reset, so that a step overtaken by a callback stops.
    unsigned long long generation = 0;
    // Per state, this animator's copies of its behaviours.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
};

// The span a state covered in a step, for its events.
struct Animator::Pass {
    int layer = 0;
    int state = -1;
    // Clip times in seconds, unwrapped. They are equal when the state was shown without being
    // advanced, and from is the greater when it plays backwards.
    double from = 0;
    double to = 0;
    bool includeStart = false;
    // Entered by a transition in this step.
    bool entered = false;
};

// Made anew by each binding; a step or callback in progress holds the one it works on.
struct Animator::Runtime {
    std::shared_ptr<const AnimatorController> controller;
    // Runs parallel to the controller's Parameters(), as layers does to its Layers(): one index
    // serves both sides, so the order must not be changed on one side alone.
    std::vector<ParameterValue> parameters;
    std::vector<Layer> layers;
    AnimationPose pose;
    // What the last pose written was made of (see PoseKey).
    std::vector<double> posed;

    const AnimatorState& StateOf(std::size_t layer, const Playing& playing) const {
        return controller->Layers()[layer].States()[playing.state];
    }
    std::vector<double> PoseKey() const;
    void WritePose(SceneObject& root);
};

Animator::Animator() = default;

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {}

// Leaves the runtime out, so the copy does not take over parameter values, playing states or
// behaviour instances. It starts from the controller's defaults when it is first bound.
Animator::Animator(const Animator& other)
    : Component(other),
      controller_(other.controller_),
      speed_(other.speed_),
      keepStateOnDisable_(other.keepStateOnDisable_) {}

Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
    return Engine::StringToHash(name);
}

// Binding

Animator::Runtime* Animator::Bound() const {
    if (controller_ == nullptr) {
        return nullptr;
    }
    // Binding waits until something needs the runtime. Comparing controllers also catches a
    // runtime that was made for a different one.
    if (*runtime_ == nullptr || (*runtime_)->controller != controller_) {
        Bind();
    }
    return runtime_->get();
}

// Builds the new runtime completely before putting it in place, so an exception from copying a
// behaviour leaves the previous one as it was. Reset works through runtime_ and therefore has to
// come after the assignment.
void Animator::Bind() const {
    auto made = std::make_shared<Runtime>();
    Runtime& runtime = *made;
    runtime.controller = controller_;
    for (const AnimatorControllerLayer& layer : controller_->Layers()) {
        Layer& bound = runtime.layers.emplace_back();
        for (const AnimatorState& state : layer.States()) {
            auto& copies = bound.behaviours.emplace_back();
            for (const AnimatorState::Behaviour& behaviour : state.Behaviours()) {
                // Each animator gets its own instance from the prototype, so state kept in a
                // behaviour is not shared between animators that use the same controller.
                copies.push_back(behaviour.copy(*behaviour.prototype));
            }
        }
    }
    *runtime_ = std::move(made);
    Reset();
}

// Puts parameters and layers back to the controller's defaults but keeps the behaviour instances
// and the pose. It calls no behaviour itself: clearing entered leaves the enter callbacks to
// EnterStates, and the new generations stop steps and Play calls that were still working on the
// layers.
void Animator::Reset() const {
    Runtime& runtime = **runtime_;
    runtime.parameters.clear();
    for (const AnimatorControllerParameter& parameter : runtime.controller->Parameters()) {
        ParameterValue value;
        value.type = parameter.type;
        value.f = parameter.defaultFloat;
        value.i = parameter.defaultInt;
        value.b = parameter.defaultBool;
        runtime.parameters.push_back(value);
    }
    const auto& layers = runtime.controller->Layers();
    for (std::size_t i = 0; i < runtime.layers.size(); ++i) {
        Layer& layer = runtime.layers[i];
        // Marked fresh, so the first step shows the default state at time 0 instead of skipping
        // the first frame's worth of it.
        layer.current = Playing{layers[i].DefaultState(), 0, true};
        layer.next = Playing{};
        layer.transition = nullptr;
        layer.elapsed = 0;
        layer.weight = layers[i].DefaultWeight();
        layer.entered = false;
        layer.generation = NextGeneration();
    }
}

// Gives the current states the OnStateEnter they have not yet had. Layers already entered are
// passed over, so calling this again after a re-enable does not enter a kept state twice.
void Animator::EnterStates() {
    Runtime* runtime = Bound();
    if (runtime == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    for (std::size_t i = 0; i < runtime->layers.size(); ++i) {
        Layer& layer = runtime->layers[i];
        if (layer.entered || layer.current.state < 0) {
            continue;
        }
        // Set before the callback, so that a behaviour that leads back here does not enter the
        // same layer again.
        layer.entered = true;
        const Playing playing = layer.current;
        Behave(static_cast<int>(i), playing, enterStep);
        if (!IsActiveAndEnabled()) {
            return;
        }
    }
}

// Binds afresh even when handed the controller it already has, so parameters and states start
// over. Passing null stops the frame callback and drops the runtime.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    if (controller_ == nullptr) {
        frameStep_->Stop();
        runtime_->reset();
        return;
    }
    Bind();
    if (IsActiveAndEnabled()) {
        // An active animator may have had no controller when it was enabled, in which case
        // OnEnable returned early and no frame callback was started. An inactive one gets this
        // call when it is enabled.
        OnEnable();
    }
}

void Animator::Rebind() {
    Runtime* runtime = Bound();
    if (runtime == nullptr) {
        return;
    }
    // The pose goes first, then the states; the new generations from Reset also change the pose
    // key, so the next step writes the pose again. The states left behind get no OnStateExit.
    runtime->pose.Rebind();
    Reset();
    EnterStates();
}

void Animator::OnEnable() {
    Runtime* runtime = Bound();
    if (runtime == nullptr) {
        return;
    }
    // The frame loop's delta time is passed on unscaled; Update applies the animator's own speed.
    frameStep_->Start(*this, [this](Core::FrameLoop& loop) { Update(static_cast<float>(loop.DeltaTime())); });
    EnterStates();
}

void Animator::OnDisable() {
    frameStep_->Stop();
    // Looks at the runtime directly instead of through Bound, so that disabling an animator that
    // was never used does not bind it. With keepStateOnDisable_ the layers stay entered and carry
    // on where they were.
    if (*runtime_ != nullptr && !keepStateOnDisable_) {
        Reset();
    }
}

// Parameters

const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::vector<AnimatorControllerParameter> none;
    return controller_ != nullptr ? controller_->Parameters() : none;
}

bool Animator::HasParameter(int id) const {
    for (const AnimatorControllerParameter& parameter : Parameters()) {
        if (parameter.nameHash == id) {
            return true;
        }
    }
    return false;
}

// Finds the slot behind the typed getters and setters. It returns null, with a warning, when there
// is no controller, no parameter with this id, or one of another type; there is no conversion
// between int and float. The name serves only for the message.
Animator::ParameterValue* Animator::Parameter(int id, std::string_view name,
                                              AnimatorControllerParameterType type) const {
    const std::string shown = name.empty() ? std::to_string(id) : "\"" + std::string(name) + "\"";
    Runtime* runtime = Bound();
    if (runtime == nullptr) {
        Core::Console::Warning("The animator on \"" + Object().Path() + "\" has no controller (parameter " +
                               shown + ")");
        return nullptr;
    }
    const auto& parameters = runtime->controller->Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].nameHash != id) {
            continue;
        }
        ParameterValue& value = runtime->parameters[i];
        // Checks the type held in the runtime slot and accepts Bool and Trigger for each other,
        // which SetTrigger relies on because it asks for a Bool.
        if (value.type == type || (IsBoolLike(value.type) && IsBoolLike(type))) {
            return &value;
        }
        Core::Console::Warning("The animator parameter " + shown + " of \"" + Object().Path() + "\" is " +
                               TypeName(value.type) + ", not " + TypeName(type));
        return nullptr;
    }
    Core::Console::Warning("The animator parameter " + shown + " does not exist on \"" + Object().Path() +
                           "\"");
    return nullptr;
}

template <class V>
V Animator::Read(int id, std::string_view name, AnimatorControllerParameterType type,
                 V ParameterValue::*field) const {
    const ParameterValue* value = Parameter(id, name, type);
    // A failed lookup reads as 0, 0.0 or false, so a caller cannot tell it from a stored zero
    // except by the warning or by HasParameter.
    return value != nullptr ? value->*field : V{};
}

template <class V>
void Animator::Write(int id, std::string_view name, AnimatorControllerParameterType type,
                     V ParameterValue::*field, V value) {
    // A failed lookup drops the value; Parameter has already given the warning.
    if (ParameterValue* parameter = Parameter(id, name, type)) {
        parameter->*field = value;
    }
}

using Type = AnimatorControllerParameterType;

float Animator::GetFloat(std::string_view name) const {
    return Read(StringToHash(name), name, Type::Float, &ParameterValue::f);
}
float Animator::GetFloat(int id) const {
    return Read(id, {}, Type::Float, &ParameterValue::f);
}
void Animator::SetFloat(std::string_view name, float value) {
    Write(StringToHash(name), name, Type::Float, &ParameterValue::f, value);
}
void Animator::SetFloat(int id, float value) {
    Write(id, {}, Type::Float, &ParameterValue::f, value);
}
int Animator::GetInteger(std::string_view name) const {
    return Read(StringToHash(name), name, Type::Int, &ParameterValue::i);
}
int Animator::GetInteger(int id) const {
    return Read(id, {}, Type::Int, &ParameterValue::i);
}
void Animator::SetInteger(std::string_view name, int value) {
    Write(StringToHash(name), name, Type::Int, &ParameterValue::i, value);
}
void Animator::SetInteger(int id, int value) {
    Write(id, {}, Type::Int, &ParameterValue::i, value);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(StringToHash(name), name, Type::Bool, &ParameterValue::b);
}
bool Animator::GetBool(int id) const {
    return Read(id, {}, Type::Bool, &ParameterValue::b);
}
void Animator::SetBool(std::string_view name, bool value) {
    Write(StringToHash(name), name, Type::Bool, &ParameterValue::b, value);
}
void Animator::SetBool(int id, bool value) {
    Write(id, {}, Type::Bool, &ParameterValue::b, value);
}

// Stays set until a transition that has it as a condition is taken, or until ResetTrigger. A
// trigger set while its layer is fading thus waits for the fade to end.
void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void Animator::SetTrigger(int id) {
    SetBool(id, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

void Animator::ResetTrigger(int id) {
    SetBool(id, false);
}

// Layers and states

int Animator::LayerCount() const {
    // Asks the controller rather than the runtime, so counting or naming layers does not bind
    // anything.
    return controller_ != nullptr ? static_cast<int>(controller_->Layers().size()) : 0;
}

std::string Animator::GetLayerName(int layer) const {
    return layer >= 0 && layer < LayerCount() ? controller_->Layers()[layer].Name() : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (controller_->Layers()[i].Name() == name) {
            return i;
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    Runtime* runtime = Bound();
    return runtime != nullptr && layer >= 0 && layer < LayerCount() ? runtime->layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Runtime* runtime = Bound();
    if (runtime != nullptr && layer >= 0 && layer < LayerCount()) {
        // Stored as given, without clamping. WritePose does not use the weight of layer 0, which
        // is applied in full.
        runtime->layers[layer].weight = weight;
    }
}

const AnimatorState& Animator::StateOf(int layer, const Playing& playing) const {
    return controller_->Layers()[layer].States()[playing.state];
}

double Animator::Normalized(int layer, const Playing& playing) const {
    const double length = StateOf(layer, playing).ClipLength();
    // Unwrapped: 3 seconds into a 2 second clip gives 1.5. A state without length counts as
    // finished at 1.0, which also lets exit times up to 1 be reached at once when it does not
    // loop.
    return length > 0 ? playing.time / length : 1.0;
}

// Describes the given Playing rather than the layer's present one, so an exit callback can be told
// about a state that has already been replaced.
AnimatorStateInfo Animator::Info(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    if (playing.state < 0) {
        return info;
    }
    const AnimatorState& state = StateOf(layer, playing);
    info.fullPathHash = state.FullPathHash();
    info.shortNameHash = state.NameHash();
    info.tagHash = state.TagHash();
    info.normalizedTime = static_cast<float>(Normalized(layer, playing));
    info.speed = state.Speed();
    // The time one pass takes at the state's speed: a 2 second clip at speed -2 reports 1. Speed 0
    // would divide by zero and reports the plain clip length. The animator's own speed is left
    // out.
    info.length = state.Speed() != 0 ? state.ClipLength() / std::fabs(state.Speed()) : state.ClipLength();
    info.loop = state.Loops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    Runtime* runtime = Bound();
    if (runtime == nullptr || layer < 0 || layer >= LayerCount()) {
        Core::Console::Error("The animator on \"" + Object().Path() + "\" has no layer " +
                             std::to_string(layer));
        return {};
    }
    return Info(layer, runtime->layers[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    Runtime* runtime = Bound();
    if (runtime == nullptr || layer < 0 || layer >= LayerCount()) {
        Core::Console::Error("The animator on \"" + Object().Path() + "\" has no layer " +
                             std::to_string(layer));
        return {};
    }
    const Layer& bound = runtime->layers[layer];
    // Outside a transition there is no next state, and the default info is returned without an
    // error.
    return bound.transition != nullptr ? Info(layer, bound.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    Runtime* runtime = Bound();
    return runtime != nullptr && layer >= 0 && layer < LayerCount() &&
           runtime->layers[layer].transition != nullptr;
}

bool Animator::HasState(int layer, int stateId) const {
    return layer >= 0 && layer < LayerCount() && controller_->Layers()[layer].FindState(stateId) >= 0;
}

// The pointers are owned by the bound runtime, so they are not to be kept beyond SetController,
// which builds new instances. Rebind keeps the same ones.
std::vector<StateMachineBehaviour*> Animator::Behaviours() const {
    std::vector<StateMachineBehaviour*> all;
    if (Runtime* runtime = Bound()) {
        for (const Layer& layer : runtime->layers) {
            for (const auto& copies : layer.behaviours) {
                for (const auto& behaviour : copies) {
                    all.push_back(behaviour.get());
                }
            }
        }
    }
    return all;
}

void Animator::Behave(int layer, const Playing& playing, int step) {
    // Held, so that a behaviour that binds another controller leaves the copies being called alive.
    const std::shared_ptr<Runtime> runtime = *runtime_;
    // Info looks states up in controller_, so a runtime made for another controller must not go
    // further: its state index could mean a different state there.
    if (runtime == nullptr || runtime->controller != controller_ || playing.state < 0) {
        return;
    }
    // Taken once before the loop, so each behaviour of the state gets the same info even if an
    // earlier one calls Play.
    const AnimatorStateInfo info = Info(layer, playing);
    for (const auto& copy : runtime->layers[layer].behaviours[playing.state]) {
        StateMachineBehaviour* behaviour = copy.get();
        // Caught for each behaviour separately, so one that throws is logged and the rest still
        // run.
        try {
            switch (step) {
                case enterStep:
                    behaviour->OnStateEnter(*this, info, layer);
                    break;
                case updateStep:
                    behaviour->OnStateUpdate(*this, info, layer);
                    break;
                default:
                    behaviour->OnStateExit(*this, info, layer);
                    break;
            }
        } catch (...) {
            Core::Console::Exception(std::current_exception());
        }
    }
}

// Playing

int Animator::LayerWithState(int stateId, int layer) const {
    // Layer -1 means a search through the layers, where the lowest index that has the state wins.
    // A different layer is checked alone, and an index out of range gives -1.
    if (layer != -1) {
        return HasState(layer, stateId) ? layer : -1;
    }
    for (int i = 0; i < LayerCount(); ++i) {
        if (HasState(i, stateId)) {
            return i;
        }
    }
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int id = StringToHash(stateName);
    // Checked here as well as in the overload below so that the error can show the name, which a
    // hash cannot give back.
    if (Bound() == nullptr || LayerWithState(id, layer) < 0) {
        Core::Console::Error("The animator on \"" + Object().Path() + "\" has no state \"" +
                             std::string(stateName) + "\"" +
                             (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
        return;
    }
    Play(id, layer, normalizedTime);
}

void Animator::Play(int stateId, int layer, float normalizedTime) {
    // Called for its effect of binding. The shared pointer taken next keeps the layer reference
    // below valid if a callback binds another controller.
    Bound();
    const std::shared_ptr<Runtime> runtime = *runtime_;
    const int found = LayerWithState(stateId, layer);
    if (runtime == nullptr || found < 0) {
        Core::Console::Error("The animator on \"" + Object().Path() + "\" has no state " +
                             std::to_string(stateId) +
                             (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
        return;
    }
    Layer& bound = runtime->layers[found];
    const int state = controller_->Layers()[found].FindState(stateId);
    const double length = controller_->Layers()[found].States()[state].ClipLength();
    double time = 0;
    if (normalizedTime == keepTime) {
        // With keepTime, a state that already plays without a fade is left untouched: no new
        // generation and no callbacks. In the other cases keepTime starts the state at 0.
        if (state == bound.current.state && bound.transition == nullptr) {
            return;
        }
    } else {
        // From clip lengths to seconds: 0.5 in a 4 second clip starts at 2.
        time = static_cast<double>(normalizedTime) * length;
    }
    // Copied because the layer is overwritten before the exit callbacks run. A behaviour that
    // queries the animator while being left therefore already sees the new state.
    const Playing left = bound.current;
    const Playing fading = bound.next;
    const bool wasFading = bound.transition != nullptr;
    const bool wasEntered = bound.entered;
    bound.current = Playing{state, time, true};
    bound.next = Playing{};
    bound.transition = nullptr;
    bound.elapsed = 0;
    // Tells a step in progress, or an outer Play whose callback led here, that the layer is no
    // longer theirs.
    const unsigned long long generation = bound.generation = NextGeneration();
    // Exit callbacks go only to states that had their enter callbacks. A Play on a layer not yet
    // entered replaces its state silently.
    if (wasEntered) {
        Behave(found, left, exitStep);
        // The first exit callback may itself have called Play, and that newer call then owns the
        // layer.
        if (wasFading && StillPlaying(found, generation)) {
            Behave(found, fading, exitStep);
        }
    }
    if (!StillPlaying(found, generation)) {
        return;
    }
    // On an inactive animator the state is only put in place; entered stays false and EnterStates
    // makes up for the callback on enabling.
    bound.entered = IsActiveAndEnabled();
    if (bound.entered) {
        Behave(found, bound.current, enterStep);
    }
}

// Whether the layer is still in the hands of the caller that noted this generation. Transitions do
// not change the number, so a layer that moved on by itself still counts; Play, a reset or a new
// binding does not.
bool Animator::StillPlaying(int layer, unsigned long long generation) const {
    const Runtime* runtime = runtime_->get();
    return runtime != nullptr && runtime->controller == controller_ && layer >= 0 &&
           static_cast<std::size_t>(layer) < runtime->layers.size() &&
           runtime->layers[layer].generation == generation;
}

// The conditions are joined by "and", so a transition without conditions holds at once.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    const Runtime& runtime = **runtime_;
    const auto& parameters = runtime.controller->Parameters();
    for (const AnimatorCondition& condition : transition.Conditions()) {
        const ParameterValue* value = nullptr;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].nameHash == condition.parameterHash) {
                value = &runtime.parameters[i];
            }
        }
        // A condition on a parameter the controller does not have blocks its transition.
        if (value == nullptr) {
            return false;
        }
        const bool isInt = value->type == AnimatorControllerParameterType::Int;
        const bool isFloat = value->type == AnimatorControllerParameterType::Float;
        const double number = isInt ? value->i : value->f;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = IsBoolLike(value->type) && value->b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = IsBoolLike(value->type) && !value->b;
                break;
            case AnimatorConditionMode::Greater:
                holds = (isInt || isFloat) && number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = (isInt || isFloat) && number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // For ints alone, against the threshold rounded to the nearest whole number: 2.6
                // compares as 3. A float parameter fails both Equals and NotEqual.
                holds = isInt && value->i == std::lround(condition.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = isInt && value->i != std::lround(condition.threshold);
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// The first allowed transition wins: the layer's any-state transitions in their order, then the
// current state's own. The two times are the normalised ends of the current state's step.
const AnimatorStateTransition* Animator::FindTransition(int layer, double from, double to) const {
    const Layer& bound = (*runtime_)->layers[layer];
    const AnimatorControllerLayer& source = controller_->Layers()[layer];
    const AnimatorState& state = StateOf(layer, bound.current);
    auto allowed = [&](const AnimatorStateTransition& transition) {
        // The exit time is measured on the current state for any-state transitions too. It is
        // tested first, so the conditions are looked at only once it has been reached.
        return (!transition.HasExitTime() || ExitReached(from, to, transition.ExitTime(), state.Loops())) &&
               ConditionsHold(transition);
    };
    for (const AnimatorStateTransition& transition : source.AnyStateTransitions()) {
        // Without this an any-state transition whose conditions stay true would restart its own
        // destination again and again.
        if (!transition.CanTransitionToSelf() &&
            source.FindState(transition.DestinationHash()) == bound.current.state) {
            continue;
        }
        if (allowed(transition)) {
            return &transition;
        }
    }
    for (const AnimatorStateTransition& transition : state.Transitions()) {
        if (allowed(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

// Clears just the triggers named by the transition that is being taken. Bools keep their values,
// and triggers tested by transitions that were not chosen stay set.
void Animator::ConsumeTriggers(const AnimatorStateTransition& transition) {
    Runtime& runtime = **runtime_;
    const auto& parameters = runtime.controller->Parameters();
    for (const AnimatorCondition& condition : transition.Conditions()) {
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].nameHash == condition.parameterHash &&
                parameters[i].type == AnimatorControllerParameterType::Trigger) {
                runtime.parameters[i].b = false;
            }
        }
    }
}

void Animator::Update(float deltaTime) {
    if (!IsInitialized() || Bound() == nullptr) {
        return;
    }
    try {
        // A negative speed makes the delta negative and runs the states backwards. Exceptions end
        // the step and are logged instead of reaching the frame loop.
        Step(static_cast<double>(deltaTime) * speed_);
    } catch (...) {
        Core::Console::Exception(std::current_exception());
    }
}

// Moves one layer by delta and records what each state covered in passes, for the events sent
// later. A layer in a fade advances both states and looks for no further transition; otherwise it
// may start one, or cut straight to the new state.
void Animator::StepLayer(int layer, double delta, std::vector<Pass>& passes) {
    Layer* bound = &(*runtime_)->layers[layer];
    // Noted before a callback can run, for the check that precedes the enter callback at the end.
    const unsigned long long generation = bound->generation;
    if (bound->current.state < 0) {
        return;
    }
    auto advance = [&](Playing& playing) {
        Pass pass{layer, playing.state, playing.time, playing.time, playing.fresh};
        // A fresh state is shown where it was put, so its pass has no extent and is flagged to
        // include its start. From the next step on it moves: a delta of 0.02 at state speed 2 adds
        // 0.04 seconds.
        if (!playing.fresh) {
            playing.time += delta * StateOf(layer, playing).Speed();
        }
        playing.fresh = false;
        pass.to = playing.time;
        passes.push_back(pass);
        return pass;
    };
    const Pass current = advance(bound->current);
    if (bound->transition != nullptr) {
        advance(bound->next);
        // The absolute value lets a fade complete when the animator runs backwards.
        bound->elapsed += std::fabs(delta);
        // With a duration of 0.25 and steps of 0.1 the fade ends in the third step, at 0.3. The
        // incoming state keeps the time it reached while fading.
        if (bound->elapsed >= bound->transition->Duration()) {
            const Playing left = bound->current;
            bound->current = bound->next;
            bound->next = Playing{};
            bound->transition = nullptr;
            Behave(layer, left, exitStep);
        }
        return;
    }
    const AnimatorStateTransition* transition =
        FindTransition(layer, Normalized(layer, Playing{current.state, current.from}),
                       Normalized(layer, Playing{current.state, current.to}));
    if (transition == nullptr) {
        return;
    }
    ConsumeTriggers(*transition);
    const int destination = controller_->Layers()[layer].FindState(transition->DestinationHash());
    if (destination < 0) {
        Core::Console::Error("The animator on \"" + Object().Path() + "\" has no state \"" +
                             transition->Destination() + "\" to go to");
        return;
    }
    // The offset is in lengths of the destination clip: 0.5 into a 2 second clip starts at 1
    // second.
    const double start = static_cast<double>(transition->Offset()) *
                         controller_->Layers()[layer].States()[destination].ClipLength();
    // Not fresh, unlike a state put there by Play: it is shown at its start in this step and
    // advances in the next.
    const Playing entered{destination, start, false};
    // An empty span that includes its start, so an event lying right there can be found. The
    // entered flag keeps OnStateUpdate from following OnStateEnter in the same step.
    passes.push_back(Pass{layer, destination, start, start, true, true});
    // No fade is stored for a zero duration, which also keeps WritePose from dividing by it.
    if (transition->Duration() <= 0) {
        const Playing left = bound->current;
        bound->current = entered;
        Behave(layer, left, exitStep);
    } else {
        bound->next = entered;
        bound->transition = transition;
        bound->elapsed = 0;
    }
    // In a cut the exit callback has just run and may have played another state, which must not be
    // followed by an enter for this one.
    if (StillPlaying(layer, generation)) {
        Behave(layer, entered, enterStep);
    }
}

std::vector<double> Animator::Runtime::PoseKey() const {
    // Each layer's states, the clip times they show, the blend and weight, and the generation (a Play or
    // reset asks for the pose again); the world's structure, for objects the clips' paths may now reach.
    std::vector<double> key{static_cast<double>(Placement::Structure())};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        auto shown = [&](const Playing& playing) {
            const AnimatorState& state = StateOf(i, playing);
            key.push_back(playing.state);
            // A state without a clip adds a constant, since its running time changes nothing that
            // can be seen.
            key.push_back(state.Clip() == nullptr ? 0.0
                                                  : Detail::ClipTimeAt(playing.time, state.ClipLength(),
                                                                       state.Clip()->GetWrapMode()));
        };
        key.push_back(static_cast<double>(layer.generation));
        key.push_back(layer.weight);
        if (layer.current.state < 0) {
            continue;
        }
        shown(layer.current);
        if (layer.transition != nullptr) {
            shown(layer.next);
            // Grows as the fade advances, so the pose is written again even if both clips stand
            // still.
            key.push_back(layer.elapsed);
        }
    }
    return key;
}

// Gathers the weighted clips layer by layer, closes each layer with its weight, and applies the
// result once at the end. The notification follows Apply, so receivers find the finished pose.
void Animator::Runtime::WritePose(SceneObject& root) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        auto add = [&](const Playing& playing, float weight) {
            const AnimatorState& state = StateOf(i, playing);
            if (state.Clip() != nullptr) {
                pose.Add(root, state.Clip(),
                         Detail::ClipTimeAt(playing.time, state.ClipLength(), state.Clip()->GetWrapMode()),
                         weight);
            }
        };
        if (layer.current.state < 0) {
            continue;
        }
        if (layer.transition != nullptr) {
            const float blend =
                static_cast<float>(std::min(layer.elapsed / layer.transition->Duration(), 1.0));
            add(layer.current, 1 - blend);
            add(layer.next, blend);
        } else {
            add(layer.current, 1);
        }
        // Layer 0 is the base and goes in at full weight; the others use the weight set for them.
        pose.EndLayer(i == 0 ? 1.0f : layer.weight);
    }
    pose.Apply();
    Detail::SendAnimationApplied(root);
}

void Animator::Step(double delta) {
    // Keeps the runtime alive through callbacks that bind another. It also keeps its address from
    // being reused, so the pointer comparisons below can tell the old runtime from a new one.
    const std::shared_ptr<Runtime> held = *runtime_;
    Runtime* runtime = held.get();
    const std::size_t layerCount = runtime->layers.size();
    std::vector<unsigned long long> generations(layerCount);
    std::vector<Pass> passes;
    for (std::size_t i = 0; i < layerCount; ++i) {
        // Noted just before the layer moves, not for all layers up front. If a callback on layer 0
        // plays a state on layer 1, layer 1 then steps under its new generation and its events
        // still go out.
        generations[i] = runtime->layers[i].generation;
        StepLayer(static_cast<int>(i), delta, passes);
        // A callback that played a state or rebound took the layer over: what this step passed is no longer
        // sent, and the state played is shown from the next step on.
        if (!IsInitialized() || runtime_->get() != runtime || runtime->controller != controller_) {
            return;
        }
    }

    // The pose, written only when what it is made of changed: a state that has finished and holds its last
    // frame writes nothing and tells no receiver until its state, its layer's weight or the world changes.
    SceneObject& root = Object();
    // The key is taken after the layers have moved and stored before writing, so the next step
    // compares with what this one wrote.
    if (std::vector<double> key = runtime->PoseKey(); key != runtime->posed) {
        runtime->posed = std::move(key);
        runtime->WritePose(root);
    }

    // The events the states passed, while the animator still plays what it played.
    for (const Pass& pass : passes) {
        // Passes over the layer that was taken over and goes on with the others, whose generations
        // still match.
        if (!IsInitialized() || runtime_->get() != runtime ||
            !StillPlaying(pass.layer, generations[pass.layer])) {
            continue;
        }
        // Held by value, because the event pointers below belong to the clip and a receiver may
        // bind another controller.
        const std::shared_ptr<const AnimationClip> clip = StateOf(pass.layer, Playing{pass.state}).Clip();
        if (clip == nullptr) {
            continue;
        }
        // A clip that does not loop has its events looked up as a single pass, whatever its own
        // wrap mode says.
        const WrapMode wrap = clip->IsLooping() ? clip->GetWrapMode() : WrapMode::Once;
        for (const AnimationEvent* event :
             Detail::EventsPassed(*clip, wrap, pass.from, pass.to, pass.includeStart)) {
            // Checked again before each event: a receiver that plays another state, or rebinds,
            // cuts off the remaining events of this pass.
            if (!IsInitialized() || !StillPlaying(pass.layer, generations[pass.layer])) {
                break;
            }
            Detail::SendAnimationEvent(root, *clip, *event);
        }
    }

    // The behaviours of the states that went on playing.
    for (std::size_t i = 0; i < layerCount; ++i) {
        const int index = static_cast<int>(i);
        if (!IsInitialized() || runtime_->get() != runtime || !StillPlaying(index, generations[i])) {
            continue;
        }
        const Layer& layer = runtime->layers[i];
        // Copied with next and fading before the first callback, which may change the layer.
        const Playing current = layer.current;
        const Playing next = layer.next;
        const bool fading = layer.transition != nullptr;
        // True for a state that a transition brought in during this step, since it has just had
        // its enter callback. A state whose fade ended in this step was entered earlier and does
        // get its update.
        auto enteredNow = [&](const Playing& playing) {
            for (const Pass& pass : passes) {
                if (pass.layer == index && pass.state == playing.state && pass.entered) {
                    return true;
                }
            }
            return false;
        };
        if (!enteredNow(current)) {
            Behave(index, current, updateStep);
        }
        // The update of the current state may have called Play, so the layer is checked once more
        // before the incoming state gets its own.
        if (fading && !enteredNow(next) && StillPlaying(index, generations[i])) {
            Behave(index, next, updateStep);
        }
    }
}

}  // namespace Tovak::Engine
