#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/TimeSpan.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/ICollisionReceiver2D.h"
#include "platform/engine/physics/PhysicsScene2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Engine {
namespace {

using Core::TimeSpan;

// Keeps the contacts its object hears; a hook may act on each.
class ContactLog : public Component, public ICollisionReceiver2D {
public:
    std::vector<Collision2D> heard;
    std::function<void(const Collision2D&)> hook;

    void OnCollisionEnter2D(const Collision2D& collision) override {
        heard.push_back(collision);
        if (hook) {
            hook(collision);
        }
    }
};

// Keeps the colliders its object overlaps as trigger areas begin to; a hook may act on each.
class OverlapLog : public Component, public ITriggerReceiver2D {
public:
    std::vector<Collider2D*> heard;
    std::function<void(Collider2D&)> hook;

    void OnTriggerEnter2D(Collider2D& other) override {
        heard.push_back(&other);
        if (hook) {
            hook(other);
        }
    }
};

struct PhysicsFixture : Testing::SceneFixture {
    SceneObject& root = scene.CreateObject("Physics");
    PhysicsScene2D& physics = root.AddComponent<PhysicsScene2D>();

    Rigidbody2D& Ball(const std::string& name, Vector2 at, float radius = 0.5f) {
        SceneObject& object = root.CreateChild(name);
        object.Transform().SetPosition({at.x, at.y, 2});
        auto& body = object.AddComponent<Rigidbody2D>();
        object.AddComponent<CircleCollider2D>().SetRadius(radius);
        return body;
    }
    Rigidbody2D& Floor(const std::string& name, float y) {
        SceneObject& object = root.CreateChild(name);
        object.Transform().SetPosition({0, y, 0});
        auto& body = object.AddComponent<Rigidbody2D>();
        body.SetBodyType(RigidbodyType2D::Static);
        object.AddComponent<BoxCollider2D>().SetSize({20, 1});
        return body;
    }
};

TEST(Physics2D, ABodyFallsUnderGravityOnTheFixedStep) {
    PhysicsFixture f;
    Rigidbody2D& ball = f.Ball("Ball", {1, 5});
    Rigidbody2D& still = f.Ball("Still", {4, 5});
    still.SetGravityScale(0);

    // A frame shorter than the step moves nothing; the time is kept for the next frame.
    f.driver.Step(TimeSpan::FromMilliseconds(15));
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 5);
    f.driver.Step(TimeSpan::FromMilliseconds(15));
    EXPECT_LT(ball.GetTransform().Position().y, 5);

    // One second in frames of 1/60: 50 steps of 0.02 s, so v = g t and the fall is about g t^2 / 2.
    f.driver.RunFor(TimeSpan::FromSeconds(1) - TimeSpan::FromMilliseconds(30));
    EXPECT_NEAR(ball.Velocity().y, -9.81f, 0.3f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 5 - 9.81f / 2, 0.3f);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().x, 1);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().z, 2);
    EXPECT_FLOAT_EQ(still.GetTransform().Position().y, 5);

    // Moved by hand, it goes on from the new place; disabled, it stays and keeps its velocity.
    ball.GetTransform().SetPosition({-3, 8, 2});
    f.driver.Step();
    EXPECT_NEAR(ball.GetTransform().Position().x, -3, 1e-4f);
    EXPECT_GT(ball.GetTransform().Position().y, 7.5f);
    ball.SetEnabled(false);
    const float stopped = ball.GetTransform().Position().y;
    f.driver.StepFrames(10);
    EXPECT_FALSE(ball.IsSimulated());
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, stopped);
    EXPECT_LT(ball.Velocity().y, -9);
}

