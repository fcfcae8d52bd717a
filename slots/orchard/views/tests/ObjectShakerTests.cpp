/*
 * Checks how long, how far and on which transform ObjectShaker shakes, by stepping a scene frame
 * by frame and measuring distance from a known rest point. Watch does the stepping and condenses a
 * stretch of frames into a Shaking. The tests chain Watch calls on one clock, so each call carries
 * on where the last one stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/SceneFixture.h"
#include "slots/orchard/views/ObjectShaker.h"

namespace Tovak::SlotClient {
namespace {

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Runs frames for the seconds; the farthest the transform got from the point, and whether it ever moved.
struct Shaking {
    float farthest = 0;
    bool moved = false;
};
Shaking Watch(Engine::Testing::SceneFixture& f, Engine::Transform& shaken, Engine::Vector3 rest,
              double seconds) {
    Shaking seen;
    // Counts frames as sixtieths of a second, rounded: 0.95 s gives 57 steps.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int frame = 0; frame < frames; ++frame) {
        f.driver.Step();
        const float distance = Distance(shaken.LocalPosition(), rest);
        seen.farthest = std::max(seen.farthest, distance);
        // Moved means seen away from rest, so a transform standing still off its rest point counts
        // too; the tolerance absorbs float rounding.
        seen.moved = seen.moved || distance > 1e-4f;
    }
    return seen;
}

TEST(ObjectShakerTest, ShakesWithinItsAmountForItsDurationThenRestsAndShakesAgainWhenAsked) {
    struct Case {
        float decreaseFactor;
        double shakingSeconds;
    };
    // The factor divides the shaking time: 1 s at factor 1, 0.5 s at factor 2.
    for (const Case c : {Case{1, 1}, Case{2, 0.5}}) {
        SCOPED_TRACE(c.decreaseFactor);
        Engine::Testing::SceneFixture f;
        Engine::SceneObject& object = f.scene.CreateObject("Shaken");
        object.Transform().SetLocalPosition({1, 2, 0});
        auto& shaker = object.AddComponent<ObjectShaker>();
        shaker.decreaseFactor = c.decreaseFactor;
        const Engine::Vector3 rest(1, 2, 0);
        const Shaking during = Watch(f, object.Transform(), rest, c.shakingSeconds - 0.05);
        EXPECT_TRUE(during.moved);
        EXPECT_LE(during.farthest, shaker.shakeAmount + 1e-4f);
        // These 6 frames straddle the expected end, so neither the check before nor the one after
        // depends on the exact last frame.
        Watch(f, object.Transform(), rest, 0.1);
        EXPECT_FALSE(Watch(f, object.Transform(), rest, 1).moved) << "at rest once the time is used";
        EXPECT_EQ(shaker.shakeDuration, 0);

        // At factor 2 this lasts 0.25 s, so the 0.2 s watch still falls inside the shake; 0.7 s in
        // total outlasts both cases.
        shaker.shakeDuration = 0.5f;
        EXPECT_TRUE(Watch(f, object.Transform(), rest, 0.2).moved);
        Watch(f, object.Transform(), rest, 0.5);
        EXPECT_FLOAT_EQ(Distance(object.Transform().LocalPosition(), rest), 0);
    }
}

TEST(ObjectShakerTest, ShakesTheTransformTheSceneGaveItAboutWhereItStoodWhenEnabled) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& target = f.scene.CreateObject("Target");
    Engine::SceneObject& holder = f.scene.CreateObject("Holder");
    // Inactive until the target is assigned and placed, since the rest point is taken when the
    // shaker is enabled.
    holder.SetActive(false);
    auto& shaker = holder.AddComponent<ObjectShaker>();
    shaker.objTransform = &target.Transform();
    target.Transform().SetLocalPosition({-3, 0, 0});
    holder.SetActive(true);
    EXPECT_TRUE(Watch(f, target.Transform(), {-3, 0, 0}, 0.5).moved);
    EXPECT_FLOAT_EQ(Distance(holder.Transform().LocalPosition(), {}), 0);
    Watch(f, target.Transform(), {-3, 0, 0}, 0.6);
    EXPECT_FLOAT_EQ(Distance(target.Transform().LocalPosition(), {-3, 0, 0}), 0);
}

}  // namespace
}  // namespace Tovak::SlotClient
