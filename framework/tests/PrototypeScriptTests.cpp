/*
 * Runs two prototype scripts against a small animator that has only trigger parameters and checks
 * which triggers they set. Fired reads the triggers and resets them, so each call reports what was
 * set since the one before; a skipped call would let triggers run into the next result. One script
 * is stepped by direct calls, the other by running the fixture's clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/prototype/GameBingoBall.h"
#include "framework/prototype/TechArt_BingosLeftUpdater.h"
#include "framework/prototype/TechArt_NextRoundUpdater.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Framework {
namespace {

using ::testing::ElementsAre;

// This order is also the order of names in Fired's result, hence "state_red+disappear" whichever
// was set first.
const std::vector<std::string> Triggers{"appear", "update", "state_yellow", "state_red", "disappear"};

// An animator that only holds the prototype's triggers.
Engine::Animator& TriggerAnimator(Engine::SceneObject& object) {
    auto controller = std::make_shared<Engine::AnimatorController>("Prototype");
    for (const std::string& trigger : Triggers) {
        controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    }
    // No transition is added, so none can use up a trigger before Fired reads it.
    controller->AddLayer("Base Layer").AddState("Idle");
    return object.AddComponent<Engine::Animator>(controller);
}

// The triggers set since the last call, reset.
std::string Fired(Engine::Animator& animator) {
    std::string fired;
    for (const std::string& trigger : Triggers) {
        if (animator.GetBool(trigger)) {
            fired += (fired.empty() ? "" : "+") + trigger;
            animator.ResetTrigger(trigger);
        }
    }
    return fired;
}

TEST(PrototypeScriptTests, BingosLeftCountsDownThroughTheColours) {
    Engine::Testing::SceneFixture fixture;
    Engine::SceneObject& object = fixture.scene.CreateObject("BingosLeft");
    auto& updater = object.AddComponent<TechArt_BingosLeftUpdater>();
    updater._animator = &TriggerAnimator(object);
    updater._bingosLeft = 5;
    std::vector<std::string> fired;
    for (int i = 0; i < 5; ++i) {
        updater.DecreaseBingos();
        fired.push_back(Fired(*updater._animator));
    }
    // From 5, the first call only updates, the second turns yellow and the third red; the fifth
    // uses up the last bingo and fires disappear as well.
    EXPECT_THAT(fired,
                ElementsAre("update", "state_yellow", "state_red", "state_red", "state_red+disappear"));

    updater.Show();
    // Show picks a new count, so only its range can be checked.
    EXPECT_GE(updater._bingosLeft, 7);
    EXPECT_LE(updater._bingosLeft, 12);
    EXPECT_EQ(Fired(*updater._animator), "appear");
}

TEST(PrototypeScriptTests, NextRoundCountsDownEverySecondAndLeaves) {
    Engine::Testing::SceneFixture fixture;
    Engine::SceneObject& object = fixture.scene.CreateObject("NextRound");
    auto& updater = object.AddComponent<TechArt_NextRoundUpdater>();
    updater._animator = &TriggerAnimator(object);
    updater._arrow = &object.CreateChild("Arrow").Transform();
    updater.Show();
    const int start = updater._seconds;
    EXPECT_GE(start, 10);
    EXPECT_LE(start, 22);
    EXPECT_EQ(Fired(*updater._animator), "appear");
    // Runs just past the first second, so exactly one count is due.
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(1.01), 100);
    EXPECT_EQ(updater._seconds, start - 1);
    EXPECT_EQ(Fired(*updater._animator), "update");
    // 340 degrees is the same angle as -20.
    EXPECT_NEAR(updater._arrow->LocalEulerAngles().z, 340, 1e-3);
    // With a start of 15 this runs 14 more seconds, 15.01 in all, which brings the count to 0.
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(start - 1), 20);
    EXPECT_EQ(updater._seconds, 0);
    // The result is dropped on purpose: the call clears the triggers of the countdown so that the
    // next checks see only what follows zero.
    Fired(*updater._animator);
    // Disappear comes late: not yet about 0.7 seconds after zero, but by about 0.9.
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(0.7), 20);
    EXPECT_EQ(Fired(*updater._animator), "");
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(0.2), 20);
    EXPECT_EQ(Fired(*updater._animator), "disappear");
}

}  // namespace
}  // namespace Tovak::Framework
