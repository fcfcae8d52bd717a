// World values are kept between reads until something that places objects changes. Each change below must
// show in the very next read, as it does when everything is computed afresh.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/testing/UiFixture.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;
using Testing::UiFixture;

// Three rectangles nested under the canvas, so that a change at any level should reach the
// innermost one, and a fourth beside them to serve as another parent. The camera exists from the
// start, but a case has to hand it to the canvas itself.
struct Chain : UiFixture {
    RectTransform& outer = AddRect(canvasObject, "Outer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
    RectTransform& middle = AddRect(outer.Object(), "Middle", {0, 0}, {0.5f, 1}, {0, 0}, {10, 10}, {0, 0});
    RectTransform& inner = AddRect(middle.Object(), "Inner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 20});
    RectTransform& other = AddRect(canvasObject, "Other", {0, 0}, {0, 0}, {0, 0}, {300, 300}, {200, 200});
    SceneObject& cameraObject = scene.CreateObject("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();

    Chain() {
        world.SetScreenSize(1080, 1920);
        cameraObject.Transform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographic(true);
    }
};

// What the chain's reads give, for comparing a read from memory with one computed afresh.
struct Reads {
    std::array<Vector3, 4> corners;
    Vector3 position;
    Vector2 size;
    Vector3 right;
};

// Asks for all four values at once, so that one call both compares the rectangle and leaves its
// world values in memory for the next read.
Reads Read(const RectTransform& rect) {
    return {rect.WorldCorners(), rect.Position(), rect.Size(), rect.Right()};
}

::testing::AssertionResult Same(const Reads& kept, const Reads& fresh) {
    // Stops at the first value that differs and adds its name to the message, so a failure tells
    // which of the reads was stale.
    for (std::size_t corner = 0; corner < 4; ++corner) {
        if (auto near = Near(kept.corners[corner], fresh.corners[corner]); !near) {
            return near << " (corner " << corner << ")";
        }
    }
    if (auto near = Near(kept.position, fresh.position); !near) {
        return near << " (position)";
    }
    if (auto near = Near(kept.size, fresh.size); !near) {
        return near << " (size)";
    }
    return Near(kept.right, fresh.right) << " (right)";
}

TEST(PlacementCacheTests, EveryChangeThatMovesARectangleShowsInTheNextRead) {
    Chain f;
    struct Change {
        const char* what;
        std::function<void(Chain&)> apply;
    };
    // The changes run in this order on one chain and add up, so an entry may rely on those before
    // it. The inner rectangle goes to the other parent before it comes back to the middle one, and
    // the camera is given to the canvas before its own changes are tried. Destroying the camera
    // and switching off the canvas come last, as no later entry needs them.
    const Change changes[] = {
        {"a grandparent's anchored position",
         [](Chain& c) {
             c.outer.SetAnchoredPosition({30, -20});
         }},
        {"a parent's size",
         [](Chain& c) {
             c.middle.SetSizeDelta({-50, 0});
         }},
        {"a parent's anchors",
         [](Chain& c) {
             c.middle.SetAnchorMax({0.25f, 1});
         }},
        {"a parent's pivot",
         [](Chain& c) {
             c.middle.SetPivot({0.5f, 0.5f});
         }},
        {"a grandparent's offsets",
         [](Chain& c) {
             c.outer.SetOffsetMin({70, 90});
         }},
        {"a grandparent's scale",
         [](Chain& c) {
             c.outer.SetLocalScale({2, 0.5f, 1});
         }},
        {"a grandparent's rotation",
         [](Chain& c) {
             c.outer.SetLocalEulerAngles({0, 0, 30});
         }},
        {"its own inset", [](Chain& c) { c.inner.SetInsetAndSizeFromParentEdge(RectEdge::Left, 12, 34); }},
        {"its parent", [](Chain& c) { c.inner.Object().SetParent(&c.other.Object(), false); }},
        {"its parent, keeping its place", [](Chain& c) { c.inner.Object().SetParent(&c.middle.Object()); }},
        {"the screen's size", [](Chain& c) { c.world.SetScreenSize(720, 1600); }},
        {"the scaler's reference",
         [](Chain& c) {
             c.scaler.SetReferenceResolution({540, 960});
         }},
        {"the scaler's match", [](Chain& c) { c.scaler.SetMatchWidthOrHeight(1); }},
        {"the scaler switched off", [](Chain& c) { c.scaler.SetEnabled(false); }},
        {"a canvas on a camera",
         [](Chain& c) {
             // From here on the canvas is placed by the camera, which is what lets the camera
             // entries below move the rectangle.
             c.canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
             c.canvas.SetWorldCamera(&c.camera);
         }},
        {"the camera moved",
         [](Chain& c) {
             c.cameraObject.Transform().SetLocalPosition({3, 4, -10});
         }},
        {"the camera's size", [](Chain& c) { c.camera.SetOrthographicSize(3); }},
        {"the camera's viewport",
         [](Chain& c) {
             c.camera.SetViewport({0, 0, 0.5f, 0.5f});
         }},
        {"the canvas's distance", [](Chain& c) { c.canvas.SetPlaneDistance(20); }},
        {"the camera destroyed", [](Chain& c) { c.cameraObject.DestroyImmediate(); }},
        {"the canvas switched off", [](Chain& c) { c.canvas.SetEnabled(false); }},
    };
    for (const Change& change : changes) {
        // This read is needed even apart from the comparison: it fills the memory that the change
        // must then make stale.
        const Reads before = Read(f.inner);
        change.apply(f);
        // Taken before Placement::Changed, which forces the next read to compute everything again.
        // In the other order both reads would be fresh and a missed change would go unseen.
        const Reads kept = Read(f.inner);
        Placement::Changed();
        EXPECT_TRUE(Same(kept, Read(f.inner))) << change.what;
        // Guards the case itself: a change that moved nothing would pass the check above even if
        // the memory were never dropped.
        EXPECT_FALSE(Same(before, kept)) << change.what << " moved nothing";
    }
}

TEST(PlacementCacheTests, ACopyAndAPlainTransformAreNotReadFromTheOriginalsMemory) {
    Chain f;
    SceneObject& plain = f.scene.CreateObject("Plain");
    SceneObject& child = plain.CreateChild("Child");
    child.Transform().SetLocalPosition({1, 2, 3});
    plain.Transform().SetLocalScale({2, 2, 2});
    // The parent's scale of 2 turns the local (1, 2, 3) into (2, 4, 6). The quarter turn below
    // then maps (x, y) to (-y, x), giving (-4, 2, 6), and up becomes (-1, 0, 0). Reading between
    // the two changes is what would expose a kept value.
    EXPECT_TRUE(Near(child.Transform().Position(), {2, 4, 6}));
    plain.Transform().Rotate({0, 0, 90});
    EXPECT_TRUE(Near(child.Transform().Position(), {-4, 2, 6}));
    EXPECT_TRUE(Near(child.Transform().Up(), {-1, 0, 0}));

    // A copy under another parent has its own world values from its first read.
    const Vector3 original = f.inner.Position();
    SceneObject& copy = Instantiate(f.inner.Object(), f.other.Object());
    EXPECT_FALSE(Near(copy.Transform().Position(), original));
    Placement::Changed();
    // The second copy has never been read and has the same parent and local values, so its place
    // is what the first copy must give.
    EXPECT_TRUE(Near(copy.Transform().Position(),
                     Instantiate(f.inner.Object(), f.other.Object()).Transform().Position()));
}

// What the world holds (which objects hold which components, shown or not) is counted apart from where
// things are: every change of it counts, and moves alone do not, so that what is found by walking the world
// is kept while things only move.
TEST(PlacementCacheTests, WhatTheWorldHoldsCountsItsChangesAndNotMoves) {
    Chain f;
    struct Change {
        const char* what;
        std::function<void(Chain&)> apply;
        bool changesStructure;
    };
    // The order matters here too. An object has to be hidden before showing it is a change, and
    // the child made first is the one destroyed later through Child(0). The inner rectangle is
    // gone after it is destroyed at once, so no later entry may use it. The moves at the end set
    // values that differ from the present ones, since setting the same value counts nothing.
    const Change changes[] = {
        {"a child made", [](Chain& c) { c.other.Object().CreateChild("Made"); }, true},
        {"a root made", [](Chain& c) { c.scene.CreateObject("Root"); }, true},
        {"a copy made", [](Chain& c) { Instantiate(c.other.Object(), c.canvasObject); }, true},
        {"a component added", [](Chain& c) { c.other.Object().AddComponent<Camera>(); }, true},
        {"a component disabled", [](Chain& c) { c.camera.SetEnabled(false); }, true},
        {"an object hidden", [](Chain& c) { c.middle.Object().SetActive(false); }, true},
        {"an object shown", [](Chain& c) { c.middle.Object().SetActive(true); }, true},
        {"a parent changed", [](Chain& c) { c.inner.Object().SetParent(&c.other.Object(), false); }, true},
        {"an object destroyed later", [](Chain& c) { c.other.Object().Child(0).Destroy(); }, true},
        {"an object destroyed now", [](Chain& c) { c.inner.Object().DestroyImmediate(); }, true},
        {"a position",
         [](Chain& c) {
             c.outer.SetAnchoredPosition({30, -20});
         },
         false},
        {"a size",
         [](Chain& c) {
             c.middle.SetSizeDelta({-50, 0});
         },
         false},
        {"a rotation",
         [](Chain& c) {
             c.cameraObject.Transform().SetLocalEulerAngles({0, 0, 10});
         },
         false},
        {"the screen's size", [](Chain& c) { c.world.SetScreenSize(720, 1600); }, false},
    };
    for (const Change& change : changes) {
        const std::uint64_t structure = Placement::Structure();
        const std::uint64_t placement = Placement::Version();
        change.apply(f);
        // Checked both ways: a structural change must alter the number and a move must leave it
        // alone. No frame runs in between, so the delayed destruction has to count when it is
        // asked for, not when it is carried out.
        EXPECT_EQ(Placement::Structure() != structure, change.changesStructure) << change.what;
        // The placement version changes for every entry, structural ones included, so it can't be
        // used to tell a move from a change of structure.
        EXPECT_NE(Placement::Version(), placement) << change.what;
    }
}

// Setting a place, a scale or an anchored position that an object already has, as a scrolling list or an
// animation holding a pose does every frame, moves nothing and does not count; the same setter with another
// value does.
TEST(PlacementCacheTests, SettingWhatAnObjectAlreadyHasCountsNoChange) {
    Chain f;
    struct Set {
        const char* what;
        std::function<void(Chain&, float)> apply;
    };
    const Set sets[] = {
        {"an anchored position",
         [](Chain& c, float v) {
             c.other.SetAnchoredPosition({v, 300});
         }},
        {"an anchored x", [](Chain& c, float v) { c.other.SetAnchoredPositionX(v); }},
        {"an anchored y", [](Chain& c, float v) { c.other.SetAnchoredPositionY(v); }},
        {"a local position",
         [](Chain& c, float v) {
             c.cameraObject.Transform().SetLocalPosition({v, 0, -10});
         }},
        {"a local scale",
         [](Chain& c, float v) {
             // Dividing by 300 turns the shared test values into scales: 300 gives 1, and 310
             // gives about 1.03.
             c.inner.SetLocalScale({1, v / 300, 1});
         }},
    };
    for (const Set& set : sets) {
        // Brings the object to 300 whatever it had before, as an earlier entry may have left it at
        // 310. The version is read only afterwards, so this first call may count or not.
        set.apply(f, 300);
        const std::uint64_t placement = Placement::Version();
        set.apply(f, 300);
        EXPECT_EQ(Placement::Version(), placement) << set.what;
        // Shows that the setter does reach the counter; without this, one that never counted
        // anything would pass.
        set.apply(f, 310);
        EXPECT_NE(Placement::Version(), placement) << set.what;
    }
}

}  // namespace
}  // namespace Tovak::Engine