TEST(Physics2D, AContactIsToldWithItsNormalAndTheOtherName) {
    PhysicsFixture f;
    Rigidbody2D& ball = f.Ball("Ball", {0, 2});
    SceneObject& floor = f.Floor("Wall_Bottom", 0).Object();
    auto& ballLog = ball.Object().AddComponent<ContactLog>();
    auto& floorLog = floor.AddComponent<ContactLog>();
    ballLog.hook = [&](const Collision2D&) { EXPECT_TRUE(f.driver.Loop().IsMainThread()); };

    ASSERT_TRUE(f.driver.RunUntil([&] { return !ballLog.heard.empty(); }, 120));
    ASSERT_EQ(ballLog.heard.size(), 1u);
    const Collision2D& hit = ballLog.heard[0];
    EXPECT_EQ(hit.otherName, "Wall_Bottom");
    EXPECT_EQ(hit.otherObject.Get(), &floor);
    EXPECT_NEAR(hit.normal.x, 0, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);  // from the floor towards the ball
    EXPECT_NEAR(hit.point.y, 0.5f, 0.05f);
    ASSERT_EQ(floorLog.heard.size(), 1u);
    EXPECT_EQ(floorLog.heard[0].otherName, "Ball");
    EXPECT_NEAR(floorLog.heard[0].normal.y, -1, 1e-4f);

    // Resting on the floor begins no new contact.
    f.driver.StepFrames(30);
    EXPECT_EQ(ballLog.heard.size(), 1u);
}

TEST(Physics2D, BodiesRemovedInsideACallbackAreSafe) {
    PhysicsFixture f;
    // Two balls land together: the first one told disables the other and destroys itself.
    Rigidbody2D& left = f.Ball("Left", {-2, 2});
    Rigidbody2D& right = f.Ball("Right", {2, 2});
    f.Floor("Floor", 0);
    int told = 0;
    left.Object().AddComponent<ContactLog>().hook = [&](const Collision2D&) {
        ++told;
        right.Object().SetActive(false);
        left.Object().DestroyImmediate();
    };
    right.Object().AddComponent<ContactLog>().hook = [&](const Collision2D&) {
        ++told;
        left.Object().SetActive(false);
        right.Object().DestroyImmediate();
    };

    ASSERT_TRUE(f.driver.RunUntil([&] { return told > 0; }, 120));
    // Only one of them heard its contact: the other was gone before its turn.
    EXPECT_EQ(told, 1);
    f.driver.StepFrames(30);

    // The scene goes on with a new body, and disabling the scene from a callback ends its step safely.
    Rigidbody2D& late = f.Ball("Late", {0, 2});
    late.Object().AddComponent<ContactLog>().hook = [&](const Collision2D&) { f.physics.SetEnabled(false); };
    ASSERT_TRUE(f.driver.RunUntil([&] { return !late.IsSimulated(); }, 120));
    f.driver.StepFrames(5);
    f.physics.SetEnabled(true);
    EXPECT_TRUE(late.IsSimulated());
}

// A trigger area lets a ball through and tells both sides once for each overlap that begins: a ball resting
// inside it is not told again; one taken off inside the callback and dropped again is a new overlap.
TEST(Physics2D, ATriggerAreaIsToldOnceForEachBodyThatComesIntoIt) {
    PhysicsFixture f;
    f.Floor("Floor", 0);
    SceneObject& area = f.root.CreateChild("Basket");
    area.Transform().SetPosition({0, 1.5f, 0});
    area.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    auto& trigger = area.AddComponent<BoxCollider2D>();
    trigger.SetSize({4, 2});
    trigger.SetIsTrigger(true);
    auto& areaLog = area.AddComponent<OverlapLog>();
    Rigidbody2D& ball = f.Ball("Ball", {0, 6}, 0.25f);
    auto& ballLog = ball.Object().AddComponent<OverlapLog>();
    auto& contacts = ball.Object().AddComponent<ContactLog>();

    ASSERT_TRUE(f.driver.RunUntil([&] { return !areaLog.heard.empty(); }, 120));
    ASSERT_EQ(areaLog.heard.size(), 1u);
    EXPECT_EQ(areaLog.heard[0], ball.Object().GetComponent<CircleCollider2D>());
    ASSERT_EQ(ballLog.heard.size(), 1u);
    EXPECT_EQ(ballLog.heard[0], &trigger);
    EXPECT_TRUE(contacts.heard.empty()) << "an area is no contact";
    // Through the area onto the floor, resting inside the area.
    f.driver.StepFrames(90);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.75f, 0.05f) << "the ball passed through the area";
    EXPECT_EQ(contacts.heard.size(), 1u) << "the floor";
    EXPECT_EQ(areaLog.heard.size(), 1u) << "resting inside, not told again";
    EXPECT_EQ(ballLog.heard.size(), 1u);

    // Taken off from inside the callback (as a pooled ball is), then dropped again.
    ball.GetTransform().SetPosition({1, 6, 2});
    areaLog.hook = [&](Collider2D& other) { other.Object().SetActive(false); };
    ASSERT_TRUE(f.driver.RunUntil([&] { return areaLog.heard.size() == 2; }, 120));
    EXPECT_FALSE(ball.IsSimulated());
    EXPECT_EQ(ballLog.heard.size(), 1u) << "the ball was off the board before its turn";
    areaLog.hook = nullptr;
    ball.GetTransform().SetPosition({-1, 6, 2});
    ball.Object().SetActive(true);
    ASSERT_TRUE(f.driver.RunUntil([&] { return areaLog.heard.size() == 3; }, 120));
    EXPECT_EQ(ballLog.heard.size(), 2u);
}

