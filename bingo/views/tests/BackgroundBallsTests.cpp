/*
 * Runs the background balls and their two spawners in a small physics scene and reads their state
 * directly. One fixture supplies a root without gravity, static obstacles and a ball whose random
 * start is overwritten; a second builds on it with gravity, a floor and a spawner of falling
 * balls. The tests step the driver, since the balls and spawners do their work as time advances,
 * and then compare directions, speeds, active flags and lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/views/background/BackgroundBallsTemplate.h"
#include "bingo/views/background/TA_BGAnimations_Ball.h"
#include "bingo/views/background/TA_BGAnimations_BallSpawnerFall.h"
#include "bingo/views/background/TA_BGAnimations_BallSpawnerRotation.h"
#include "platform/core/Random.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsScene2D.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::BingoClient {
namespace {

using Engine::Vector2;
using Engine::Vector3;

struct BackgroundFixture : Engine::Testing::SceneFixture {
    Engine::SceneObject& root = scene.CreateObject("Background");

    BackgroundFixture() {
        // Reseeding in the fixture gives each test the same draws whatever ran before it, which
        // matters where a test expects two random speeds to differ.
        Core::Random::Shared().Reseed(50);
        root.AddComponent<Engine::PhysicsScene2D>().SetGravity({0, 0});
    }

    Engine::Rigidbody2D& Obstacle(const std::string& name, Vector2 at) {
        Engine::SceneObject& object = root.CreateChild(name);
        object.Transform().SetPosition({at.x, at.y, 0});
        auto& body = object.AddComponent<Engine::Rigidbody2D>();
        body.SetBodyType(Engine::RigidbodyType2D::Static);
        // With a size of 1 by 10 the box reaches half a unit to each side, so an obstacle at x = 2
        // has its near face at 1.5 and is tall enough for a ball flying level.
        object.AddComponent<Engine::BoxCollider2D>().SetSize({1, 10});
        return body;
    }
    // A started ball, put back at the origin heading right.
    TA_BGAnimations_Ball& Ball(Vector3 direction = {1, 0, 0}) {
        Engine::SceneObject& object = root.CreateChild("Ball");
        object.AddComponent<Engine::Rigidbody2D>().SetGravityScale(0);
        auto& collider = object.AddComponent<Engine::CircleCollider2D>();
        // The collider is scaled with its object: 0.5 / 120 under the scale of 120 set below makes
        // a radius of 0.5 in the world.
        collider.SetRadius(0.5f / 120);
        collider.SetFriction(0);
        auto& ball = object.AddComponent<TA_BGAnimations_Ball>();
        // The step lets the ball start and draw its own place, scale and direction. The fixed
        // values have to come after it, or the start would overwrite them.
        driver.Step();
        object.Transform().SetLocalScale({120, 120, 120});
        object.Transform().SetPosition({0, 0, 0});
        ball._moveVelocity = direction;
        return ball;
    }
};

TEST(BackgroundBalls, ABallStartsInItsRanges) {
    BackgroundFixture f;
    for (int i = 0; i < 20; ++i) {
        Engine::SceneObject& object = f.root.CreateChild("Ball_" + std::to_string(i));
        object.AddComponent<Engine::Rigidbody2D>().SetGravityScale(0);
        object.AddComponent<TA_BGAnimations_Ball>();
    }
    f.driver.Step();
    for (auto* ball : f.root.GetComponentsInChildren<TA_BGAnimations_Ball>()) {
        const Vector3 place = ball->GetTransform().LocalPosition();
        EXPECT_TRUE(place.x >= -7 && place.x <= 7 && place.y >= -9 && place.y <= 8)
            << place.x << ", " << place.y;
        EXPECT_TRUE(place.z == -3 || place.z == 0 || place.z == 3) << place.z;
        const float scale = ball->GetTransform().LocalScale().x;
        // Comparing the scale with its own truncation admits whole numbers: 117 passes, 117.5 does
        // not.
        EXPECT_TRUE(scale >= 110 && scale <= 129 && scale == static_cast<int>(scale)) << scale;
        EXPECT_NEAR(ball->_moveVelocity.Magnitude(), 1, 1e-5f);
        EXPECT_TRUE(ball->_speed >= 0.8f && ball->_speed <= 1.5f) << ball->_speed;
        EXPECT_LE(std::abs(ball->_rigidBody->AngularVelocity()), 45);
    }
}

// A bounce reflects the direction; only a wall gives a new speed and spin.
TEST(BackgroundBalls, ABounceKeepsSpeedAndAWallChangesIt) {
    struct Case {
        const char* obstacle;
        bool changes;
    };
    for (const Case& c : {Case{"Bumper", false}, Case{"Wall_Right", true}}) {
        SCOPED_TRACE(c.obstacle);
        // A fresh fixture per case reseeds, so both cases start from the same speed and spin and
        // differ just in the obstacle's name.
        BackgroundFixture f;
        f.Obstacle(c.obstacle, {2, 0});
        TA_BGAnimations_Ball& ball = f.Ball();
        const float speed = ball._speed;
        const float spin = ball._rigidBody->AngularVelocity();
        // The ball's edge meets the face at 1.5 when its centre reaches x = 1. At the slowest
        // speed of 0.8 that takes 1.25 s, at 1.5 about 0.67 s.
        ASSERT_TRUE(f.driver.RunUntil([&] { return ball._moveVelocity.x < 0; }, 300));
        EXPECT_NEAR(ball._moveVelocity.x, -1, 1e-4f);
        EXPECT_NEAR(ball._moveVelocity.y, 0, 1e-4f);
        if (c.changes) {
            EXPECT_NE(ball._speed, speed);
            EXPECT_GT(std::abs(ball._rigidBody->AngularVelocity() - spin), 1e-3f);
        } else {
            EXPECT_EQ(ball._speed, speed);
            EXPECT_NEAR(ball._rigidBody->AngularVelocity(), spin, 1e-3f);
        }
        // It moves off at its speed.
        f.driver.StepFrames(6);
        EXPECT_NEAR(ball._rigidBody->Velocity().x, -ball._speed, 1e-4f);
    }
}

TEST(BackgroundBalls, AZeroDirectionStaysPut) {
    BackgroundFixture f;
    TA_BGAnimations_Ball& ball = f.Ball({0, 0, 0});
    ball.GetTransform().SetPosition({1, 2, 0});
    f.driver.StepFrames(30);
    // The collision is handed over directly, as a ball at rest would not reach a wall. Reflecting
    // a zero direction gives zero, and zero times a newly drawn speed is still zero.
    Engine::Collision2D wall;
    wall.normal = {1, 0};
    wall.otherName = "Wall_Left";
    ball.OnCollisionEnter2D(wall);
    f.driver.StepFrames(30);
    EXPECT_EQ(ball._moveVelocity, Vector3::Zero());
    EXPECT_EQ(ball._rigidBody->Velocity(), Vector2::Zero());
    EXPECT_NEAR(ball.GetTransform().Position().x, 1, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 2, 1e-4f);
}

struct FallFixture : BackgroundFixture {
    TA_BGAnimations_BallSpawnerFall* spawner = nullptr;
    Engine::Animation* ground = nullptr;

    explicit FallFixture(int balls) {
        root.GetComponent<Engine::PhysicsScene2D>()->SetGravity({0, -9.81f});
        Engine::SceneObject& floor = root.CreateChild("Floor");
        floor.Transform().SetPosition({0, -5, 0});
        floor.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Static);
        floor.AddComponent<Engine::BoxCollider2D>().SetSize({20, 1});
        auto bounce = std::make_shared<Engine::AnimationClip>("FloorBounce");
        bounce->SetCurve("", "localScale.y", Engine::AnimationCurve::EaseInOut(0, 1.2f, 0.3f, 1));
        ground = &floor.AddComponent<Engine::Animation>();
        ground->AddClip(bounce);
        ground->SetClip(bounce);
        // The clip must not start by itself, because the test takes a playing floor as the sign
        // that a set is complete.
        ground->SetPlayAutomatically(false);

        Engine::SceneObject& spawnerObject = root.CreateChild("Spawner");
        // Kept inactive while its fields are filled in; the tests switch it on once ranges, floor
        // and balls are in place.
        spawnerObject.SetActive(false);
        spawnerObject.Transform().SetPosition({0, 0, 0});
        Engine::SceneObject& rangeX = spawnerObject.CreateChild("RangeX");
        rangeX.Transform().SetLocalPosition({3, 6, 0});
        Engine::SceneObject& rangeZ = spawnerObject.CreateChild("RangeZ");
        rangeZ.Transform().SetLocalPosition({0, 0, 2});
        spawner = &spawnerObject.AddComponent<TA_BGAnimations_BallSpawnerFall>();
        spawner->_rangeX = &rangeX.Transform();
        spawner->_rangeZ = &rangeZ.Transform();
        spawner->_ground = ground;
        for (int i = 0; i < balls; ++i) {
            Engine::SceneObject& ball = root.CreateChild("Ball_" + std::to_string(i));
            ball.AddComponent<Engine::Rigidbody2D>();
            ball.AddComponent<Engine::CircleCollider2D>().SetRadius(0.002f);
            spawner->_balls.emplace_back(&ball);
        }
    }

    int Shown() const {
        int shown = 0;
        for (const auto& ball : spawner->_balls) {
            shown += ball->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST(BackgroundBalls, TheFloorPlaysAfterAFullSet) {
    FallFixture f(60);
    f.spawner->Object().SetActive(true);
    const int set = f.spawner->_ballsNumber;
    EXPECT_GE(set, 40);
    EXPECT_LE(set, 59);
    EXPECT_EQ(f.Shown(), 0);

    int drops = 0;
    int last = 0;
    // Each change of the index counts as one drop, including the return to 0. A set of 40 runs
    // through 1 to 39 and then 0, which makes 40 changes.
    while (!f.ground->IsPlaying() && drops <= 60) {
        f.driver.Step();
        if (f.spawner->_curBall != last) {
            ++drops;
            last = f.spawner->_curBall;
        }
        EXPECT_LE(f.Shown(), set);
    }
    EXPECT_EQ(drops, set);
    EXPECT_EQ(f.spawner->_curBall, 0);
    // A drop every 0.2 s from then on, between set - 1 and set balls shown.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_GE(f.Shown(), set - 1);
    EXPECT_LE(f.Shown(), set);

    // Off hides them all; on again draws a new set size and starts with none shown.
    f.spawner->Object().SetActive(false);
    EXPECT_EQ(f.Shown(), 0);
    f.spawner->Object().SetActive(true);
    EXPECT_EQ(f.Shown(), 0);
    EXPECT_EQ(f.spawner->_ballsAll.size(), 60u);
}

TEST(BackgroundBalls, SpawnersWithFewerBallsThanASetShowThoseTheyHave) {
    FallFixture f(5);
    f.spawner->Object().SetActive(true);
    // At a drop every 0.2 s, three seconds allow about fifteen drops, so the five balls are used
    // more than once and the active list must still hold five.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_EQ(f.Shown(), 5);
    EXPECT_EQ(f.spawner->_ballsActive.size(), 5u);

    auto& rotation = f.root.CreateChild("Rotation").AddComponent<TA_BGAnimations_BallSpawnerRotation>();
    for (int i = 0; i < 6; ++i) {
        rotation._balls.emplace_back(&f.root.CreateChild("Drift_" + std::to_string(i)));
    }
    // The rotation spawner takes its balls during this step, so its list has to be filled before
    // it. Its set is at least 15, yet there are just six balls: they all end up in the active list
    // and leave the other one empty.
    f.driver.Step();
    EXPECT_GE(rotation._ballsNumber, 15);
    EXPECT_EQ(rotation._ballsActive.size(), 6u);
    EXPECT_TRUE(rotation._ballsAll.empty());
}

}  // namespace
}  // namespace Tovak::BingoClient
