#pragma once

#include <string>
#include <vector>

namespace Tovak::Engine {

// How a condition tests its parameter.
enum class AnimatorConditionMode {
    If = 1,        // a bool or trigger is set
    IfNot = 2,     // a bool is not set
    Greater = 3,   // an int or float is above the threshold
    Less = 4,      // an int or float is below the threshold
    Equals = 6,    // an int equals the threshold
    NotEqual = 7,  // an int differs from the threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    std::string parameter;
    int parameterHash = 0;
};

// A way from one state to another, taken when all its conditions hold and, with an exit time, once the state
// has played that far. Without a duration the change is instant; with one, the two states cross-fade over
// that many seconds. The defaults: no exit time, no duration, the next state starting at its beginning.
class AnimatorStateTransition {
public:
    explicit AnimatorStateTransition(std::string destination);

    // The state it leads to, by name in the same layer.
    const std::string& Destination() const { return destination_; }
    int DestinationHash() const { return destinationHash_; }

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter);
    const std::vector<AnimatorCondition>& Conditions() const { return conditions_; }

    // Taken only once the state's normalised time reaches exitTime (for a looping state below 1: at that
    // point of each pass).
    AnimatorStateTransition& SetExitTime(float normalizedTime);
    bool HasExitTime() const { return hasExitTime_; }
    float ExitTime() const { return exitTime_; }

    AnimatorStateTransition& SetDuration(float seconds);
    float Duration() const { return duration_; }

    // Where the next state starts, in normalised time.
    AnimatorStateTransition& SetOffset(float normalizedTime);
    float Offset() const { return offset_; }

    // For a transition from any state: whether it may restart the state it leads to (true by default).
    AnimatorStateTransition& SetCanTransitionToSelf(bool can);
    bool CanTransitionToSelf() const { return canTransitionToSelf_; }

private:
    std::string destination_;
    int destinationHash_ = 0;
    std::vector<AnimatorCondition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 1;
    float duration_ = 0;
    float offset_ = 0;
    bool canTransitionToSelf_ = true;
};

}  // namespace Tovak::Engine
