#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/animation/AnimatorStateInfo.h"
#include "platform/engine/animation/IAnimationEventReceiver.h"
#include "platform/engine/animation/StateMachineBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Engine::Testing {

// One frame of the test driver, in seconds.
inline constexpr double frame = 166'667 / 1e7;

// Writes "enter X", "update X" and "exit X" for the state it sits on.
class StateJournal : public StateMachineBehaviour {
public:
    StateJournal(std::string name, std::shared_ptr<Journal> journal)
        : name(std::move(name)), journal(std::move(journal)) {}

    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { journal->Add("enter " + name); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
        if (withUpdates) {
            journal->Add("update " + name);
        }
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { journal->Add("exit " + name); }

    std::string name;
    std::shared_ptr<Journal> journal;
    bool withUpdates = false;
};

// Writes "event Name" (with the int parameter when it is not 0) for the events it takes: all but those named
// "Unknown".
class EventJournal : public Component, public IAnimationEventReceiver {
public:
    explicit EventJournal(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}

    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName == "Unknown") {
            return false;
        }
        journal->Add("event " + event.functionName +
                     (event.intParameter != 0 ? " " + std::to_string(event.intParameter) : std::string()));
        return true;
    }

    std::shared_ptr<Journal> journal;
};

// A component with a float and a colour that clips can move once registered ("level", "tint").
class Gauge : public Component {
public:
    float level = 0;
    Color tint = Color::White();
    int tintWrites = 0;
};

// Shows the clip at the time on the object of the animation component, and leaves it still there.
void Pose(Animation& animation, const std::shared_ptr<AnimationClip>& clip, float time);

// The value with the decimals: "0.500".
std::string Fixed(double value, int decimals);

// A clip that moves the three axes of a property of the object at the path along the same curve.
std::shared_ptr<AnimationClip> VectorClip(std::string name, const std::string& property,
                                          const AnimationCurve& curve, const std::string& path = "");

}  // namespace Tovak::Engine::Testing
