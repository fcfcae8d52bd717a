/*
 * Drives tweens of an object's position, rotation and scale on a manual clock and compares the
 * transform with values worked out beforehand. A test builds a TweenFixture, makes objects in its
 * scene, starts tweens on their transforms and calls Step, which moves the clock and runs one
 * frame; the transform is read right after it. Table-driven tests build a fresh fixture for each
 * case, so neither clock nor tweens carry over. Where Ease::Linear is set, half the time means
 * half the way, which is how the expected values on the way were found.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Detail/Oscillation.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/tests/TweenFixture.h"

namespace Tovak::Tween {
namespace {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Testing::ExpectNear;
using Testing::TweenFixture;

// Every row starts from the same pose: local (1, 3, 4) under a parent at (100, 0, 0) with scale 2
// is world (102, 6, 8). Both families are judged by world position, so DOMoveX to 110 and
// DOLocalMoveX to 5 must give the same row, as 100 + 2 * 5 = 110. The single-axis rows also show
// that the other two coordinates keep their start values.
TEST(TransformTweenTests, PositionsMoveInWorldOrLocalSpaceWholeOrByAxis) {
    struct Case {
        const char* name;
        // A function, because the tween can only be made once the case's own fixture and child
        // exist.
        std::function<Tweener(Transform&)> make;
        Vector3 halfway;  // world positions, under a parent at (100, 0, 0) scaled by 2
        Vector3 end;
    };
    const std::vector<Case> cases = {
        {"DOMove",
         [](Transform& t) {
             return DOMove(t, {110, 10, 0}, 1);
         },
         {106, 8, 4},
         {110, 10, 0}},
        {"DOMoveX", [](Transform& t) { return DOMoveX(t, 110, 1); }, {106, 6, 8}, {110, 6, 8}},
        {"DOMoveY", [](Transform& t) { return DOMoveY(t, 0, 1); }, {102, 3, 8}, {102, 0, 8}},
        {"DOMoveZ", [](Transform& t) { return DOMoveZ(t, 0, 1); }, {102, 6, 4}, {102, 6, 0}},
        {"DOLocalMove",
         [](Transform& t) {
             return DOLocalMove(t, {5, 5, 0}, 1);
         },
         {106, 8, 4},
         {110, 10, 0}},
        {"DOLocalMoveX", [](Transform& t) { return DOLocalMoveX(t, 5, 1); }, {106, 6, 8}, {110, 6, 8}},
        {"DOLocalMoveY", [](Transform& t) { return DOLocalMoveY(t, 0, 1); }, {102, 3, 8}, {102, 0, 8}},
        {"DOLocalMoveZ", [](Transform& t) { return DOLocalMoveZ(t, 0, 1); }, {102, 6, 4}, {102, 6, 0}},
        {"snapped to whole local units",
         [](Transform& t) {
             return DOLocalMove(t, {2, 3, 0}, 1, true);
         },
         {104, 6, 4},
         {104, 6, 0}},  // local (1.5, 3, 2) rounds to (2, 3, 2)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        Transform& parent = f.Object("Parent");
        parent.SetLocalPosition({100, 0, 0});
        // With a scale of 2, local and world distances differ as well as the origins, so a tween
        // working in the wrong space shows up in the values.
        parent.SetLocalScale({2, 2, 2});
        Engine::SceneObject& child = parent.Object().CreateChild("Child");
        child.Transform().SetLocalPosition({1, 3, 4});
        Tweener tween = c.make(child.Transform()).SetEase(Ease::Linear);
        f.Step(0.5);
        ExpectNear(child.Transform().Position(), c.halfway);
        f.Step(0.5);
        ExpectNear(child.Transform().Position(), c.end);
        EXPECT_FALSE(tween.IsActive());
    }
}

// Tweens of single axes must leave the other axes alone: after half a second x is at 5 of 10,
// while y, which has only half a second, is already at 20. Writing back a whole remembered
// position would undo the other tween's work.
TEST(TransformTweenTests, TweensOfDifferentAxesRunTogether) {
    TweenFixture f;
    Transform& t = f.Object();
    DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear);
    DOLocalMoveY(t, 20, 0.5f).SetEase(Ease::Linear);
    DOScaleX(t, 3, 1).SetEase(Ease::Linear);
    // Reads its start only after the delay. In the second step the x tween finishes at 3 first, so
    // this one starts from (3, 1, 1) and, half a second past its delay, is halfway to (2, 2, 2):
    // (2.5, 1.5, 1.5). The result rests on the earlier tween being stepped first.
    DOScale(t, 2, 1).SetDelay(1).SetEase(Ease::Linear);
    f.Step(0.5);
    ExpectNear(t.LocalPosition(), {5, 20, 0});
    ExpectNear(t.LocalScale(), {2, 1, 1});
    f.Step(1);
    ExpectNear(t.LocalPosition(), {10, 20, 0});
    ExpectNear(t.LocalScale(), {2.5f, 1.5f, 1.5f});
}

// Fast takes the shortest turn to the given angles, FastBeyond360 turns by the full amount and
// LocalAxisAdd adds the angles to the start. From 350 to 10 the short way is 20 degrees, so
// halfway reads 0; blending the plain numbers would give 180.
TEST(TransformTweenTests, RotationsTakeTheShortWayTurnFullCirclesOrAddTurns) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 angles;
        RotateMode mode;
        std::vector<std::pair<double, Vector3>> expected;  // (seconds, local Euler angles read back)
    };
    // The -720 row samples at odd eighths of a second: at 0.125 s the turn is -90, read as 270,
    // and at 0.375 s it is -270, read as 90. At quarters it would stand at multiples of 180 and
    // look the same in either direction.
    const std::vector<Case> cases = {
        {"the short way across 0",
         {0, 0, 350},
         {0, 0, 10},
         RotateMode::Fast,
         {{0.5, {0, 0, 0}}, {1, {0, 0, 10}}}},
        {"full circles are no turn the short way",
         {0, 0, 0},
         {0, 0, 720},
         RotateMode::Fast,
         {{0.5, {0, 0, 0}}}},
        {"full circles beyond 360",
         {0, 0, 0},
         {0, 0, -720},
         RotateMode::FastBeyond360,
         {{0.125, {0, 0, 270}}, {0.375, {0, 0, 90}}, {0.625, {0, 0, 270}}, {1, {0, 0, 0}}}},
        {"an added turn",
         {0, 0, 30},
         {0, 0, 90},
         RotateMode::LocalAxisAdd,
         {{0.5, {0, 0, 75}}, {1, {0, 0, 120}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        Transform& t = f.Object();
        t.SetLocalEulerAngles(c.start);
        DOLocalRotate(t, c.angles, 1, c.mode).SetEase(Ease::Linear);
        // The table holds seconds since the start while Step takes a difference, so the last
        // sample time is kept.
        double now = 0;
        for (const auto& [at, angles] : c.expected) {
            f.Step(at - now);
            now = at;
            EXPECT_EQ(t.LocalRotation(), Quaternion::Euler(angles)) << at;
        }
    }
}

TEST(TransformTweenTests, AddedTurnsGoAboutTheObjectsOwnAxesOrTheWorldsAndAddUpOverLoops) {
    TweenFixture f;
    Transform& own = f.Object("Own");
    Transform& world = f.Object("World");
    for (Transform* t : {&own, &world}) {
        t->SetLocalEulerAngles({90, 0, 0});  // pitched: forward points down, up points forward
    }
    // The object's own y axis now lies along world z. Turning about it leaves up at (0, 0, 1) and
    // swings forward from (0, -1, 0) to (1, 0, 0).
    DOLocalRotate(own, {0, 90, 0}, 1, RotateMode::LocalAxisAdd);
    // World y lies along the pitched forward axis, so here forward stays at (0, -1, 0) and up
    // swings from (0, 0, 1) to (1, 0, 0). The two results differ only because of the pitch;
    // unpitched, both modes would agree.
    DORotate(world, {0, 90, 0}, 1, RotateMode::WorldAxisAdd);
    f.Step(1);
    ExpectNear(own.Forward(), {1, 0, 0});
    ExpectNear(own.Up(), {0, 0, 1});
    ExpectNear(world.Forward(), {0, -1, 0});
    ExpectNear(world.Up(), {1, 0, 0});

    Transform& spinner = f.Object("Spinner");
    // Each incremental loop adds its 90 degrees to where the last one ended: 180 after two
    // seconds, 270 after three. Both checks fall on loop ends, so the default ease does not affect
    // them.
    DOLocalRotate(spinner, {0, 0, 90}, 1, RotateMode::LocalAxisAdd).SetLoops(3, LoopType::Incremental);
    f.Step(2);
    EXPECT_EQ(spinner.LocalRotation(), Quaternion::Euler(0, 0, 180));
    f.Step(1);
    EXPECT_EQ(spinner.LocalRotation(), Quaternion::Euler(0, 0, 270));
}

TEST(TransformTweenTests, AWorldRotationIsReachedUnderARotatedParent) {
    TweenFixture f;
    Transform& parent = f.Object("Parent");
    parent.SetLocalEulerAngles({0, 0, 90});
    Transform& child = parent.Object().CreateChild("Child").Transform();
    // The target is a world rotation. Both turns are about z, so the child's local rotation must
    // end at 180 - 90 = 90 degrees; writing 180 as the local rotation would leave it at 270 in the
    // world.
    DORotate(child, {0, 0, 180}, 1);
    f.Step(1);
    EXPECT_EQ(child.Rotation(), Quaternion::Euler(0, 0, 180));
    EXPECT_EQ(child.LocalRotation(), Quaternion::Euler(0, 0, 90));
}

// The path starts at the object's own position, here the origin, which is not among the waypoints.
// Two legs of 10 make 20 units, so a quarter of the time is 5 units into the first leg and three
// quarters is 5 units into the second, each well away from the corner where the facing changes.
TEST(TransformTweenTests, APathTweenFollowsItsWaypointsAndFacesAlongThemWhenAsked) {
    struct Case {
        const char* name;
        PathMode mode;
        std::vector<Vector3> waypoints;
        Vector3 atQuarter;
        Vector3 facingAtQuarter;  // the axis that points along the path
        Vector3 atThreeQuarters;
        Vector3 facingAtThreeQuarters;
    };
    const std::vector<Case> cases = {
        {"side-scroller: x along the path",
         PathMode::Sidescroller2D,
         {{10, 0, 0}, {10, 10, 0}},
         {5, 0, 0},
         {1, 0, 0},
         {10, 5, 0},
         {0, 1, 0}},
        {"3D: z along the path",
         PathMode::Full3D,
         {{10, 0, 0}, {10, 10, 0}},
         {5, 0, 0},
         {1, 0, 0},
         {10, 5, 0},
         {0, 1, 0}},
        {"top-down: z along the path in the ground plane",
         PathMode::TopDown2D,
         {{10, 0, 0}, {10, 0, 10}},
         {5, 0, 0},
         {1, 0, 0},
         {10, 0, 5},
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenFixture f;
        Transform& t = f.Object();
        DOPath(t, c.waypoints, 1, PathType::Linear, c.mode).SetEase(Ease::Linear).SetOrientToPath(0.01f);
        // The side-scroller mode turns the object's x axis along the path, the other two modes its
        // z axis.
        const auto facing = [&] { return c.mode == PathMode::Sidescroller2D ? t.Right() : t.Forward(); };
        f.Step(0.25);
        ExpectNear(t.Position(), c.atQuarter);
        ExpectNear(facing(), c.facingAtQuarter);
        f.Step(0.5);
        ExpectNear(t.Position(), c.atThreeQuarters);
        ExpectNear(facing(), c.facingAtThreeQuarters);
    }

    // Local, speed-based and without turning.
    TweenFixture f;
    Transform& parent = f.Object("Parent");
    parent.SetLocalPosition({0, 100, 0});
    Transform& child = parent.Object().CreateChild("Child").Transform();
    // Speed-based, so the 10 is units per second. The path is 20 units long and takes 2 s; after
    // 1.5 s the child has gone 15 units, to local (5, 10, 0), which the parent's offset makes (5,
    // 110, 0).
    Tweener local = DOLocalPath(child, {{0, 10, 0}, {10, 10, 0}}, 10, PathType::Linear)
                        .SetSpeedBased()
                        .SetEase(Ease::Linear);
    f.Step(1.5);
    ExpectNear(child.Position(), {5, 110, 0});
    EXPECT_EQ(child.Rotation(), Quaternion::Identity());
    EXPECT_FLOAT_EQ(local.Duration(), 2);
}

// The arc flight of a flying token: along a curve through a point pushed to the side, scaling down on
// the way, reported once on arrival.
TEST(TransformTweenTests, AnArcFlightMovesFrameByFrameThroughItsMiddlePointAndArrivesOnce) {
    TweenFixture f;
    Transform& token = f.Object("Token");
    token.SetPosition({0, 0, 5});
    const Vector3 target(10, 0, 5);
    const Vector3 middle(5, -2, 5);  // halfway, 2 units to the side
    // The curve runs from the token's present position through the middle point to the target.
    // With equal spans on both sides, the middle is due at half the time.
    Tweener flight = DOPath(token, {middle, target}, 0.4f, PathType::CatmullRom).SetEase(Ease::Linear);
    DOScale(token, 0.5f, 0.4f).SetEase(Ease::Linear);
    int arrivals = 0;
    (void)flight.OnCompleteAsObservable().Subscribe([&] { ++arrivals; });

    float previousX = 0;
    // 24 frames of 1/60 s make up the 0.4 s of both tweens, so arrival belongs to frame 24 and the
    // middle point to frame 12.
    for (int frame = 1; frame <= 24; ++frame) {
        f.Step(1.0 / 60);
        const Vector3 at = token.Position();
        EXPECT_GT(at.x, previousX) << frame;  // always onwards
        EXPECT_LE(at.y, 0.0f) << frame;       // on the side of the middle point
        EXPECT_FLOAT_EQ(at.z, 5) << frame;
        previousX = at.x;
        if (frame == 12) {
            // The tolerance is wider than for the end point, since this compares a place along the
            // curve. The scale is halfway from 1 to 0.5 in the same frame.
            ExpectNear(at, middle, 0.02f);
            EXPECT_NEAR(token.LocalScale().x, 0.75f, 1e-3f);
        }
        // Checked in each frame, so an early report fails as well as a missing or repeated one.
        EXPECT_EQ(arrivals, frame == 24 ? 1 : 0) << frame;
    }
    ExpectNear(token.Position(), target);
    ExpectNear(token.LocalScale(), {0.5f, 0.5f, 0.5f});
}

// The follow flight: a value from 0 to 1 places the icon on a quadratic Bezier curve recomputed each step
// towards a target that moves.
TEST(TransformTweenTests, AFollowFlightTracksAMovingTargetFrameByFrame) {
    TweenFixture f;
    Transform& icon = f.Object("Icon");
    Transform& goal = f.Object("Goal");
    const Vector3 start(0, 0, 3);
    icon.SetPosition(start);
    goal.SetPosition({10, 0, 0});
    // Blending the two blends gives the quadratic curve. Its control point lies 4 units above the
    // midpoint of start and end, so it moves along with the end.
    const auto bezier = [start](Vector3 end, float t) {
        const Vector3 control = start + (end - start) * 0.5f + Vector3(0, 1, 0) * 4;
        return Vector3::Lerp(Vector3::Lerp(start, control, t), Vector3::Lerp(control, end, t), t);
    };
    Tweener flight = Value(0.0f, 1.0f, 0.5f,
                           [&](float t) {
                               // Takes the goal's place anew at each step but keeps the icon's own
                               // z, so the icon stays in the plane z = 3 although the goal is at z
                               // = 0.
                               const Vector3 end(goal.Position().x, goal.Position().y, start.z);
                               icon.SetPosition(bezier(end, t));
                           })
                         .SetTarget(icon)
                         .SetEase(Ease::InOutSine);
    for (int frame = 1; frame <= 30; ++frame) {
        // Moved before the step, so the setter sees this frame's goal and the expectation below
        // can use the same position. After 30 frames the goal has risen by 30 * 0.5 = 15.
        goal.SetPosition(goal.Position() + Vector3(0, 0.5f, 0));  // the target drifts upwards
        f.Step(1.0 / 60);
        const float t = Evaluate(Ease::InOutSine, std::min(1.0f, static_cast<float>(frame) / 30));
        ExpectNear(icon.Position(), bezier({10, goal.Position().y, 3}, t), 1e-3f);
    }
    EXPECT_FALSE(flight.IsActive());
    ExpectNear(icon.Position(), {10, 15, 3});
}

TEST(TransformTweenTests, AWheelSpinReportsItsElapsedFractionAtEachStep) {
    TweenFixture f;
    Transform& wheel = f.Object("Wheel");
    std::vector<float> fractions;
    // Declared before it is assigned because the update callback reads it by reference; by the
    // first step it holds the running tween.
    Tweener spin;
    spin = DOLocalRotate(wheel, {0, 0, -1080}, 2, RotateMode::FastBeyond360)
               .SetEase(Ease::OutCubic)
               .OnUpdate([&] { fractions.push_back(spin.ElapsedPercentage()); });
    f.Steps(4, 0.5);
    // The fraction counts time, not eased progress: with OutCubic the wheel is well past a quarter
    // of its turn at 0.5 s, yet 0.25 is reported.
    EXPECT_EQ(fractions, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    // -1080 degrees are three full turns, which end in the starting rotation.
    EXPECT_EQ(wheel.LocalRotation(), Quaternion::Identity());
}

TEST(TransformTweenTests, APunchSwingsBackAndForthAndComesToRestWhereItBegan) {
    TweenFixture f;
    Transform& t = f.Object();
    t.SetLocalPosition({1, 1, 0});
    // Two swings over a second, the swings back at half strength.
    DOPunchPosition(t, {0, 10, 0}, 1, 2, 0.5f);
    f.Step(0.125);  // the top of the first swing: 10 * (1 - 1/8)
    ExpectNear(t.LocalPosition(), {1, 9.75f, 0});
    f.Step(0.25);  // the bottom of the first swing back: -0.5 * 10 * (1 - 3/8)
    ExpectNear(t.LocalPosition(), {1, -2.125f, 0});
    // The full second is over. The comparison is exact, so no remainder of the swing may be left
    // in the position.
    f.Step(0.625);
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 1, 0));

    // Without elasticity it never swings past the start; a rotation punch about z comes back to rest.
    Transform& pointer = f.Object("Pointer");
    Transform& rigid = f.Object("Rigid");
    DOPunchPosition(rigid, {0, 10, 0}, 1, 5, 0);
    // Five swings in 0.5 s put the first peak at 1/20 of the time, 0.025 s, where the fading
    // strength is 30 * (1 - 1/20) = 28.5.
    DOPunchRotation(pointer, {0, 0, 30}, 0.5f, 5, 0.25f);
    f.Step(0.025);  // a twentieth of the punch: the top of its first swing
    EXPECT_NEAR(pointer.LocalEulerAngles().z, 28.5f, 1e-3f);
    for (int frame = 0; frame < 60; ++frame) {
        f.Step(1.0 / 60);
        EXPECT_GE(rigid.LocalPosition().y, 0.0f) << frame;
    }
    EXPECT_EQ(pointer.LocalRotation(), Quaternion::Identity());
    EXPECT_EQ(rigid.LocalPosition(), Vector3::Zero());
}

TEST(TransformTweenTests, AShakeStaysWithinItsStrengthRepeatsWithTheSeedAndEndsWhereItBegan) {
    // Runs one shake of a second in a fixture of its own and returns the offset from the start in
    // each frame. The shared generator is seeded before the shake is made, so equal seeds can give
    // equal lists. Only EXPECT checks fit in here: a failing ASSERT returns without a value, which
    // a lambda returning a list does not allow.
    const auto shake = [](unsigned seed, Vector3 strength, bool snapping) {
        TweenFixture f;
        Core::Random::Shared().Reseed(seed);
        Transform& t = f.Object();
        t.SetLocalPosition({100, 100, 100});
        DOShakePosition(t, 1, strength, 10, 90, snapping);
        std::vector<Vector3> offsets;
        for (int frame = 0; frame < 60; ++frame) {
            f.Step(1.0 / 60);
            offsets.push_back(t.LocalPosition() - Vector3(100, 100, 100));
        }
        EXPECT_EQ(t.LocalPosition(), Vector3(100, 100, 100));
        return offsets;
    };
    // Strengths on three, two and one axes; an axis of strength 0 must stay still within the
    // tolerance.
    for (const Vector3 strength : {Vector3(3, 3, 3), Vector3(64, 64, 0), Vector3(0, 5, 0)}) {
        const std::vector<Vector3> offsets = shake(7, strength, false);
        float largest = 0;
        for (const Vector3& offset : offsets) {
            EXPECT_LE(std::fabs(offset.x), strength.x + 1e-3f);
            EXPECT_LE(std::fabs(offset.y), strength.y + 1e-3f);
            EXPECT_LE(std::fabs(offset.z), strength.z + 1e-3f);
            largest = std::max(largest, offset.Magnitude());
        }
        // The limits above would also hold for an object that never moved, so one offset must
        // reach at least a fair part of the strength.
        EXPECT_GT(largest, strength.Magnitude() * 0.3f) << "it does shake";
        EXPECT_EQ(shake(7, strength, false), offsets) << "the same seed, the same shake";
    }
    // The start is at whole units, so whole offsets mean whole positions.
    for (const Vector3& offset : shake(3, {64, 64, 0}, true)) {
        EXPECT_EQ(offset.x, std::round(offset.x));
        EXPECT_EQ(offset.y, std::round(offset.y));
    }
}

TEST(TransformTweenTests, AShakesStopsTurnRoughlyAboutAndFadeOut) {
    Core::Random random(11);
    struct Case {
        Vector3 strength;
        float randomness;
    };
    for (const Case c : {Case{{0, 0, 15}, 90}, Case{{64, 64, 0}, 90}, Case{{3, 3, 3}, 45}}) {
        const auto stops = Detail::ShakeStops(c.strength, 10, c.randomness, true, random);
        // Ten stops plus the rest position at either end. ASSERT ends the test here, before the
        // list is indexed with a size it may not have.
        ASSERT_EQ(stops.size(), 12u);
        EXPECT_EQ(stops.front(), Vector3::Zero());
        EXPECT_EQ(stops.back(), Vector3::Zero());
        // The first case shakes about z alone and has an x strength of 0. For the strength 15, the
        // stops run from 15 at i = 1 down to 1.5 at i = 10.
        const float full = c.strength.x != 0 ? c.strength.x : c.strength.z;
        for (std::size_t i = 1; i <= 10; ++i) {
            // Uniform strengths: each stop lies at the faded strength.
            EXPECT_NEAR(stops[i].Magnitude(), full * (1 - static_cast<float>(i - 1) / 10), 1e-3f) << i;
            if (i > 1) {
                // Roughly opposite the stop before: no closer than 180 degrees less the randomness.
                const float angle = Vector3::Angle(stops[i - 1], stops[i]);
                EXPECT_GE(angle, 180 - c.randomness - 1e-2f) << i;
            }
        }
        // Twelve stops have eleven gaps of equal time, so 1.5 / 11 is half a gap past stops[1].
        const Vector3 halfway = Detail::ShakeOffset(stops, 1.5f / 11);  // between the first two stops
        ExpectNear(halfway, (stops[1] + stops[2]) * 0.5f);
    }
}

TEST(TransformTweenTests, AnEndlessShakeKeepsShakingUntilKilled) {
    TweenFixture f;
    Transform& icon = f.Object();
    Tweener shake = DOShakePosition(icon, 2, 3.0f, 10, 90, false, true).SetLoops(-1, LoopType::Restart);
    // 300 frames are 5 s, two full loops of 2 s and half of a third.
    f.Steps(300, 1.0 / 60);
    EXPECT_TRUE(shake.IsActive());
    EXPECT_EQ(shake.CompletedLoops(), 2);
    EXPECT_EQ(Kill(icon), 1);
    // Put back at rest by hand; a shake still running would move it away again in the next step.
    icon.SetLocalPosition(Vector3::Zero());
    f.Step(1.0 / 60);
    EXPECT_EQ(icon.LocalPosition(), Vector3::Zero());
}

}  // namespace
}  // namespace Tovak::Tween
