#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/IAnimationAppliedReceiver.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/testing/AnimationTesting.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Engine {
namespace {

using Lines = std::vector<std::string>;
using Testing::Fixed;
using Testing::Journal;
using Testing::SceneFixture;

// Re-reads the sprite renderer's red once the animation has written it, as a selectable re-reads its colour.
class ColourReader : public Component, public IAnimationAppliedReceiver {
public:
    ColourReader(std::string name, std::shared_ptr<Journal> journal)
        : name(std::move(name)), journal(std::move(journal)) {}

    void OnAnimationApplied() override {
        journal->Add(name + " " + Fixed(Object().GetComponent<SpriteRenderer>()->Color().r, 2));
        if (throws) {
            throw std::runtime_error("reader failed");
        }
    }

    std::string name;
    std::shared_ptr<Journal> journal;
    bool throws = false;
};

// Red from 0 to 1 over a second, held at the end.
std::shared_ptr<AnimationClip> RedRamp() {
    auto clip = std::make_shared<AnimationClip>("RedRamp");
    clip->SetCurve("", "color.r", AnimationCurve::Linear(0, 0, 1, 1));
    return clip;
}

TEST(AnimationAppliedTests, ReceiversReadTheColourAnAnimatorHasJustWritten) {
    SceneFixture f;
    auto controller = std::make_shared<AnimatorController>("Ramp");
    controller->AddLayer("Base Layer").AddState("Ramp", RedRamp());
    SceneObject& button = f.scene.CreateObject("Button");
    auto& sprite = button.AddComponent<SpriteRenderer>();
    sprite.SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    auto& reader = button.AddComponent<ColourReader>("reader", f.journal);
    auto& idle = button.AddComponent<ColourReader>("idle", f.journal);
    idle.SetEnabled(false);
    Animator& animator = button.AddComponent<Animator>(controller);

    // The first update shows the state's start.
    animator.Update(0.25f);
    animator.Update(0.25f);
    EXPECT_EQ(f.journal->Take(), (Lines{"reader 0.00", "reader 0.25"}));

    // A receiver that throws is reported and the next is still told; one on another object never is.
    Core::ConsoleCapture console;
    reader.throws = true;
    idle.SetEnabled(true);
    f.scene.CreateObject("Other").AddComponent<ColourReader>("other", f.journal);
    animator.Update(0.25f);
    EXPECT_EQ(f.journal->Take(), (Lines{"reader 0.50", "idle 0.50"}));
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Exception, "reader failed"));
}

TEST(AnimationAppliedTests, TheAnimationComponentTellsReceiversInItsFrameStepAndWhenSampled) {
    SceneFixture f;
    SceneObject& object = f.scene.CreateObject("Ball");
    object.AddComponent<SpriteRenderer>();
    object.AddComponent<ColourReader>("reader", f.journal);
    Animation& animation = object.AddComponent<Animation>();
    animation.AddClip(RedRamp());
    ASSERT_TRUE(animation.Play("RedRamp"));
    f.driver.StepFrames(2, Core::TimeSpan::FromSeconds(0.5));
    // The first frame shows the clip's start, the second half a second on.
    EXPECT_EQ(f.journal->Take(), (Lines{"reader 0.00", "reader 0.50"}));

    Testing::Pose(animation, RedRamp(), 0.8f);
    EXPECT_EQ(f.journal->Take(), (Lines{"reader 0.80"}));
}

TEST(AnimationAppliedTests, AFinishedStateHoldsItsPoseWithoutWritingItAgainUntilItsStateChanges) {
    SceneFixture f;
    auto controller = std::make_shared<AnimatorController>("Ramp");
    controller->AddParameter("again", AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Ramp", RedRamp())
        .AddTransition("Rest")
        .AddCondition(AnimatorConditionMode::If, 0, "again");
    layer.AddState("Rest", RedRamp())
        .AddTransition("Ramp")
        .AddCondition(AnimatorConditionMode::If, 0, "again");
    SceneObject& button = f.scene.CreateObject("Button");
    auto& sprite = button.AddComponent<SpriteRenderer>();
    button.AddComponent<ColourReader>("reader", f.journal);
    Animator& animator = button.AddComponent<Animator>(controller);

    animator.Update(0);
    animator.Update(1.5f);
    EXPECT_EQ(f.journal->Take(), (Lines{"reader 0.00", "reader 1.00"}));
    // Held at its end: nothing written (a colour set since stays) and no receiver told.
    sprite.SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    for (int i = 0; i < 3; ++i) {
        animator.Update(0.25f);
    }
    EXPECT_TRUE(f.journal->Take().empty());
    EXPECT_FLOAT_EQ(sprite.Color().r, 0.5f);

    // A parameter that takes it to another state, and a Play, write the pose again.
    animator.SetTrigger("again");
    animator.Update(0.25f);
    animator.Update(0.25f);
    EXPECT_EQ(f.journal->Take(), (Lines{"reader 0.00", "reader 0.25"}));
    animator.Update(2);
    animator.Update(0.25f);
    animator.Play("Rest", 0, 1);
    animator.Update(0.25f);
    EXPECT_EQ(f.journal->Take(), (Lines{"reader 1.00", "reader 1.00"}));
}

}  // namespace
}  // namespace Tovak::Engine