// A body put to sleep hangs where it is until woken; one that comes to rest falls asleep by itself, and the
// floor's going wakes it.
TEST(Physics2D, ASleepingBodyStaysUntilItIsWoken) {
    PhysicsFixture f;
    Rigidbody2D& hanging = f.Ball("Hanging", {3, 5});
    hanging.Sleep();
    EXPECT_FALSE(hanging.IsAwake());
    f.driver.StepFrames(30);
    EXPECT_FLOAT_EQ(hanging.GetTransform().Position().y, 5);
    EXPECT_FALSE(hanging.IsAwake());
    hanging.WakeUp();
    EXPECT_TRUE(hanging.IsAwake());
    f.driver.StepFrames(10);
    EXPECT_LT(hanging.GetTransform().Position().y, 5);

    // Asleep before it joins the scene, it joins asleep.
    Rigidbody2D& late = f.Ball("Late", {-3, 5});
    late.SetEnabled(false);
    late.Sleep();
    late.SetEnabled(true);
    f.driver.StepFrames(10);
    EXPECT_FLOAT_EQ(late.GetTransform().Position().y, 5);

    Rigidbody2D& floor = f.Floor("Floor", 0);
    Rigidbody2D& resting = f.Ball("Resting", {0, 0.5f + 0.5f});
    ASSERT_TRUE(f.driver.RunUntil([&] { return !resting.IsAwake(); }, 120)) << "at rest, it falls asleep";
    floor.Object().SetActive(false);
    EXPECT_TRUE(resting.IsAwake()) << "its support gone";
    f.driver.StepFrames(10);
    EXPECT_LT(resting.GetTransform().Position().y, 0.9f);
}

// A frozen axis is not moved by gravity, by its velocity or by a ball that hits it; cleared and woken, the
// body falls.
TEST(Physics2D, AFrozenBodyIsNotMovedAlongWhatIsFrozen) {
    struct Case {
        RigidbodyConstraints2D constraints;
        bool movesAcross;
        bool falls;
    };
    for (const Case& c : {Case{RigidbodyConstraints2D::FreezeAll, false, false},
                          Case{RigidbodyConstraints2D::FreezePosition, false, false},
                          Case{RigidbodyConstraints2D::FreezePositionX, false, true},
                          Case{RigidbodyConstraints2D::FreezePositionY, true, false},
                          Case{RigidbodyConstraints2D::None, true, true}}) {
        PhysicsFixture f;
        const auto at = static_cast<unsigned>(c.constraints);
        Rigidbody2D& body = f.Ball("Body", {0, 5});
        body.SetConstraints(c.constraints);
        body.SetVelocity({2, 0});
        // A ball dropped onto its right shoulder.
        f.Ball("Hitter", {0.4f, 6.2f}, 0.2f);
        f.driver.StepFrames(30);
        const Vector3 place = body.GetTransform().Position();
        EXPECT_EQ(place.x != 0, c.movesAcross) << at;
        EXPECT_EQ(place.y < 5, c.falls) << at;
        if (Has(c.constraints, RigidbodyConstraints2D::FreezeRotation)) {
            EXPECT_FLOAT_EQ(body.GetTransform().EulerAngles().z, 0) << at;
        }
        body.SetConstraints(RigidbodyConstraints2D::None);
        body.WakeUp();
        f.driver.StepFrames(10);
        EXPECT_LT(body.GetTransform().Position().y, place.y) << at;
    }
}

}  // namespace
}  // namespace Tovak::Engine
