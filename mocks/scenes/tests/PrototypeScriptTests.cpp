/*
 * Tests the prototype's scripts one at a time, on objects built by hand in place of the loaded
 * scene. The fields that a scene would fill, such as animators, slots, start points and cells, are
 * set by the tests before the scripts are used. Animators here hold parameters but no transitions,
 * so a trigger stays set until it is read, and Fired turns the set ones into a string. Countdowns
 * and flights advance only when the fixture's driver runs, which lets a test stop just before or
 * just after an event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mocks/scenes/prototype/GameBingoBall.h"
#include "mocks/scenes/prototype/GameBingoBallHistory_Generator.h"
#include "mocks/scenes/prototype/TechArt_BingosLeftUpdater.h"
#include "mocks/scenes/prototype/TechArt_BoosterTween.h"
#include "mocks/scenes/prototype/TechArt_BoosterTweenMove.h"
#include "mocks/scenes/prototype/TechArt_BoostersController.h"
#include "mocks/scenes/prototype/TechArt_NextRoundUpdater.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Mock {

namespace {

using ::testing::ElementsAre;

// The order here is the order in which Fired joins the names, so changing it changes expected
// strings such as "state_red+disappear".
const std::vector<std::string> Triggers{"appear", "update", "state_yellow", "state_red", "disappear"};

// An animator that only holds the prototype's triggers.
Engine::Animator& TriggerAnimator(Engine::SceneObject& object) {
    auto controller = std::make_shared<Engine::AnimatorController>("Prototype");
    for (const std::string& trigger : Triggers) {
        controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    }
    // The single state has no way out, so nothing consumes a trigger before the test reads it.
    controller->AddLayer("Base Layer").AddState("Idle");
    return object.AddComponent<Engine::Animator>(controller);
}

// The triggers set since the last call, reset.
std::string Fired(Engine::Animator& animator) {
    std::string fired;
    for (const std::string& trigger : Triggers) {
        if (animator.GetBool(trigger)) {
            // The plus sign goes only between names: one trigger gives "update", two give
            // "state_red+disappear", none gives an empty string.
            fired += (fired.empty() ? "" : "+") + trigger;
            // Resetting after the read makes the next call report only what was set since, which
            // is what lets the tests check one step at a time.
            animator.ResetTrigger(trigger);
        }
    }
    return fired;
}

TEST(PrototypeScriptTests, BingosLeftCountsDownThroughTheColours) {
    Engine::Testing::SceneFixture fixture;
    Engine::SceneObject& object = fixture.scene.CreateObject("BingosLeft");
    auto& updater = object.AddComponent<TechArt_BingosLeftUpdater>();
    // The script gets its animator by hand, and on the same object, since no scene has wired it.
    updater._animator = &TriggerAnimator(object);
    updater._bingosLeft = 5;
    std::vector<std::string> fired;
    for (int i = 0; i < 5; ++i) {
        updater.DecreaseBingos();
        // Read after each step, so each entry belongs to one decrease. From 5 the count goes 4, 3,
        // 2, 1, 0: 4 only updates, 3 turns yellow, 2 and 1 are red, and 0 is red and also leaves.
        fired.push_back(Fired(*updater._animator));
    }
    EXPECT_THAT(fired,
                ElementsAre("update", "state_yellow", "state_red", "state_red", "state_red+disappear"));

    updater.Show();
    // Showing draws a new count, so the zero left by the countdown does not carry over.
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
    // The start is random, so the later checks are written relative to it.
    const int start = updater._seconds;
    EXPECT_GE(start, 10);
    EXPECT_LE(start, 22);
    // This also clears the trigger, so the check after the first second sees "update" alone.
    EXPECT_EQ(Fired(*updater._animator), "appear");
    // Slightly more than a second, so that exactly one tick has passed and rounding of frame times
    // cannot hide it.
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(1.01), 100);
    EXPECT_EQ(updater._seconds, start - 1);
    EXPECT_EQ(Fired(*updater._animator), "update");
    // A turn of 20 degrees backwards from zero reads as 340, since the angle is given within a
    // full circle.
    EXPECT_NEAR(updater._arrow->LocalEulerAngles().z, 340, 1e-3);
    // Runs out the rest of the count: a start of 10 has 9 left after the first tick, so 9 more
    // seconds bring it to 0.
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(start - 1), 20);
    EXPECT_EQ(updater._seconds, 0);
    // Throws away the triggers gathered during the countdown, so the next reads show only what
    // comes after zero.
    Fired(*updater._animator);
    // The leaving is delayed: nothing has fired about 0.7 seconds after zero, and "disappear" has
    // by about 0.9. The two runs enclose the delay without fixing its exact length.
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(0.7), 20);
    EXPECT_EQ(Fired(*updater._animator), "");
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(0.2), 20);
    EXPECT_EQ(Fired(*updater._animator), "disappear");
}

TEST(PrototypeScriptTests, BallHistoryPushesBallsAlongItsSlots) {
    Engine::Testing::SceneFixture fixture;
    Engine::SceneObject& strip = fixture.scene.CreateObject("History");
    auto& history = strip.AddComponent<GameBingoBallHistory_Generator>();
    for (int i = 0; i < GameBingoBallHistory_Generator::_maxBallCount + 2; ++i) {
        history._ballsPosition.push_back(&strip.CreateChild("Slot" + std::to_string(i)).Transform());
    }
    Engine::SceneObject& ball = strip.CreateChild("BallTemplate");
    // The template stays inactive, yet ball 7 is expected to be active below, so the generator
    // must switch its copies on itself.
    ball.SetActive(false);
    history._ballTemplate = &ball;
    for (int i = 0; i < 10; ++i) {
        history.AddNewBall();
    }
    // The ten balls are more than the strip shows, which brings in the hiding as well as the
    // placing.
    EXPECT_EQ(history._curBall, 10);
    ASSERT_EQ(history._balls.size(), 10u);
    EXPECT_EQ(history._balls[0]->Parent(), &history._ballsPosition[0]->Object());
    EXPECT_EQ(history._balls[3]->Parent(), &history._ballsPosition[3]->Object());
    // A ball that has moved along the strip is drawn at the history's scale; the fourth stands for
    // these.
    EXPECT_EQ(history._balls[3]->Transform().LocalScale().x, GameBingoBallHistory_Generator::HistoryScale);
    EXPECT_TRUE(history._balls[7]->ActiveSelf());
    // A ball past the end is switched off but kept in the list, so the size still counts it.
    EXPECT_FALSE(history._balls[9]->ActiveSelf());  // hidden past the strip
    // Removing the last ball shortens the list by one, from 10 to 9.
    history.DestroyLastBall();
    EXPECT_EQ(history._balls.size(), 9u);
}

TEST(PrototypeScriptTests, BoosterFlyersReachTheCellAndReturn) {
    // The arc's middle point: half-way, pushed the range along (target - start) x forward.
    EXPECT_EQ(TechArt_BoosterTween::OffsetPoint({0, 0, 2}, {4, 0, 0}, 1), Engine::Vector3(2, -1, 2));

    Engine::Testing::SceneFixture fixture;
    Engine::SceneObject& start = fixture.scene.CreateObject("Start");
    Engine::SceneObject& cell = fixture.scene.CreateObject("Cell");
    // The cell lies away from the origin in both x and y, while the start point keeps its default
    // place at the origin. Arrival and return therefore differ in two coordinates.
    cell.Transform().SetPosition({3, 4, 0});
    Engine::SceneObject& arc = fixture.scene.CreateObject("Flyer");
    auto& flyer = arc.AddComponent<TechArt_BoosterTween>();
    flyer._startPoint = &start.Transform();
    // Each flyer has a target object of its own, separate from the cell it is later sent to.
    flyer._targetPoint = &fixture.scene.CreateObject("Target").Transform();
    Engine::SceneObject& straight = fixture.scene.CreateObject("Mover");
    auto& mover = straight.AddComponent<TechArt_BoosterTweenMove>();
    mover._startPoint = &start.Transform();
    mover._targetPoint = &fixture.scene.CreateObject("MoverTarget").Transform();
    Engine::SceneObject& light = straight.CreateChild("Light");
    mover._light = &light;
    // One frame lets the scripts start, and the mover's light must be off before any flight.
    fixture.driver.Step();
    EXPECT_FALSE(light.ActiveSelf());

    flyer.SendTo(cell.Transform(), nullptr);
    mover.SendTo(cell.Transform(), nullptr);
    // Both kinds of flyer, the curved and the straight, must have landed after just over a second.
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(1.05), 60);
    EXPECT_EQ(arc.Transform().Position(), Engine::Vector3(3, 4, 0));
    EXPECT_EQ(straight.Transform().Position(), Engine::Vector3(3, 4, 0));
    flyer.StopEffect();
    mover.StopEffect();
    // The way back gets about twice the time of the way out, and ends at the start point.
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(2.05), 20);
    EXPECT_EQ(arc.Transform().Position(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(straight.Transform().Position(), Engine::Vector3(0, 0, 0));
}

TEST(PrototypeScriptTests, BoostersFlyToTheLeftCardThenTheRight) {
    Engine::Testing::SceneFixture fixture;
    Engine::SceneObject& root = fixture.scene.CreateObject("Boosters");
    auto& controller = root.AddComponent<TechArt_BoostersController>();
    auto cellController = std::make_shared<Engine::AnimatorController>("Cell");
    for (const char* trigger : {"boost", "boost_instant", "normal"}) {
        cellController->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    }
    cellController->AddLayer("Base Layer").AddState("Idle");
    for (int card = 0; card < 2; ++card) {
        for (int i = 0; i < 25; ++i) {
            Engine::SceneObject& cell =
                root.CreateChild("Cell" + std::to_string(card) + "_" + std::to_string(i));
            // The cells of a card differ only in y, which equals their index, and the card sets x
            // to -5 or 5. A position therefore names its cell: (-5, 12, 0) is cell 12 of the left
            // card, the middle one of 25.
            cell.Transform().SetPosition({card == 0 ? -5.0f : 5.0f, static_cast<float>(i), 0});
            (card == 0 ? controller._leftCells : controller._rightCells)
                .push_back(&cell.AddComponent<Engine::Animator>(cellController));
        }
    }
    Engine::SceneObject& start = root.CreateChild("Start");
    std::vector<TechArt_BoosterTween*> flyers;
    for (int i = 0; i < 4; ++i) {
        auto& flyer = root.CreateChild("Flyer" + std::to_string(i)).AddComponent<TechArt_BoosterTween>();
        flyer._startPoint = &start.Transform();
        flyer._targetPoint = &root.CreateChild("Target" + std::to_string(i)).Transform();
        flyer.isPath = false;
        controller._boostersVariant1.push_back(&flyer);
        flyers.push_back(&flyer);
    }
    fixture.driver.Step();

    // The instant bingo is chosen before the activation, and the cell's "boost_instant" trigger
    // further down depends on that choice.
    controller.InstantBingo();
    controller.ActivateBooster();
    // The runs sample the staggered start: after 0.1 seconds the first flyer has its target, and
    // after 0.4 in all the second has too.
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(0.1), 60);
    EXPECT_EQ(flyers[0]->_targetPoint->Position(), Engine::Vector3(-5, 12, 0));  // the left card's centre
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(0.3), 60);
    EXPECT_EQ(flyers[1]->_targetPoint->Position(), Engine::Vector3(5, 12, 0));  // then the right card's
    // With a single booster only two of the four flyers go, one to each card, so the third one's
    // target has not left the origin.
    EXPECT_EQ(flyers[2]->_targetPoint->Position(), Engine::Vector3(0, 0, 0));   // only 2n fly
    fixture.driver.RunFor(Core::TimeSpan::FromSeconds(1), 60);
    // The cell's animation is called directly, and must reach the cell that this flyer was sent
    // to.
    flyers[0]->PlayCellAnim();
    EXPECT_TRUE(controller._leftCells[12]->GetBool("boost_instant"));
    controller.ClearAllCells();
    // No flyer went to cell 3 of the right card, so the clearing covers untouched cells too.
    EXPECT_TRUE(controller._rightCells[3]->GetBool("normal"));
}

}  // namespace
}  // namespace Tovak::Mock
