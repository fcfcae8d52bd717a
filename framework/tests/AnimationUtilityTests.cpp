/*
 * Checks the animation helpers against a scripted scene: nothing moves until a test steps the
 * fixture's driver, so each wait is bracketed by one run that ends just before the expected moment
 * and one that passes it. Streams are observed through a recorder, coroutine tasks through a small
 * shared result filled in by a wrapper. Movement is judged by the object's transform, so the tests
 * check what was really applied as well as what was reported. The cases go from legacy clips to
 * animator controllers, then to tweens and the colour tween runner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/animation/AnimationExtensions.h"
#include "framework/animation/AnimatorExtensions.h"
#include "framework/animation/AnimatorStateChanger.h"
#include "framework/animation/ColorTween.h"
#include "framework/animation/TweenExtensions.h"
#include "framework/animation/TweenRunner.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/AnimationTesting.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/widgets/AnimationTriggers.h"
#include "platform/rx/testing/Recorder.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tween/TransformTweens.h"

namespace Tovak::Framework {
namespace {

using Core::TimeSpan;
using Engine::Testing::SceneFixture;

// A task run to its end, or to its failure, by hand.
struct Awaited {
    // Both flags stay false while the task is pending, so a test can tell "not yet" from either
    // ending.
    bool done = false;
    bool cancelled = false;
};

// Both parameters are taken by value so that they live in the coroutine itself and outlast the
// call. The test keeps its own share of the result and reads it between frames without awaiting
// the returned task. Only a cancellation is turned into a flag; another exception leaves done and
// cancelled both false.
Tasks::Task<> Watch(Tasks::Task<> task, std::shared_ptr<Awaited> result) {
    try {
        co_await std::move(task);
        result->done = true;
    } catch (const Tasks::OperationCanceledException&) {
        result->cancelled = true;
    }
}

class AnimationUtilityTest : public ::testing::Test {
protected:
    // An object whose legacy animation moves it along x from 0 to 10 in 1 s.
    Engine::Animation& Slide(Engine::WrapMode mode = Engine::WrapMode::Once) {
        auto clip = std::make_shared<Engine::AnimationClip>("Slide");
        // The curve is linear, so x is ten times the clip time: 0.5 s puts the object at 5. The
        // tests below read time off the position this way.
        clip->SetCurve("", "localPosition.x", Engine::AnimationCurve::Linear(0, 0, 1, 10));
        clip->SetWrapMode(mode);
        auto& animation = object.AddComponent<Engine::Animation>();
        // Without this the clip could start on its own, and the tests need to choose the moment at
        // which it starts.
        animation.SetPlayAutomatically(false);
        animation.AddClip(clip);
        return animation;
    }
    float X() const { return object.Transform().LocalPosition().x; }

    SceneFixture fixture;
    // Initialised from the fixture's scene, so it has to stay declared after the fixture: members
    // are built in the order of their declaration.
    Engine::SceneObject& object = fixture.scene.CreateObject("Icon");
};

TEST_F(AnimationUtilityTest, PlayStateEmitsAfterAFrameAndTheClip) {
    Engine::Animation& animation = Slide();
    Rx::Testing::Recorder<Rx::Unit> played;
    Rx::Disposable watch = played.Watch(AnimationExtensions::PlayState(&animation, "Slide", false, false));
    fixture.driver.RunFor(TimeSpan::FromSeconds(1), 60);
    // The clip lasts exactly 1 s, but the stream also spends a frame on top of it, so a full
    // second is still too early. The next 0.05 s covers that frame.
    EXPECT_TRUE(played.values.empty());
    fixture.driver.RunFor(TimeSpan::FromSeconds(0.05), 60);
    EXPECT_EQ(played.values.size(), 1u);
    EXPECT_EQ(played.completions, 1);
    EXPECT_FALSE(animation.State("Slide")->Enabled());
}

// Disposing the subscription half-way must not leave the object in between: it goes to the frame
// the play was heading for, x = 10 forward and x = 0 in reverse.
TEST_F(AnimationUtilityTest, PlayStateCancelledJumpsToTheEndFrame) {
    struct Case {
        bool reverse;
        float shown;
    };
    Engine::Animation& animation = Slide();
    for (const Case& c : {Case{false, 10}, Case{true, 0}}) {
        SCOPED_TRACE(c.reverse);
        Rx::Disposable play =
            AnimationExtensions::PlayState(&animation, "Slide", c.reverse, false).Subscribe();
        fixture.driver.RunFor(TimeSpan::FromSeconds(0.5), 60);
        // Half-way is 5 in both directions, so one check serves both rows. The tolerance of 0.3
        // stands for 0.03 s of movement.
        EXPECT_NEAR(X(), 5, 0.3);
        play.Dispose();
        // Read with no frame run since the disposal, so the end pose has to be applied inside
        // Dispose itself.
        EXPECT_FLOAT_EQ(X(), c.shown);
        EXPECT_FALSE(animation.State("Slide")->Enabled());
    }
}

// A missing state or a null animation counts as already finished: the stream gives its one value
// and completes, so a caller chaining on it is not left waiting.
TEST_F(AnimationUtilityTest, MissingStatesEndAtOnce) {
    Engine::Animation& animation = Slide();
    for (auto stream : {AnimationExtensions::PlayState(&animation, "Missing", false, false),
                        AnimationExtensions::PlayState(nullptr, "Slide", false, false),
                        AnimationExtensions::StopState(&animation, "Missing")}) {
        Rx::Testing::Recorder<Rx::Unit> recorder;
        Rx::Disposable watch = recorder.Watch(stream);
        // The driver is not run in this test, so the value must arrive during the subscription.
        EXPECT_EQ(recorder.values.size(), 1u);
        EXPECT_EQ(recorder.completions, 1);
    }
}

TEST_F(AnimationUtilityTest, StopStateFinishesTheLoop) {
    Engine::Animation& animation = Slide(Engine::WrapMode::Loop);
    ASSERT_TRUE(animation.Play("Slide"));
    // 1.3 s into a looping 1 s clip is 0.3 s into its second round, which leaves 0.7 s to the next
    // end.
    fixture.driver.RunFor(TimeSpan::FromSeconds(1.3), 100);
    Rx::Testing::Recorder<Rx::Unit> stopped;
    Rx::Disposable watch = stopped.Watch(AnimationExtensions::StopState(&animation, "Slide"));
    // 1.3 + 0.65 = 1.95 s, just short of the end of the second round at 2 s, so the state must
    // still be playing. The further 0.1 s reaches 2.05 s and crosses it.
    fixture.driver.RunFor(TimeSpan::FromSeconds(0.65), 100);
    EXPECT_TRUE(stopped.values.empty());
    EXPECT_TRUE(animation.State("Slide")->Enabled());
    fixture.driver.RunFor(TimeSpan::FromSeconds(0.1), 100);
    EXPECT_EQ(stopped.values.size(), 1u);
    EXPECT_FALSE(animation.State("Slide")->Enabled());
}

TEST_F(AnimationUtilityTest, ForceForwardStateShowsAnEndAtOnce) {
    Engine::Animation& animation = Slide();
    // No Play call and no frame comes before the check: the helper has to apply the pose by itself
    // and then leave the state disabled, so that later frames do not move the object.
    AnimationExtensions::ForceForwardState(animation, "Slide", false);
    EXPECT_FLOAT_EQ(X(), 10);
    AnimationExtensions::ForceForwardState(animation, "Slide", true);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(animation.State("Slide")->Enabled());
}

// A controller with "Idle" and a 0.5 s "Pulse" played on the trigger "Go" (or "step" equal to 1),
// whose entry sets "stage" to 7.
std::shared_ptr<Engine::AnimatorController> PulseController() {
    auto pulse = std::make_shared<Engine::AnimationClip>("Pulse");
    // The scale is 1 + 2t, so a finished pulse is recognised by a scale of exactly 2.
    pulse->SetCurve("", "localScale.x", Engine::AnimationCurve::Linear(0, 1, 0.5f, 2));
    auto controller = std::make_shared<Engine::AnimatorController>("Pulse");
    // Only "Go" drives a transition. The other five are the button state names, declared so that
    // they can be set and reset; with no transition using them they stay set until something
    // clears them.
    for (const char* trigger : {"Go", "Normal", "Highlighted", "Pressed", "Selected", "Disabled"}) {
        controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    }
    controller->AddParameter("step", Engine::AnimatorControllerParameterType::Int);
    controller->AddParameter("stage", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    auto& idle = layer.AddState("Idle");
    idle.AddTransition("Pulse").AddCondition(Engine::AnimatorConditionMode::If, 0, "Go");
    idle.AddTransition("Pulse").AddCondition(Engine::AnimatorConditionMode::Equals, 1, "step");
    // Writing 7 on entry gives the tests proof that the state was entered, apart from its
    // progress. "Pulse" has no transition out, so going back to "Idle" takes an explicit Play.
    layer.AddState("Pulse", pulse).AddStateMachineBehaviour<AnimatorStateChanger>("stage", 7);
    return controller;
}

TEST_F(AnimationUtilityTest, WaitForAnimationWaitsAFrameAndTheStateEntered) {
    auto& animator = object.AddComponent<Engine::Animator>(PulseController());
    fixture.driver.Step();
    auto result = std::make_shared<Awaited>();
    Tasks::Task<> wait =
        Watch(AnimatorExtensions::WaitForAnimation(animator, std::string_view("Go")), result);
    // 0.45 s is less than the 0.5 s pulse, so the wait must still be open although the state has
    // been entered. At 0.55 s the clip and the extra frame are both over.
    fixture.driver.RunFor(TimeSpan::FromSeconds(0.45), 100);
    EXPECT_FALSE(result->done);
    EXPECT_EQ(animator.GetInteger("stage"), 7);
    fixture.driver.RunFor(TimeSpan::FromSeconds(0.1), 100);
    EXPECT_TRUE(result->done);

    // The integer form, cancelled half-way.
    animator.Play("Idle", 0, 0);
    Tasks::CancellationTokenSource source;
    auto cancelled = std::make_shared<Awaited>();
    Tasks::Task<> second =
        Watch(AnimatorExtensions::WaitForAnimation(animator, "step", 1, source.Token()), cancelled);
    fixture.driver.RunFor(TimeSpan::FromSeconds(0.2), 100);
    source.Cancel();
    // No frame runs between Cancel and this check, so the cancellation has to reach the awaiting
    // code at once.
    EXPECT_TRUE(cancelled->cancelled);
}

TEST_F(AnimationUtilityTest, TriggerAnimationResetsTheTransitionTriggers) {
    auto& animator = object.AddComponent<Engine::Animator>(PulseController());
    fixture.driver.Step();
    const Engine::AnimationTriggers triggers;
    // Three triggers are left pending, as quick changes of a button's state could leave them. They
    // have to be cleared before a new one is set, or an old one could still fire a transition.
    for (const std::string& name :
         {triggers.normalTrigger, triggers.pressedTrigger, triggers.disabledTrigger}) {
        animator.SetTrigger(name);
    }
    // An empty name clears the transition triggers and sets none, which is why "Go" is expected to
    // be false as well.
    AnimatorExtensions::TriggerAnimation(&animator, triggers, "");
    for (const char* name : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled", "Go"}) {
        EXPECT_FALSE(animator.GetBool(name)) << name;
    }
    AnimatorExtensions::TriggerAnimation(&animator, triggers, "Go");
    // Checked before another frame runs, since the "Idle" to "Pulse" transition would use the
    // trigger up.
    EXPECT_TRUE(animator.GetBool("Go"));

    // Nothing on an animator that is off.
    animator.SetEnabled(false);
    AnimatorExtensions::TriggerAnimation(&animator, triggers, "Pressed");
    AnimatorExtensions::TriggerAnimation(nullptr, triggers, "Pressed");
    EXPECT_FALSE(animator.GetBool("Pressed"));
}

TEST_F(AnimationUtilityTest, SkipCurrentClipToLastFrame) {
    auto& animator = object.AddComponent<Engine::Animator>(PulseController());
    fixture.driver.Step();
    animator.Play("Pulse", 0, 0);
    AnimatorExtensions::SkipCurrentClipToLastFrame(animator, 0);
    fixture.driver.Step();
    // Normalised time counts clip lengths, so 1.0 is the end of the 0.5 s pulse. The comparison is
    // not exact because the frame after the skip may carry it past the end.
    EXPECT_GE(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_FLOAT_EQ(object.Transform().LocalScale().x, 2);
}

// Waiting takes over the tween's completion callback: one set earlier is replaced and does not
// run. Code that needs its own callback has to do that work after the await instead.
TEST_F(AnimationUtilityTest, TweenWaitCompletesAndReplacesTheCallback) {
    bool earlier = false;
    auto result = std::make_shared<Awaited>();
    Tween::Tweener move =
        Tween::DOMove(object.Transform(), {5, 0, 0}, 0.5f).OnComplete([&] { earlier = true; });
    Tasks::Task<> wait = Watch(TweenExtensions::WaitForAnimation(move), result);
    fixture.driver.RunFor(TimeSpan::FromSeconds(0.6), 60);
    EXPECT_TRUE(result->done);
    EXPECT_FALSE(earlier);

    auto killed = std::make_shared<Awaited>();
    Tween::Tweener back = Tween::DOMove(object.Transform(), {0, 0, 0}, 0.5f);
    Tasks::Task<> second = Watch(TweenExtensions::WaitForAnimation(back), killed);
    fixture.driver.Step();
    // Killing a tween counts as a cancellation and not as a completion, so the awaiting code gets
    // the exception. The test allows one more frame for it to arrive.
    back.Kill();
    fixture.driver.Step();
    EXPECT_TRUE(killed->cancelled);
}

class Container : public Engine::Component {};

TEST_F(AnimationUtilityTest, TweenRunnerRunsOneColourTweenOnItsContainer) {
    std::vector<Engine::Color> shown;
    // Each tween starts from black and records the colours it applies. Towards red the blue part
    // stays 0, while towards white it rises, so the blue value shows which tween wrote a colour.
    auto tween = [&](Engine::Color to, float duration) {
        return ColorTween(Engine::Color::Black(), to, duration, true,
                          [&](Engine::Color color) { shown.push_back(color); });
    };
    TweenRunner<ColorTween> runner;
    {
        Framework::LogCapture console;
        // With no container set yet, the start must be ignored and no colour applied.
        runner.StartTween(tween(Engine::Color::White(), 1));
        EXPECT_TRUE(shown.empty());
    }

    auto& container = object.AddComponent<Container>();
    runner.Init(container);
    runner.StartTween(tween(Engine::Color::White(), 1));
    runner.StartTween(tween(Engine::Color::Red(), 0.5f));  // the first stops
    // 0.6 s outlasts the 0.5 s red tween but not the 1 s white one. A white tween still running
    // would therefore show up in the recorded colours.
    fixture.driver.RunFor(TimeSpan::FromSeconds(0.6), 10);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), Engine::Color::Red());
    for (const Engine::Color& color : shown) {
        EXPECT_EQ(color.b, 0.0f);  // no step of the white tween
    }
    EXPECT_FALSE(runner.IsRunning());

    // An inactive container applies the end at once.
    shown.clear();
    object.SetActive(false);
    runner.StartTween(tween(Engine::Color::Green(), 1));
    // No frame runs after the start, so the single entry is the end colour itself, with no steps
    // from black.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Engine::Color::Green());
}

}  // namespace
}  // namespace Tovak::Framework
