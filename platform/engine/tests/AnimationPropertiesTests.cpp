/*
 * Checks how a clip's curves find and move properties: a path picks the object, a property name
 * picks the value, and an optional channel picks one part of it. A test component's properties are
 * registered first, then a clip is posed at a chosen time on a small tree and the objects are read
 * back. Curves that find no target must not disturb the others in their clip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationProperties.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/AnimationTesting.h"

namespace Tovak::Engine {
namespace {

using Testing::Gauge;
using Testing::SceneFixture;

// Both tests call this before posing, so neither depends on the other having run.
void RegisterGauge() {
    AnimationProperties::RegisterComponent<Gauge>(
        "level", {}, [](const Gauge& gauge) { return PropertyValues{gauge.level}; },
        [](Gauge& gauge, const PropertyValues& values) { gauge.level = values[0]; });
    // The channel names set the order of the values: \"tint.a\" is the fourth, so it is values[3]
    // in the setter.
    AnimationProperties::RegisterComponent<Gauge>(
        "tint", {"r", "g", "b", "a"},
        [](const Gauge& gauge) {
            return PropertyValues{gauge.tint.r, gauge.tint.g, gauge.tint.b, gauge.tint.a};
        },
        [](Gauge& gauge, const PropertyValues& values) {
            gauge.tint = Color(values[0], values[1], values[2], values[3]);
            // Counts setter calls only; a test that assigns the tint directly leaves the count
            // alone.
            ++gauge.tintWrites;
        });
}

// A root with a gauge, a child and a grandchild, posed by one clip at a time.
struct Rig {
    // The members are built in this order, each from the ones above it, so the fixture must stay
    // first and the objects before their components.
    SceneFixture f;
    SceneObject& root = f.scene.CreateObject("Root");
    SceneObject& child = root.CreateChild("Child");
    SceneObject& grandchild = child.CreateChild("Grandchild");
    Gauge& gauge = root.AddComponent<Gauge>();
    Animation& animation = root.AddComponent<Animation>();

    void Pose(const std::shared_ptr<AnimationClip>& clip, float time) {
        Testing::Pose(animation, clip, time);
    }
};

TEST(AnimationPropertiesTests, ClipsMoveTheNamedPropertiesOfTheObjectsAtTheirPaths) {
    RegisterGauge();
    struct Case {
        const char* path;
        const char* property;
        float value;
        std::function<float(Rig&)> read;
    };
    const std::vector<Case> cases = {
        {"", "localPosition.y", 3, [](Rig& r) { return r.root.Transform().LocalPosition().y; }},
        {"Child", "localScale.z", 2, [](Rig& r) { return r.child.Transform().LocalScale().z; }},
        {"Child/Grandchild", "localEulerAngles.z", 90,
         [](Rig& r) { return r.grandchild.Transform().LocalEulerAngles().z; }},
        {"Child", "active", 0, [](Rig& r) { return r.child.ActiveSelf() ? 1.0f : 0.0f; }},
        {"", "level", 0.25f, [](Rig& r) { return r.gauge.level; }},
        {"", "tint.a", 0.5f, [](Rig& r) { return r.gauge.tint.a; }},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that no case sees what an earlier one moved.
        Rig rig;
        auto clip = std::make_shared<AnimationClip>("Move");
        // The curve ends at twice the value, so halfway through it gives the value itself: for 3
        // it runs from 0 to 6 and is 3 at 0.5.
        clip->SetCurve(c.path, c.property, AnimationCurve::Linear(0, 0, 1, 2 * c.value));
        rig.Pose(clip, 0.5f);
        EXPECT_NEAR(c.read(rig), c.value, 1e-4) << c.path << " " << c.property;
    }

    // Channels not moved keep their values, and a property is written whole once a pose.
    Rig rig;
    rig.gauge.tint = Color(0.1f, 0.2f, 0.3f, 1);
    auto fade = std::make_shared<AnimationClip>("Fade");
    fade->SetCurve("", "tint.a", AnimationCurve::Linear(0, 1, 1, 0));
    fade->SetCurve("", "tint.r", AnimationCurve::Constant(0, 1, 1));
    rig.Pose(fade, 0.25f);
    // Alpha falls from 1 to 0 over a second, so it is 0.75 at 0.25 s; red is the constant 1, and
    // green and blue stay as set above.
    EXPECT_EQ(rig.gauge.tint, Color(1, 0.2f, 0.3f, 0.75f));
    EXPECT_EQ(rig.gauge.tintWrites, 1);
}

TEST(AnimationPropertiesTests, CurvesWithNothingToMoveAreLeftOut) {
    RegisterGauge();
    Rig rig;
    auto clip = std::make_shared<AnimationClip>("Partly");
    // Four curves miss, each for its own reason: no object at the path, no gauge on the child, an
    // unknown property, an unknown channel. The fifth is valid and must still move the root.
    clip->SetCurve("Nowhere", "localPosition.x", AnimationCurve::Constant(0, 1, 5));
    clip->SetCurve("Child", "level", AnimationCurve::Constant(0, 1, 5));
    clip->SetCurve("", "wobble", AnimationCurve::Constant(0, 1, 5));
    clip->SetCurve("", "localPosition.w", AnimationCurve::Constant(0, 1, 5));
    clip->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, 1, 7));
    rig.Pose(clip, 0.5f);
    EXPECT_FLOAT_EQ(rig.root.Transform().LocalPosition().x, 7);
    EXPECT_FLOAT_EQ(rig.child.Transform().LocalPosition().x, 0);

    // An object destroyed since is looked up again: its successor at the path moves.
    auto moveChild = std::make_shared<AnimationClip>("MoveChild");
    moveChild->SetCurve("Child", "localPosition.x", AnimationCurve::Constant(0, 1, 4));
    rig.Pose(moveChild, 0);
    EXPECT_FLOAT_EQ(rig.child.Transform().LocalPosition().x, 4);
    rig.child.DestroyImmediate();
    // Same name under the same parent, so the clip's path now leads here; rig.child refers to a
    // destroyed object from this point on.
    SceneObject& successor = rig.root.CreateChild("Child");
    rig.Pose(moveChild, 0);
    EXPECT_FLOAT_EQ(successor.Transform().LocalPosition().x, 4);
}

}  // namespace
}  // namespace Tovak::Engine
