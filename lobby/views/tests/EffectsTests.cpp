/*
 * Checks the lobby's visual effects on components placed in a live test scene: reward flights,
 * drifting balls, blended poses and the shine over an image. Components are wired through their
 * fields first, then a driver step or an activation starts them, and after that the tests let time
 * pass and read transforms, material values or drawn pixels. Random parts are checked by their
 * bounds, the rest by worked-out values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "lobby/contracts/views/effects/BallRandomMove.h"
#include "lobby/contracts/views/effects/RectTransformInterpolator.h"
#include "lobby/contracts/views/effects/TechArt_Lobby.h"
#include "lobby/contracts/views/effects/TechArt_RewardTween.h"
#include "lobby/contracts/views/effects/UIShineFXController.h"
#include "lobby/views/tests/HudViewsFixture.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/ScreenshotFolder.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Engine::Vector3;
namespace Kit = Framework::ViewKit;

class EffectsTest : public ::testing::Test, public HudViewsFixture {
protected:
    // A reward flight between two points, on a scene object of the world.
    TechArt_RewardTween& Flight() {
        // Every call makes a new Reward object with points of its own, so a test can hold two
        // flights at once. The icon is a child of the booster: it travels along while its own
        // scale shrinks.
        Engine::SceneObject& root = f.scene.CreateObject("Reward");
        auto& tween = root.AddComponent<TechArt_RewardTween>();
        tween._booster = &root.CreateChild("Booster").Transform();
        tween._start = &root.CreateChild("Start").Transform();
        tween._target = &root.CreateChild("Target").Transform();
        tween._offset = &root.CreateChild("Offset").Transform();
        tween._icon_scale = &tween._booster->Object().CreateChild("Icon").Transform();
        tween._tweenTime = 1;
        tween._tweenScaleTime = 1;
        return tween;
    }
};

TEST_F(EffectsTest, TheCurvesMiddlePointIsTheMidpointSetOffSidewaysAndExactWhenStartIsTarget) {
    // The two points differ only in depth, which the curve ignores: the flat direction is zero, so
    // there is no sideways shift and the start comes back unchanged.
    EXPECT_EQ(TechArt_RewardTween::MiddlePoint({2, 3, 5}, {2, 3, 9}, 1), Vector3(2, 3, 5))
        << "start = target: the zero vector's direction";
    // Worked through: the midpoint in the plane is (2, 0) and the direction (1, 0, 0). Its cross
    // product with the forward axis (0, 0, 1) is (0, -1, 0), times the range 2 gives (0, -2, 0),
    // and the depth stays at the start's 1.
    const Vector3 middle = TechArt_RewardTween::MiddlePoint({0, 0, 1}, {4, 0, 7}, 2);
    EXPECT_FLOAT_EQ(middle.x, 2);
    EXPECT_FLOAT_EQ(middle.y, -2) << "sideways by the range, along the cross with the forward axis";
    EXPECT_FLOAT_EQ(middle.z, 1) << "at the start's depth";
}

TEST_F(EffectsTest, AFlightArrivesAtItsTargetOnTheRewardLayerAndRunsItsArrival) {
    TechArt_RewardTween& tween = Flight();
    tween.isPath = true;
    tween.isRandomOffset = true;
    tween._debugRange = 3;
    f.driver.Step();
    int arrivals = 0;
    tween.StartPlayTween({0, 0, 0}, {6, 8, 0}, nullptr, nullptr, [&arrivals] { ++arrivals; });
    // The bend is settled as the flight starts, before any time passes. It is random, so only its
    // distance from the midpoint (3, 4, 0) is bounded; the extra 0.0001 is for float rounding.
    const Vector3 middle = tween._offset->Position();
    EXPECT_LE((middle - Vector3(3, 4, 0)).Magnitude(), 3.0001f) << "bent by at most the range";
    Pass(0.5);
    EXPECT_EQ(arrivals, 0);
    EXPECT_GT(tween._icon_scale->LocalScale().x, 0);
    EXPECT_LT(tween._icon_scale->LocalScale().x, 1) << "the icon shrinks on the way";
    // 0.5 s and 0.6 s add up to 1.1 s, just past the one-second flight, so the arrival must have
    // run exactly once.
    Pass(0.6);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR((tween._booster->Position() - Vector3(6, 8, 0)).Magnitude(), 0, 1e-3);
    EXPECT_EQ(tween._booster->Object().Layer(), TechArt_RewardTween::RewardLayer);
}

TEST_F(EffectsTest, SwitchDoesNothingWhileOffline) {
    Engine::SceneObject& root = f.scene.CreateObject("Lobby");
    auto& lobby = root.AddComponent<TechArt_Lobby>();
    TechArt_RewardTween& small = Flight();
    // Both tweens and a host position away from the origin are wired, so a booster still at the
    // origin after twice the flight time has not flown.
    lobby._smallHostTween = &small;
    lobby._mainHostTween = &Flight();
    lobby._mainHostPosition = &root.CreateChild("Main").Transform();
    lobby._mainHostPosition->SetPosition({5, 0, 0});
    f.driver.Step();
    lobby.Switch();
    Pass(2);
    EXPECT_EQ(small._booster->Position(), Vector3()) << "offline: no flight";
}

TEST_F(EffectsTest, TwoBallsStartedTogetherDriftDifferentlyWithinTheirAmplitude) {
    BallRandomMove* balls[2];
    for (int index = 0; index < 2; ++index) {
        Engine::RectTransform& rect =
            Kit::PlaceFromTop(canvas, "Ball" + std::to_string(index), {0, 500}, {100, 100});
        balls[index] = &rect.Object().AddComponent<BallRandomMove>();
    }
    f.driver.Step();
    // Both balls share one size, one place and one start frame; the differing offset is what keeps
    // them from moving in step.
    EXPECT_NE(balls[0]->offset, balls[1]->offset);
    Pass(7);
    const auto at = [](const BallRandomMove& ball) {
        return ball.Object().TransformAs<Engine::RectTransform>().AnchoredPosition();
    };
    EXPECT_NE(at(*balls[0]).x, at(*balls[1]).x);
    for (const BallRandomMove* ball : balls) {
        // Drift is measured from where the ball began and runs to one side only: between 0 and the
        // amplitude on each axis, never below the start.
        const Engine::Vector2 moved = at(*ball) - ball->_startPos;
        EXPECT_GE(moved.x, 0);
        EXPECT_LE(moved.x, ball->amplitude);
        EXPECT_GE(moved.y, 0);
        EXPECT_LE(moved.y, ball->amplitude);
    }
}

TEST_F(EffectsTest, PoseBlendingExtrapolatesAndTheShineKeepsItsParameters) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(canvas, "Pose", {0, 500}, {100, 100});
    auto& pose = rect.Object().AddComponent<RectTransformInterpolator>();
    pose.lerpScale = true;
    pose.SetInitialScale({1, 1, 1});
    pose.SetTargetScale({2, 2, 1});
    pose.scaleFactor = 1.5f;
    pose.lerpPosition = true;
    pose.SetInitialPosition({0, 0, 0});
    pose.SetTargetPosition({10, 0, 0});
    pose.positionFactor = -0.5f;
    f.driver.Step();
    // The factors are not clamped to 0..1: the scale is 1 + (2 - 1) * 1.5 = 2.5 and the position 0
    // + 10 * -0.5 = -5.
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 2.5f);
    EXPECT_FLOAT_EQ(rect.Position().x, -5);

    Engine::RectTransform& shineRect = Kit::PlaceFromTop(canvas, "Shine", {0, 700}, {100, 100});
    Engine::Image& image = Kit::AddImage(shineRect, "UI/Panel", Engine::Color::White());
    // Kept inactive while the controller is added, so that it wakes with its default material and
    // direction already set.
    shineRect.Object().SetActive(false);
    auto& shine = shineRect.Object().AddComponent<UIShineFXController>();
    auto shared = std::make_shared<Engine::Material>("UI/Shine");
    shine.defaultMaterial = shared;
    shine.shineDirection = 90;
    shineRect.Object().SetActive(true);
    const Engine::Material& material = *image.Material();
    EXPECT_NE(image.Material(), shared) << "the image shines with a copy of its own";
    EXPECT_EQ(material.ShaderName(), "UI/Shine");
    // 90 degrees reach the shader as pi / 2 radians.
    EXPECT_NEAR(material.GetFloat("ShineDirection"), 1.5707963f, 1e-6);
    EXPECT_FLOAT_EQ(material.GetVector("AtlasRect").z, 1) << "a sprite not in an atlas spans it all";
    EXPECT_FLOAT_EQ(material.GetFloat("ShineOrigin"), 0.5f);
    EXPECT_EQ(material.Properties().size(), 9u);
    shine.shineOffset = 0.3f;
    shine.OnAnimationApplied();
    EXPECT_FLOAT_EQ(material.GetFloat("ShineOffset"), 0.3f);
}

TEST_F(EffectsTest, TheShineCrossesAUIImageInsideItsShape) {
    // A gold panel with rounded corners, sliced, across most of the screen's width.
    Engine::RectTransform& back = Kit::PlaceFromTop(canvas, "Back", {0, 0}, {1080, 1920});
    back.Object().AddComponent<Engine::Image>().SetColor(Engine::Color::FromBytes(0x20, 0x10, 0x40));
    Engine::RectTransform& rect = Kit::PlaceFromTop(canvas, "Banner", {0, 700}, {900, 400});
    rect.Object().SetActive(false);
    Kit::AddImage(rect, "UI/Panel", Engine::Color::FromBytes(0x80, 0x60, 0x10));
    auto& shine = rect.Object().AddComponent<UIShineFXController>();
    shine.defaultMaterial = std::make_shared<Engine::Material>("UI/Shine");
    shine.shineDirection = 30;
    shine.shineOffset = -0.4f;
    shine.headLength = 0.1f;
    shine.tailLength = 0.25f;
    shine.tailFalloff = 2;
    rect.Object().SetActive(true);
    EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("slots") / "shine-sweep-ui.png"));
    const std::vector<std::uint8_t> pixels = screen.Target().ReadPixels();
    // Four bytes a pixel with red first, rows 1080 pixels wide: (180, 900) starts at byte (900 *
    // 1080 + 180) * 4 = 3888720.
    auto red = [&pixels](int x, int y) {
        return static_cast<int>(
            pixels[(static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4]);
    };
    // The band's centre crosses the panel's middle row about a tenth of the way in (along = 0.1 there); the
    // panel's right part keeps its colour, and the screen's corner is never lit.
    EXPECT_GT(red(90 + 90, 900), 0xC0);
    // The 900-wide panel is centred on the 1080-wide screen, so its left edge is at x 90 and this
    // point lies 700 into it. Red is exactly the panel's own tint there.
    EXPECT_EQ(red(90 + 700, 900), 0x80);
    EXPECT_EQ(red(5, 5), 0x20);
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
