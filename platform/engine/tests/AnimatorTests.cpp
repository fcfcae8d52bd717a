/*
 * Runs animators frame by frame in a small test scene and compares what they show and journal with
 * exact expectations. PopUpController and TwoStates build controllers in code; a test puts an
 * Animator with a controller on an object, sets parameters or calls Play, then moves time on
 * through the driver or Update. State behaviours, event receivers and the PopUp component append
 * lines to the scene's shared journal, so the order of calls is checked too, and Take empties it
 * for the next check. Frame counts rest on a driver frame of 1/60 s and on the step that enters a
 * state showing it at time 0, so six frames of playing 0.1 s need a seventh step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/StringToHash.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/AnimationTesting.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"

namespace Tovak::Engine {
namespace {

using Lines = std::vector<std::string>;
using Testing::EventJournal;
using Testing::Fixed;
using Testing::frame;
using Testing::Journal;
using Testing::SceneFixture;
using Testing::StateJournal;
using Testing::VectorClip;

// A pop-up's controller: hidden at scale 0, opening over 0.1 s on "state" 1, closing over 0.17 s on "state"
// 0, with an event at the end of the close. The open state may be adjusted.
std::shared_ptr<AnimatorController> PopUpController(
    const std::shared_ptr<Journal>& journal, const std::function<void(AnimatorState&)>& adjustOpen = {}) {
    // Constant takes start time, end time and value, so this clip has no length yet still writes
    // scale 0. Its normalised time reads 1 from the first frame.
    auto hidden = VectorClip("PopUpHidden", "localScale", AnimationCurve::Constant(0, 0, 0));
    // Linear takes two time and value pairs. With 0 to 1 over 0.1 s the scale equals the
    // normalised time, which later tests use to check the pose against the time.
    auto open = VectorClip("PopUpOpen", "localScale", AnimationCurve::Linear(0, 0, 0.1f, 1));
    auto close = VectorClip("PopUpClose", "localScale", AnimationCurve::Linear(0, 1, 0.17f, 0));
    // The event lies exactly on the clip's length, so it comes on the first step that reaches or
    // passes 0.17 s. At 1/60 s a frame that is the 11th after the start: 10 frames give 0.167 s,
    // 11 give 0.183 s.
    close->AddEvent(AnimationEvent{0.17f, "OnCloseAnimationEnd"});

    auto controller = std::make_shared<AnimatorController>("PopUp");
    controller->AddParameter("state", AnimatorControllerParameterType::Int);
    AnimatorControllerLayer& layer = controller->AddLayer("Base Layer");
    // The first state added is the one an animator starts in.
    AnimatorState& hiddenState = layer.AddState("Hidden", hidden);
    // The target is given by name, so it may be named before the state "Open" has been added to
    // the layer.
    hiddenState.AddTransition("Open").AddCondition(AnimatorConditionMode::Equals, 1, "state");
    hiddenState.AddStateMachineBehaviour<StateJournal>("Hidden", journal);
    AnimatorState& openState = layer.AddState("Open", open);
    openState.AddTransition("Close").AddCondition(AnimatorConditionMode::Equals, 0, "state");
    openState.AddStateMachineBehaviour<StateJournal>("Open", journal);
    // Runs after the "Open" journal is attached, so a behaviour added by the caller journals after
    // it in each enter and exit. An empty function would throw when called, hence the test.
    if (adjustOpen) {
        adjustOpen(openState);
    }
    AnimatorState& closeState = layer.AddState("Close", close);
    closeState.AddTransition("Open").AddCondition(AnimatorConditionMode::Equals, 1, "state");
    closeState.AddStateMachineBehaviour<StateJournal>("Close", journal);
    return controller;
}

// What a pop-up view asks of its controller: "state" 1 while open and 0 while closed, and the close animation
// taken as over 0.17 s and one frame after closing, when the pop-up goes. Opening and closing are asked for
// in the frame's update, as a button's click would be.
class PopUp : public Component {
public:
    explicit PopUp(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}

    // A single action for the next OnUpdate, empty when there is nothing to do. Setting it again
    // before that update replaces the waiting action.
    std::function<void(PopUp&)> inNextUpdate;

    void Open() {
        journal->Add("opened");
        // Sets the parameter and no more: the state changes when the animator next evaluates its
        // transitions. Called from OnUpdate, that is still the same frame, so "opened" is
        // journaled just before "exit Hidden".
        animator->SetInteger(stateHash, 1);
    }
    void Close() {
        journal->Add("closed");
        animator->SetInteger(stateHash, 0);
        // The routine runs alongside the animator and does not ask it whether the clip has ended,
        // so its 0.17 s must match the length of the close clip in PopUpController.
        StartRoutine([this]() -> Tasks::Task<> {
            co_await Tasks::Delay(Core::TimeSpan::FromSeconds(0.17));
            // The delay is over on the 11th frame after closing, the frame in which the clip's
            // event and its pose at scale 0 come. Waiting one more puts the end of the object on
            // the 12th, after both have been seen.
            co_await Tasks::NextFrame();
            journal->Add("close animation finished");
            Object().Destroy();
        });
    }

    std::shared_ptr<Journal> journal;
    // Not owned, and looked up once in OnCreate. The Animator has to be on the object before this
    // component is added, and Open and Close use the pointer without a null test.
    Animator* animator = nullptr;

protected:
    void OnCreate() override { animator = Object().GetComponent<Animator>(); }
    void OnUpdate() override {
        // Taking the action out before calling it makes it run once, and lets the action itself
        // set the next one without having it wiped afterwards.
        if (auto action = std::exchange(inNextUpdate, nullptr)) {
            action(*this);
        }
    }

private:
    // Hashed once for the class, so Open and Close pass the int and need no lookup by text.
    static inline const int stateHash = Animator::StringToHash("state");
};

// "Open 0.50 0.500": the state, its normalised time and the object's x scale, with "ended" once the state's
// clip has reached its end.
std::string Shown(const Animator& animator) {
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    // Stays "?" when the current state is none of the three, so an unexpected state shows up in
    // the compared lines.
    std::string state = "?";
    for (const char* name : {"Hidden", "Open", "Close"}) {
        // Asks by full path, which is the layer's name, a dot and the state's name. The short name
        // matches as well, as "Close" does in the first test.
        if (info.IsName(std::string("Base Layer.") + name)) {
            state = name;
        }
    }
    // The time is not clamped when a clip that does not loop runs past its end: one frame after
    // the end of Open the line reads "Open 1.17 1.000 ended", with the scale held at its last
    // value.
    return state + " " + Fixed(info.normalizedTime, 2) + " " +
           Fixed(animator.Object().Transform().LocalScale().x, 3) +
           (info.normalizedTime >= 1 ? " ended" : "");
}

TEST(AnimatorTests, APopUpBuiltInCodeScalesInAndOutOnItsStateParameter) {
    SceneFixture f;
    SceneObject& object = f.scene.CreateObject("PopUp");
    object.AddComponent<EventJournal>(f.journal);
    Animator& animator = object.AddComponent<Animator>(PopUpController(f.journal));
    // Added after the Animator, which its OnCreate looks up.
    PopUp& popUp = object.AddComponent<PopUp>(f.journal);
    // Converts to false once the object is gone, so it can be tested after the pop-up has
    // destroyed itself, when the plain reference may no longer be used.
    const Ref<SceneObject> gone(object);
    // Steps first and adds the shown state second, so whatever is journaled during a frame stands
    // above that frame's own line.
    auto frameShown = [&] {
        f.driver.Step();
        f.journal->Add(Shown(animator));
    };

    frameShown();
    // A pointer to a member function converts to the std::function and is called on the PopUp
    // passed to it.
    popUp.inNextUpdate = &PopUp::Open;
    // The first of the nine frames enters Open at time 0, and each later one adds (1/60) / 0.1 =
    // 0.167. The seventh reaches 1, and the last two show that the pose holds there.
    for (int i = 0; i < 9; ++i) {
        frameShown();
    }
    EXPECT_EQ(f.journal->Take(), (Lines{
                                     "enter Hidden",
                                     // A pose without length is at its end at once.
                                     "Hidden 1.00 0.000 ended",
                                     "opened",
                                     "exit Hidden",
                                     "enter Open",
                                     "Open 0.00 0.000",
                                     "Open 0.17 0.167",
                                     "Open 0.33 0.333",
                                     "Open 0.50 0.500",
                                     "Open 0.67 0.667",
                                     "Open 0.83 0.833",
                                     "Open 1.00 1.000 ended",
                                     "Open 1.17 1.000 ended",
                                     "Open 1.33 1.000 ended",
                                 }));
    EXPECT_EQ(animator.GetInteger("state"), 1);

    popUp.inNextUpdate = &PopUp::Close;
    // The transition has no duration, so Close is the current state in the very frame in which the
    // parameter changes, at time 0 and scale 1.
    frameShown();
    // What a wait for the animation reads a frame after the change: the close state and its length.
    const AnimatorStateInfo closing = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(closing.IsName("Close"));
    EXPECT_FLOAT_EQ(closing.length, 0.17f);
    // Each frame adds (1/60) / 0.17 = 0.098. The tenth stands at 0.98 with scale 0.020, and the
    // eleventh passes the end at 1.08, where the scale stays at 0.
    for (int i = 0; i < 11; ++i) {
        frameShown();
    }
    // A plain step, because the pop-up destroys its object during it and frameShown would then
    // read an animator that is gone.
    f.driver.Step();
    EXPECT_EQ(f.journal->Take(),
              (Lines{
                  "closed",
                  "exit Open",
                  "enter Close",
                  "Close 0.00 1.000",
                  "Close 0.10 0.902",
                  "Close 0.20 0.804",
                  "Close 0.29 0.706",
                  "Close 0.39 0.608",
                  "Close 0.49 0.510",
                  "Close 0.59 0.412",
                  "Close 0.69 0.314",
                  "Close 0.78 0.216",
                  "Close 0.88 0.118",
                  "Close 0.98 0.020",
                  // 11 frames after the change: the clip's end, its event, and 0.17 s gone.
                  "event OnCloseAnimationEnd",
                  "Close 1.08 0.000 ended",
                  "close animation finished",
              }));
    EXPECT_FALSE(gone);
}

TEST(AnimatorTests, ParametersAreSetAndReadBackByNameAndByHash) {
    // Compared with fixed numbers and not with a second call, so any change to the hash function
    // fails here. The result is a signed int and may be negative.
    EXPECT_EQ(StringToHash("state"), -1550593285);
    EXPECT_EQ(Animator::StringToHash("Base Layer.Open"), 759002824);

    SceneFixture f;
    auto controller = std::make_shared<AnimatorController>("Parameters");
    // The third argument is the default, which an animator reads back before anything has been
    // set.
    controller->AddParameter("state", AnimatorControllerParameterType::Int, 3);
    controller->AddParameter("speed", AnimatorControllerParameterType::Float, 0.5f);
    controller->AddParameter("progress", AnimatorControllerParameterType::Bool);
    controller->AddParameter("PlayAnim", AnimatorControllerParameterType::Trigger);
    controller->AddLayer("Base Layer").AddState("Idle");
    // A name is unique across types: a second "state" is refused even as a Bool. The count of four
    // parameters further down shows that the refused one was not added.
    EXPECT_THROW(controller->AddParameter("state", AnimatorControllerParameterType::Bool),
                 std::invalid_argument);
    Animator& animator = f.scene.CreateObject("Meter").AddComponent<Animator>(controller);

    EXPECT_EQ(animator.GetInteger("state"), 3);
    EXPECT_FLOAT_EQ(animator.GetFloat(StringToHash("speed")), 0.5f);
    // Writing by hash and reading by name, and the reverse, shows that both forms reach the same
    // value.
    animator.SetInteger(StringToHash("state"), 7);
    animator.SetFloat("speed", 2);
    animator.SetBool("progress", true);
    animator.SetTrigger(StringToHash("PlayAnim"));
    EXPECT_EQ(animator.GetInteger("state"), 7);
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2);
    EXPECT_TRUE(animator.GetBool(StringToHash("progress")));
    // A trigger that has been set reads as a true bool until it is reset or a transition uses it
    // up.
    EXPECT_TRUE(animator.GetBool("PlayAnim"));
    animator.ResetTrigger("PlayAnim");
    EXPECT_FALSE(animator.GetBool("PlayAnim"));

    // An ASSERT, since the next lines index the list and must not run on an empty one. Parameters
    // keep the order in which they were added.
    ASSERT_EQ(animator.Parameters().size(), 4u);
    EXPECT_EQ(animator.Parameters()[0].name, "state");
    EXPECT_EQ(animator.Parameters()[0].nameHash, StringToHash("state"));
    EXPECT_TRUE(animator.HasParameter("progress"));
    EXPECT_FALSE(animator.HasParameter(StringToHash("missing")));

    Core::ConsoleCapture console;
    // An unknown parameter does not throw: setting it logs a warning and getting it returns 0.
    animator.SetInteger("missing", 1);
    EXPECT_EQ(animator.GetInteger("missing"), 0);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "\"missing\" does not exist on \"Meter\""));
    // A setter of the wrong type changes nothing, so "state" still holds 7, and the warning names
    // both types.
    animator.SetFloat("state", 1);
    EXPECT_EQ(animator.GetInteger("state"), 7);
    EXPECT_TRUE(
        console.Contains(Core::ConsoleLevel::Warning, "\"state\" of \"Meter\" is an int, not a float"));

    // Without a controller an animator can be created and called, but setting a parameter just
    // logs a warning. The other animator counts as initialised although no frame has been stepped.
    Animator& bare = f.scene.CreateObject("Bare").AddComponent<Animator>();
    EXPECT_FALSE(bare.HasController());
    EXPECT_FALSE(bare.IsInitialized());
    EXPECT_TRUE(animator.IsInitialized());
    bare.SetInteger("state", 1);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "\"Bare\" has no controller"));
}

// Two states, "A" and "B", with clips that hold the x position at 0 and at 1.
struct TwoStates {
    // Members are initialised in the order they are declared: the layer lives in the controller
    // and the states in the layer, so this order must stay. A is added before B and is therefore
    // the starting state.
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("TwoStates");
    AnimatorControllerLayer& layer = controller->AddLayer("Base Layer");
    AnimatorState& a = layer.AddState("A", Clip("A", 0, 1));
    // The reference a is used by tests after this second AddState, so adding a state must leave
    // references to earlier ones valid.
    AnimatorState& b = layer.AddState("B", Clip("B", 1, 1));

    // Takes the value before the length, while Constant wants start, end and value. Clip("B", 1,
    // 1) holds x at 1 for one second, so the x position tells which state is shown.
    static std::shared_ptr<AnimationClip> Clip(std::string name, float x, float length) {
        auto clip = std::make_shared<AnimationClip>(std::move(name));
        clip->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, length, x));
        return clip;
    }
    // Looks at the current state of layer 0. During a cross-fade that is still the state being
    // left, so this turns true when the fade ends.
    bool InB(const Animator& animator) const { return animator.GetCurrentAnimatorStateInfo(0).IsName("B"); }
};

TEST(AnimatorTests, TransitionsAreTakenWhenTheirConditionsHold) {
    using Mode = AnimatorConditionMode;
    using Type = AnimatorControllerParameterType;
    struct Case {
        const char* name;
        Type type;
        // Given as a float for each type; for a Bool, 1 means true.
        float initial;
        Mode mode;
        float threshold;
        std::function<void(Animator&)> set;
        bool taken;
    };
    // Pairs of cases mark the edges: Greater 2 is met by 3 but not by 2 itself. Equals on a Float
    // is not taken even with the value and the threshold both 1.
    const std::vector<Case> cases = {
        {"int equals", Type::Int, 0, Mode::Equals, 1, [](Animator& a) { a.SetInteger("p", 1); }, true},
        {"int equals, another value", Type::Int, 0, Mode::Equals, 1,
         [](Animator& a) { a.SetInteger("p", 2); }, false},
        {"int differs", Type::Int, 0, Mode::NotEqual, 0, [](Animator& a) { a.SetInteger("p", 2); }, true},
        {"int greater", Type::Int, 0, Mode::Greater, 2, [](Animator& a) { a.SetInteger("p", 3); }, true},
        {"int not greater", Type::Int, 0, Mode::Greater, 2, [](Animator& a) { a.SetInteger("p", 2); }, false},
        {"float greater", Type::Float, 0, Mode::Greater, 0.5f, [](Animator& a) { a.SetFloat("p", 0.6f); },
         true},
        {"float less", Type::Float, 0, Mode::Less, 0, [](Animator& a) { a.SetFloat("p", -0.5f); }, true},
        {"float not less", Type::Float, 0, Mode::Less, 0, [](Animator& a) { a.SetFloat("p", 0.5f); }, false},
        {"bool set", Type::Bool, 0, Mode::If, 0, [](Animator& a) { a.SetBool("p", true); }, true},
        {"bool cleared", Type::Bool, 1, Mode::IfNot, 0, [](Animator& a) { a.SetBool("p", false); }, true},
        {"bool still set", Type::Bool, 1, Mode::IfNot, 0, [](Animator&) {}, false},
        {"trigger", Type::Trigger, 0, Mode::If, 0, [](Animator& a) { a.SetTrigger("p"); }, true},
        {"trigger not set", Type::Trigger, 0, Mode::If, 0, [](Animator&) {}, false},
        {"a float never equals", Type::Float, 0, Mode::Equals, 1, [](Animator& a) { a.SetFloat("p", 1); },
         false},
    };
    for (const Case& c : cases) {
        // A new scene, controller and animator for each case, so no parameter or state carries
        // over to the next.
        SceneFixture f;
        TwoStates states;
        states.controller->AddParameter("p", c.type, c.initial);
        states.a.AddTransition("B").AddCondition(c.mode, c.threshold, "p");
        Animator& animator = f.scene.CreateObject("Object").AddComponent<Animator>(states.controller);
        f.driver.Step();
        // Also proves that the initial value does not meet the condition, so a change to B in the
        // second step comes from what the case sets.
        ASSERT_FALSE(states.InB(animator)) << c.name;
        c.set(animator);
        f.driver.Step();
        EXPECT_EQ(states.InB(animator), c.taken) << c.name;
        // The pose follows within the same step: x is already B's 1 in the frame that takes the
        // transition.
        EXPECT_FLOAT_EQ(animator.Object().Transform().LocalPosition().x, c.taken ? 1.0f : 0.0f) << c.name;
        if (c.type == Type::Trigger) {
            EXPECT_FALSE(animator.GetBool("p")) << c.name << ": a trigger is used up by its transition";
        }
    }
}

TEST(AnimatorTests, ExitTimesWaitForTheStateToPlayThatFar) {
    struct Case {
        const char* name;
        bool loops;
        float exitTime;
        bool withCondition;
        // Frames that show A after its first one, which is the exit time times 0.1 s over 1/60 s:
        // 0.5 gives 0.05 s, or 3 frames.
        int framesInA;
    };
    // Clip A lasts 0.1 s: six frames of the driver.
    const std::vector<Case> cases = {
        {"at the end", false, 1, false, 6},
        {"half-way", false, 0.5f, false, 3},
        {"half-way through a looping state", true, 0.5f, false, 3},
        {"a condition that holds already waits for the exit time", false, 0.5f, true, 3},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        TwoStates states;
        auto clip = TwoStates::Clip("A", 0, 0.1f);
        if (c.loops) {
            clip->SetWrapMode(WrapMode::Loop);
        }
        // Replaces the one-second clip that TwoStates gives A, since exit times are measured in
        // lengths of the state's clip.
        states.a.SetClip(clip);
        // True from the start, so in the case with a condition the exit time alone holds the
        // transition back.
        states.controller->AddParameter("go", AnimatorControllerParameterType::Bool, 1);
        AnimatorStateTransition& transition = states.a.AddTransition("B").SetExitTime(c.exitTime);
        if (c.withCondition) {
            transition.AddCondition(AnimatorConditionMode::If, 0, "go");
        }
        Animator& animator = f.scene.CreateObject("Object").AddComponent<Animator>(states.controller);
        int frames = 0;
        // The limit of 20 ends the loop if B is not reached, and the count below then fails. The
        // frame in which the exit time is reached already shows B, so with 3 frames in A the loop
        // ends after 4 steps.
        while (!states.InB(animator) && frames < 20) {
            f.driver.Step();
            ++frames;
        }
        // The frame that shows A at its start, then one per frame until the exit time is reached.
        EXPECT_EQ(frames, c.framesInA + 1) << c.name;
    }
}

TEST(AnimatorTests, AnyStateTransitionsComeFirstAndMayBeKeptFromRestartingTheirState) {
    for (const bool toSelf : {true, false}) {
        SceneFixture f;
        TwoStates states;
        states.controller->AddParameter("hit", AnimatorControllerParameterType::Bool);
        // Competes with the transition from any state on the same condition. It was added first
        // and would keep the animator in A if a state's own transitions were looked at before
        // those from any state.
        states.a.AddTransition("A").AddCondition(AnimatorConditionMode::If, 0, "hit");
        states.layer.AddAnyStateTransition("B")
            .AddCondition(AnimatorConditionMode::If, 0, "hit")
            .SetCanTransitionToSelf(toSelf);
        states.b.AddStateMachineBehaviour<StateJournal>("B", f.journal);
        Animator& animator = f.scene.CreateObject("Object").AddComponent<Animator>(states.controller);
        // A Bool stays set after a transition, unlike a trigger, so the condition holds again in
        // each following frame. It is set before the first step, which therefore enters B already.
        animator.SetBool("hit", true);
        // With restarts allowed, the first step enters B and the other two leave and enter it
        // again, which gives five lines. With them barred, B is entered once.
        f.driver.StepFrames(3);
        EXPECT_TRUE(states.InB(animator)) << toSelf;
        // While "hit" holds, a transition that may go to itself restarts B in every frame.
        EXPECT_EQ(f.journal->Take(),
                  toSelf ? Lines({"enter B", "exit B", "enter B", "exit B", "enter B"}) : Lines({"enter B"}))
            << toSelf;
    }
}

TEST(AnimatorTests, ACrossFadeBlendsTheTwoStatesOverItsDuration) {
    SceneFixture f;
    TwoStates states;
    states.controller->AddParameter("go", AnimatorControllerParameterType::Trigger);
    // The duration is in seconds: 0.1 s is six frames, so B's weight grows by 1/6 a frame.
    states.a.AddTransition("B").AddCondition(AnimatorConditionMode::If, 0, "go").SetDuration(0.1f);
    states.a.AddStateMachineBehaviour<StateJournal>("A", f.journal);
    states.b.AddStateMachineBehaviour<StateJournal>("B", f.journal);
    Animator& animator = f.scene.CreateObject("Object").AddComponent<Animator>(states.controller);
    // Shows A once before the trigger is set, so that frame 0 of the loop below is the frame in
    // which the fade starts.
    f.driver.Step();
    animator.SetTrigger("go");

    std::vector<float> xs;
    std::vector<bool> fading;
    for (int i = 0; i < 8; ++i) {
        f.driver.Step();
        xs.push_back(animator.Object().Transform().LocalPosition().x);
        fading.push_back(animator.IsInTransition(0));
        if (i == 0) {
            // While fading, the state being left stays the current one and the target is the next
            // one.
            EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A"));
            EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("B"));
        }
    }
    // A holds x at 0 and B at 1, so x is B's weight itself: 0 in the frame that starts the fade,
    // 3/6 in the fourth, and 1 from the seventh on.
    const std::vector<double> expected = {0, 1 / 6.0, 2 / 6.0, 3 / 6.0, 4 / 6.0, 5 / 6.0, 1, 1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(xs[i], expected[i], 1e-4) << "frame " << i;
    }
    // The frame that reaches full weight no longer counts as fading, so six frames are true and
    // not seven.
    EXPECT_EQ(fading, (std::vector<bool>{true, true, true, true, true, true, false, false}));
    EXPECT_TRUE(states.InB(animator));
    // With no fade under way there is no next state, and its info reads as hash 0.
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).fullPathHash, 0);
    // B is entered as the fade starts and A left as it ends.
    EXPECT_EQ(f.journal->Take(), (Lines{"enter A", "enter B", "exit A"}));
}

TEST(AnimatorTests, PlayingAStateByNamePathOrHashShowsItAtTheNormalisedTime) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> play;
        float normalizedTime;
    };
    // The arguments are state, layer and normalised time. Layer -1 leaves the layer open, and a
    // state is found by short name or full path, as text or as hash.
    const std::vector<Case> cases = {
        {"by name", [](Animator& a) { a.Play("Open", 0, 0.5f); }, 0.5f},
        {"by full path on any layer", [](Animator& a) { a.Play("Base Layer.Open", -1, 0.25f); }, 0.25f},
        {"by hash", [](Animator& a) { a.Play(StringToHash("Open"), -1, 1); }, 1},
        {"by full path hash", [](Animator& a) { a.Play(StringToHash("Base Layer.Open"), 0, 0); }, 0},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        SceneObject& object = f.scene.CreateObject("PopUp");
        Animator& animator = object.AddComponent<Animator>(PopUpController(f.journal));
        // Keeps Open from leaving at once: its transition to Close is taken whenever "state"
        // equals 0, which is the default.
        animator.SetInteger("state", 1);
        // Drops the "enter Hidden" line, which is journaled as soon as the animator is added.
        f.journal->Take();
        c.play(animator);
        // Play changes the state during the call, so both lines are there before any step.
        EXPECT_EQ(f.journal->Take(), (Lines{"exit Hidden", "enter Open"})) << c.name;
        // Shown at the next step: Update(0) makes it now.
        animator.Update(0);
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Open")) << c.name;
        EXPECT_FLOAT_EQ(info.normalizedTime, c.normalizedTime) << c.name;
        EXPECT_FLOAT_EQ(object.Transform().LocalScale().y, c.normalizedTime) << c.name;
        // Update(0) has already shown the asked-for time, so this step moves on by a full frame:
        // 0.5 becomes 0.5 + 0.167.
        f.driver.Step();
        EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, c.normalizedTime + frame / 0.1,
                    1e-4)
            << c.name;
    }

    SceneFixture f;
    Animator& animator = f.scene.CreateObject("PopUp").AddComponent<Animator>(PopUpController(f.journal));
    Core::ConsoleCapture console;
    // An unknown state is logged as an error and leaves the animator where it was.
    animator.Play("Missing");
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "\"PopUp\" has no state \"Missing\""));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
}

TEST(AnimatorTests, SkippingTheCurrentClipToItsLastFrameShowsTheEnd) {
    SceneFixture f;
    SceneObject& object = f.scene.CreateObject("PopUp");
    Animator& animator = object.AddComponent<Animator>(PopUpController(f.journal));
    animator.SetInteger("state", 1);
    // The first step enters Open at scale 0 and the second brings it to 0.167, well short of the
    // end.
    f.driver.StepFrames(2);
    ASSERT_LT(object.Transform().LocalScale().x, 0.5f);

    animator.Update(0);
    const AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
    // Takes the hash from the state info, so the skip works without knowing which state is
    // playing. The next step shows exactly the time given here, 1, and does not add a frame to it
    // first.
    animator.Play(current.fullPathHash, 0, 1);
    f.driver.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_FLOAT_EQ(object.Transform().LocalScale().x, 1);
}

TEST(AnimatorTests, SpeedsScaleHowFastStatesPlay) {
    struct Case {
        const char* name;
        float animatorSpeed;
        float stateSpeed;
        float length;
        // Frames of play at the product of the two speeds: 0.1 s at 1 x 0.5 takes 0.2 s, or 12
        // frames.
        int framesToEnd;
    };
    // The open clip lasts 0.1 s: six frames at speed 1.
    const std::vector<Case> cases = {
        {"normal", 1, 1, 0.1f, 6},
        {"the animator twice as fast", 2, 1, 0.1f, 3},
        {"the state at half speed", 1, 0.5f, 0.2f, 12},
        {"both", 2, 0.5f, 0.2f, 6},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        // The lambda may hold c by reference because PopUpController calls it before it returns.
        auto controller =
            PopUpController(f.journal, [&c](AnimatorState& open) { open.SetSpeed(c.stateSpeed); });
        Animator& animator = f.scene.CreateObject("PopUp").AddComponent<Animator>(controller);
        animator.SetSpeed(c.animatorSpeed);
        // Without this the first step would leave Open for Close, as "state" defaults to 0.
        animator.SetInteger("state", 1);
        animator.Play("Open", 0, 0);
        int frames = 0;
        // The first step after Play shows time 0. Only steps that fall short of the end are
        // counted, so at normal speed the first six count and the seventh, at 1, ends the loop.
        // The limit of 50 stops a state that does not get there.
        do {
            f.driver.Step();
        } while (animator.GetCurrentAnimatorStateInfo(0).normalizedTime < 1 && ++frames < 50);
        EXPECT_EQ(frames, c.framesToEnd) << c.name;
        // The reported length follows the state's speed but not the animator's: 0.1 s at half
        // speed is 0.2 s even when the animator runs at 2.
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, c.length) << c.name;
    }
}

TEST(AnimatorTests, DisablingResetsTheAnimatorUnlessItKeepsItsState) {
    for (const bool keep : {false, true}) {
        SceneFixture f;
        SceneObject& object = f.scene.CreateObject("PopUp");
        Animator& animator = object.AddComponent<Animator>(PopUpController(f.journal));
        animator.SetKeepAnimatorStateOnDisable(keep);
        animator.SetInteger("state", 1);
        // Enters Open and plays two frames of it, to a normalised time of 0.333.
        f.driver.StepFrames(3);
        object.SetActive(false);
        // Time does not run for an inactive object: with the state kept, the animator is still two
        // frames into Open afterwards.
        f.driver.Step();
        object.SetActive(true);
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
        if (keep) {
            EXPECT_TRUE(info.IsName("Open"));
            EXPECT_NEAR(info.normalizedTime, 2 * frame / 0.1, 1e-4);
            EXPECT_EQ(animator.GetInteger("state"), 1);
            EXPECT_EQ(f.journal->Take(), (Lines{"enter Hidden", "exit Hidden", "enter Open"}));
        } else {
            EXPECT_TRUE(info.IsName("Hidden"));
            EXPECT_FLOAT_EQ(info.normalizedTime, 1);
            EXPECT_EQ(animator.GetInteger("state"), 0);
            // The reset enters Hidden afresh and does not exit Open, so a behaviour cannot count
            // on an exit for each enter.
            EXPECT_EQ(f.journal->Take(),
                      (Lines{"enter Hidden", "exit Hidden", "enter Open", "enter Hidden"}));
            // A parameter set while it is disabled is kept.
            object.SetActive(false);
            // The value survives the return to active, so enabling does not put parameters back to
            // their defaults. The next step then opens the pop-up.
            animator.SetInteger("state", 1);
            object.SetActive(true);
            f.driver.Step();
            EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
        }
    }

    SceneFixture f;
    Animator& animator = f.scene.CreateObject("PopUp").AddComponent<Animator>(PopUpController(f.journal));
    animator.SetKeepAnimatorStateOnDisable(true);
    animator.SetInteger("state", 1);
    f.driver.StepFrames(3);
    f.journal->Take();
    // Rebind resets state and parameters even when the animator keeps its state on disable. Here
    // too Hidden is entered without an exit from Open.
    animator.Rebind();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_EQ(animator.GetInteger("state"), 0);
    EXPECT_EQ(f.journal->Take(), (Lines{"enter Hidden"}));
}

TEST(AnimatorTests, BehavioursSeeEnterUpdatesAndExitAndEachAnimatorHasItsOwn) {
    SceneFixture f;
    auto controller = PopUpController(f.journal, [&f](AnimatorState& open) {
        // A second behaviour on the same state, with updates journaled as well. The flag is set on
        // the controller before any animator exists, so the animators' own behaviours start with
        // it.
        open.AddStateMachineBehaviour<StateJournal>("Open again", f.journal).withUpdates = true;
    });
    Animator& first = f.scene.CreateObject("First").AddComponent<Animator>(controller);
    Animator& second = f.scene.CreateObject("Second").AddComponent<Animator>(controller);
    // Clears the "enter Hidden" lines of both animators.
    f.journal->Take();

    first.SetInteger("state", 1);
    // The first step enters Open without an update and the next two give one each. The step that
    // then leaves for Close gives no update to the state it leaves. The second animator stays
    // silent because parameters belong to each animator, though the controller is shared.
    f.driver.StepFrames(3);
    first.SetInteger("state", 0);
    f.driver.Step();
    EXPECT_EQ(f.journal->Take(), (Lines{"exit Hidden", "enter Open", "enter Open again", "update Open again",
                                        "update Open again", "exit Open", "exit Open again", "enter Close"}));

    std::vector<StateJournal*> mine = first.GetBehaviours<StateJournal>();
    // Hidden, Open, "Open again" and Close: behaviours of all states are returned, not just those
    // of the current one, with Hidden's first.
    ASSERT_EQ(mine.size(), 4u);
    EXPECT_NE(first.GetBehaviour<StateJournal>(), second.GetBehaviour<StateJournal>());
    // Renaming one animator's behaviour must not reach the other's, which a behaviour shared
    // through the controller would do.
    mine[0]->name = "renamed";
    EXPECT_EQ(second.GetBehaviour<StateJournal>()->name, "Hidden");
}

// Disables the animator on its object at the event "Stop", and destroys the object at "Destroy".
class AnimatorStopper : public Component, public IAnimationEventReceiver {
public:
    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName == "Stop") {
            Object().GetComponent<Animator>()->SetEnabled(false);
        }
        if (event.functionName == "Destroy") {
            // This component goes with its object, so the code after this call must not touch a
            // member; the return reads the event alone.
            Object().DestroyImmediate();
        }
        // The result says whether the event was taken. "Later" would be taken too, so its absence
        // from the journal means that it was not delivered.
        return event.functionName != "Unknown";
    }
};

TEST(AnimatorTests, EventsComeOncePerPassAlsoWhenAStepSkipsOverThem) {
    auto clip = VectorClip("Pulse", "localScale", AnimationCurve::Linear(0, 0, 0.1f, 1));
    clip->SetWrapMode(WrapMode::Loop);
    clip->AddEvent(AnimationEvent{0.05f, "Half"});
    // Added after "Half" though it comes earlier: events are raised in order of time, not of
    // adding.
    clip->AddEvent(AnimationEvent{0, "Start"});
    auto controller = std::make_shared<AnimatorController>("Pulse");
    controller->AddLayer("Base Layer").AddState("Pulse", clip);

    struct Case {
        const char* name;
        std::function<void(SceneFixture&, Animator&)> run;
    };
    const std::vector<Case> cases = {
        {"frame by frame", [](SceneFixture& f, Animator&) { f.driver.StepFrames(15); }},
        {"in one long frame after the first",
         [](SceneFixture& f, Animator&) {
             // The first step shows time 0 and raises "Start". The long one then runs 14 frames,
             // 0.233 s, across two loop ends and must raise what it passes in order: 0.05, 0.1,
             // 0.15 and 0.2 s.
             f.driver.Step();
             f.driver.Step(Core::TimeSpan::FromSeconds(14 * frame));
         }},
        {"by hand", [](SceneFixture&, Animator& a) {
             // Even with no time passing, the first Update raises the event at 0, just as the
             // driver's first step does.
             a.Update(0);
             a.Update(static_cast<float>(14 * frame));
         }}};
    for (const Case& c : cases) {
        SceneFixture f;
        SceneObject& object = f.scene.CreateObject("Pulse");
        object.AddComponent<EventJournal>(f.journal);
        Animator& animator = object.AddComponent<Animator>(controller);
        c.run(f, animator);
        // 0.233 s: three starts and two halves.
        EXPECT_EQ(f.journal->Take(),
                  (Lines{"event Start", "event Half", "event Start", "event Half", "event Start"}))
            << c.name;
    }

    // An event nobody takes is reported; one that stops the animator ends the step's events.
    auto loud = std::make_shared<AnimationClip>("Loud");
    // Three events at the same time are raised in the order they were added, so "Unknown" is
    // reported before "Stop" ends the rest.
    loud->AddEvent(AnimationEvent{0, "Unknown"});
    loud->AddEvent(AnimationEvent{0, "Stop"});
    loud->AddEvent(AnimationEvent{0, "Later"});
    auto stopping = std::make_shared<AnimatorController>("Loud");
    stopping->AddLayer("Base Layer").AddState("Loud", loud);
    SceneFixture f;
    SceneObject& object = f.scene.CreateObject("Loud");
    // Added before the stopper, so it journals "Stop" before the animator is disabled.
    object.AddComponent<EventJournal>(f.journal);
    Animator& animator = object.AddComponent<Animator>(stopping);
    object.AddComponent<AnimatorStopper>();
    Core::ConsoleCapture console;
    f.driver.Step();
    EXPECT_TRUE(
        console.Contains(Core::ConsoleLevel::Error,
                         "The animation event \"Unknown\" of the clip \"Loud\" has no receiver on \"Loud\""));
    EXPECT_EQ(f.journal->Take(), (Lines{"event Stop"}));
    EXPECT_FALSE(animator.IsActiveAndEnabled());

    auto fatal = std::make_shared<AnimationClip>("Fatal");
    fatal->AddEvent(AnimationEvent(0, "Destroy"));
    fatal->AddEvent(AnimationEvent(0, "Later"));
    auto destroying = std::make_shared<AnimatorController>("Fatal");
    // With updates journaled, a second step on a living animator would add a line. The single
    // "enter Fatal" shows that nothing plays on after the object is destroyed.
    destroying->AddLayer("Base Layer")
        .AddState("Fatal", fatal)
        .AddStateMachineBehaviour<StateJournal>("Fatal", f.journal)
        .withUpdates = true;
    SceneObject& doomed = f.scene.CreateObject("Doomed");
    // Here the stopper stands before the journal, so the object is gone before "event Destroy" can
    // be journaled.
    doomed.AddComponent<AnimatorStopper>();
    doomed.AddComponent<EventJournal>(f.journal);
    doomed.AddComponent<Animator>(destroying);
    const Ref<SceneObject> gone(doomed);
    f.driver.StepFrames(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(f.journal->Take(), (Lines{"enter Fatal"}));
}

TEST(AnimatorTests, ACopyOfATemplatePlaysTheSameControllerWithItsOwnBehaviours) {
    SceneFixture f;
    auto controller = PopUpController(f.journal);
    auto prefab = SceneTemplate::Build("PopUp", [&controller](SceneObject& root) {
        Animator& animator = root.AddComponent<Animator>(controller);
        animator.SetSpeed(2);
        animator.SetKeepAnimatorStateOnDisable(true);
    });
    SceneObject& first = Instantiate(prefab->Root(), f.scene);
    SceneObject& second = Instantiate(prefab->Root(), f.scene);
    Animator& animator = *first.GetComponent<Animator>();
    // Copies share one controller by pointer, while speed and the keep setting are copied to each
    // animator and behaviours are made anew for it.
    EXPECT_EQ(animator.Controller(), controller);
    EXPECT_FLOAT_EQ(animator.Speed(), 2);
    EXPECT_TRUE(animator.KeepAnimatorStateOnDisable());
    EXPECT_NE(animator.GetBehaviour<StateJournal>(),
              second.GetComponent<Animator>()->GetBehaviour<StateJournal>());
    animator.SetInteger("state", 1);
    // The first step enters Open at 0 and the other three run at speed 2: 3 x 2 x 0.167 = 1, the
    // full scale. The second copy has its own parameters and stays hidden at 0.
    f.driver.StepFrames(4);
    EXPECT_FLOAT_EQ(first.Transform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(second.Transform().LocalScale().x, 0);
}

TEST(AnimatorTests, ALaterLayerLiesOverTheFirstByItsWeight) {
    SceneFixture f;
    auto controller = std::make_shared<AnimatorController>("Layers");
    controller->AddLayer("Base Layer").AddState("Low", TwoStates::Clip("Low", 2, 1));
    AnimatorControllerLayer& top = controller->AddLayer("Top");
    // The weight an animator starts with for this layer. At 0.5 the result is halfway between the
    // layers: 2 x 0.5 + 4 x 0.5 = 3.
    top.SetDefaultWeight(0.5f);
    top.AddState("High", TwoStates::Clip("High", 4, 1));
    Animator& animator = f.scene.CreateObject("Object").AddComponent<Animator>(controller);
    f.driver.Step();
    EXPECT_FLOAT_EQ(animator.Object().Transform().LocalPosition().x, 3);
    // Changes the weight on this animator while it runs. At 1 the upper layer covers the base
    // fully, so x is 4.
    animator.SetLayerWeight(animator.GetLayerIndex("Top"), 1);
    f.driver.Step();
    EXPECT_FLOAT_EQ(animator.Object().Transform().LocalPosition().x, 4);
    EXPECT_EQ(animator.LayerCount(), 2);
    EXPECT_EQ(animator.GetLayerName(1), "Top");
    // A full path begins with the name of the state's own layer, so here it is "Top" and not "Base
    // Layer".
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("Top.High"));
}

}  // namespace
}  // namespace Tovak::Engine
