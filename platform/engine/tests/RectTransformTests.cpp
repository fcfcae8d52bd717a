/*
 * Checks where anchored rectangles end up, with expected numbers worked out by hand. A rectangle's
 * size is the span of its anchors in the parent plus its size delta, and its pivot lies at the
 * anchored position measured from the anchors. Most tests build a small tree on a 1080 x 1920
 * canvas, change something and read sizes and corners straight away, with no layout step between.
 * Corners run from the lower left through the upper left and upper right to the lower right. The
 * canvas has its centre at (540, 960) in world space, which explains the offsets in the checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/testing/UiFixture.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;
using Testing::UiFixture;

// The values that place a rectangle, in the order AddRect takes them. With a parent width of 400,
// anchors at 0 and 1 and a size delta of -40, the width is 400 - 40 = 360.
struct Anchoring {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 position;
    Vector2 sizeDelta;
};

// Placements under a 400 x 300 panel and under the 1080 x 1920 canvas itself, each with the size and the
// corners (lower left, upper right) it must take in its parent's space.
TEST(RectTransformTests, AnchorsAndPivotsPlaceTheRectangleInItsParent) {
    // The corners are measured from the parent's pivot, which is the centre for both parents, so
    // negative values lie to the left or below.
    struct Expected {
        Vector2 size;
        Vector2 min;
        Vector2 max;
    };
    struct Case {
        const char* name;
        Anchoring placement;
        Expected underPanel;
        Expected underCanvas;
    };
    // For the top-left corner under the panel, the anchors meet at (-200, 150). The position (10,
    // -10) puts the pivot, here the upper left corner, at (-190, 140), and a size of 100 x 50 then
    // reaches to (-90, 90).
    const std::vector<Case> cases = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}},
         {{100, 50}, {-40, -5}, {60, 45}},
         {{100, 50}, {-40, -5}, {60, 45}}},
        {"stretched with insets 10, 20, 30, 40",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}},
         {{360, 240}, {-190, -130}, {170, 110}},
         {{1040, 1860}, {-530, -940}, {510, 920}}},
        {"top-left corner",
         {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}},
         {{100, 50}, {-190, 90}, {-90, 140}},
         {{100, 50}, {-530, 900}, {-430, 950}}},
        {"strip along the top",
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}},
         {{400, 120}, {-200, 30}, {200, 150}},
         {{1080, 120}, {-540, 840}, {540, 960}}},
        {"middle half, pivot at its corner",
         {{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {0, 0}},
         {{200, 150}, {-100, -75}, {100, 75}},
         {{540, 960}, {-270, -480}, {270, 480}}},
        {"bottom-right corner",
         {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {30, 30}},
         {{30, 30}, {165, -145}, {195, -115}},
         {{30, 30}, {505, -955}, {535, -925}}},
    };
    UiFixture f;
    // The panel sits at the canvas's centre, so both parents have their origin at (540, 960) and
    // the same world check serves for either.
    RectTransform& panel = UiFixture::AddRect(f.canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                                              {0.5f, 0.5f}, {0, 0}, {400, 300});
    for (const Case& c : cases) {
        for (RectTransform* parent : {&panel, &f.CanvasRect()}) {
            const Expected& expected = parent == &panel ? c.underPanel : c.underCanvas;
            const Anchoring& p = c.placement;
            RectTransform& rect = UiFixture::AddRect(parent->Object(), c.name, p.anchorMin, p.anchorMax,
                                                     p.pivot, p.position, p.sizeDelta);
            const std::string where =
                std::string(c.name) + (parent == &panel ? " under the panel" : " under the canvas");
            EXPECT_TRUE(Near(rect.Size(), expected.size)) << where;
            // Rect() is in the rectangle's own space with the pivot at the origin. A pivot of (0,
            // 1) and a size of 100 x 50 give a lower left corner of (0, -50).
            EXPECT_TRUE(Near(rect.Rect(), Rect(-p.pivot.x * expected.size.x, -p.pivot.y * expected.size.y,
                                               expected.size.x, expected.size.y)))
                << where;
            // Local corners are measured from the rectangle's own pivot, so the local position is
            // added to bring them into the parent's space. In the top-left case (-190, 140) + (0,
            // -50) = (-190, 90).
            const auto corners = rect.LocalCorners();
            const Vector3 local = rect.LocalPosition();
            EXPECT_TRUE(Near(Vector2(local.x + corners[0].x, local.y + corners[0].y), expected.min)) << where;
            EXPECT_TRUE(Near(Vector2(local.x + corners[2].x, local.y + corners[2].y), expected.max)) << where;
            // The canvas on its 1080 x 1920 screen: layout units are pixels from the lower-left corner.
            const auto world = rect.WorldCorners();
            EXPECT_TRUE(Near(world[0], {540 + expected.min.x, 960 + expected.min.y, 0})) << where;
            EXPECT_TRUE(Near(world[2], {540 + expected.max.x, 960 + expected.max.y, 0})) << where;
        }
    }
}

TEST(RectTransformTests, UnderAParentWithoutARectTheAnchorsMeetAtItsOrigin) {
    UiFixture f;
    SceneObject& plain = f.scene.CreateObject("Plain");
    plain.Transform().SetPosition({100, 200, 0});
    // A parent without a rectangle has no size to stretch over, so anchors from 0 to 1 add nothing
    // and the size is the size delta alone.
    RectTransform& stretched =
        UiFixture::AddRect(plain, "Stretched", {0, 0}, {1, 1}, {0, 1}, {10, -10}, {50, 40});
    EXPECT_TRUE(Near(stretched.Size(), {50, 40}));
    EXPECT_TRUE(Near(stretched.LocalPosition(), {10, -10, 0}));
    // Corner 1, the upper left, is where the pivot (0, 1) lies: (100 + 10, 200 - 10).
    EXPECT_TRUE(Near(stretched.WorldCorners()[1], {110, 190, 0}));
}

TEST(RectTransformTests, ParentsResizingMoveAndStretchTheirChildren) {
    UiFixture f;
    RectTransform& panel = UiFixture::AddRect(f.canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                                              {0.5f, 0.5f}, {0, 0}, {400, 300});
    RectTransform& strip =
        UiFixture::AddRect(panel.Object(), "Strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    // A third level, to show that a change of the panel reaches its grandchildren through the
    // strip.
    RectTransform& corner =
        UiFixture::AddRect(strip.Object(), "Corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {20, 20});

    // The panel's anchors meet in a point, so its size does not depend on the canvas and grows
    // evenly about the centred pivot.
    panel.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 600);
    panel.SetSizeWithCurrentAnchors(RectAxis::Vertical, 500);
    EXPECT_TRUE(Near(strip.Size(), {600, 100}));
    // The strip hangs from the panel's top edge, which is now 500 / 2 = 250 above the centre.
    EXPECT_TRUE(Near(strip.LocalPosition(), {0, 250, 0}));
    // The lower right corner: the strip's right edge is at 600 / 2 = 300, and its lower edge at
    // 250 - 100 = 150.
    EXPECT_TRUE(Near(corner.WorldCorners()[3], {540 + 300, 960 + 150, 0}));
    // A stretched rectangle's size under its anchors: the size delta is what is left beyond the parent's.
    strip.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500);
    // The anchors already span the panel's 600, so a width of 500 needs a delta of 500 - 600 =
    // -100.
    EXPECT_TRUE(Near(strip.SizeDelta(), {-100, 100}));
    EXPECT_TRUE(Near(strip.Size(), {500, 100}));
}

TEST(RectTransformTests, SettersKeepWhatTheySayTheyKeep) {
    UiFixture f;
    RectTransform& rect = UiFixture::AddRect(f.canvasObject, "Rect", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {10, 20}, {100, 50});
    // The pivot moves the rectangle about its anchored position.
    rect.SetPivot({0, 0});
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {10, 20}));
    // The lower left corner was at (500, 955) under the centred pivot. With the pivot moved there,
    // that corner takes the anchored point (540 + 10, 960 + 20).
    EXPECT_TRUE(Near(rect.WorldCorners()[0], {550, 980, 0}));
    // Per-axis setters.
    rect.SetAnchoredPositionX(-30);
    rect.SetAnchoredPositionY(40);
    rect.SetSizeDeltaX(60);
    rect.SetSizeDeltaY(70);
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {-30, 40}));
    EXPECT_TRUE(Near(rect.Size(), {60, 70}));
    // A world position moves the anchored position.
    rect.SetPosition({600, 1000, 5});
    // The anchors meet at the canvas's centre, so the anchored position is (600 - 540, 1000 -
    // 960). It has no depth; the 5 is kept in the local position alone.
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {60, 40}));
    EXPECT_TRUE(Near(rect.LocalPosition(), {60, 40, 5}));
    // Offsets from the anchors.
    rect.SetAnchors({0, 0}, {1, 1});
    // Each offset is the distance of one corner from its anchor, and setting one must leave the
    // other corner in place. The lower left goes to (20, 30) and the upper right to (1080 - 40,
    // 1920 - 50).
    rect.SetOffsetMin({20, 30});
    rect.SetOffsetMax({-40, -50});
    EXPECT_TRUE(Near(rect.Size(), {1080 - 60, 1920 - 80}));
    EXPECT_TRUE(Near(rect.OffsetMin(), {20, 30}));
    EXPECT_TRUE(Near(rect.OffsetMax(), {-40, -50}));
    // The depth of 5 set earlier is still there: neither the anchors nor the offsets touch it.
    EXPECT_TRUE(Near(rect.WorldCorners()[0], {20, 30, 5}));
    EXPECT_TRUE(Near(rect.WorldCorners()[2], {1040, 1870, 5}));
}

TEST(RectTransformTests, InsetFromEachParentEdge) {
    struct Case {
        RectEdge edge;
        Vector2 expectedMin;
        Vector2 expectedMax;
    };
    // A 400 x 300 panel; an inset of 10 and a size of 50 along the edge's axis, the other axis centred at 20.
    const std::vector<Case> cases = {
        {RectEdge::Left, {-190, -5}, {-140, 45}},
        {RectEdge::Right, {140, -5}, {190, 45}},
        {RectEdge::Bottom, {-40, -140}, {60, -90}},
        {RectEdge::Top, {-40, 90}, {60, 140}},
    };
    UiFixture f;
    RectTransform& panel = UiFixture::AddRect(f.canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                                              {0.5f, 0.5f}, {0, 0}, {400, 300});
    for (const Case& c : cases) {
        // A new child for each edge, since the call under test changes the placement and would
        // carry over into the next case.
        RectTransform& rect = UiFixture::AddRect(panel.Object(), "Child", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                 {0.5f, 0.5f}, {10, 20}, {100, 50});
        // The inset is measured inwards from the named edge. For the right edge at 200, the child
        // ends at 200 - 10 = 190 and starts at 190 - 50 = 140, while its height still runs from 20
        // - 25 to 20 + 25.
        rect.SetInsetAndSizeFromParentEdge(c.edge, 10, 50);
        const auto corners = rect.WorldCorners();
        // Taking off the canvas's centre, which is also the panel's, gives the corner in the
        // panel's space.
        EXPECT_TRUE(Near(Vector2(corners[0].x - 540, corners[0].y - 960), c.expectedMin))
            << static_cast<int>(c.edge);
        EXPECT_TRUE(Near(Vector2(corners[2].x - 540, corners[2].y - 960), c.expectedMax))
            << static_cast<int>(c.edge);
    }
}

TEST(RectTransformTests, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
    UiFixture f;
    // A column 300 wide along the left side, with its centre at (150, 960); the right one has its
    // centre at (930, 960).
    RectTransform& left =
        UiFixture::AddRect(f.canvasObject, "Left", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {300, 0});
    RectTransform& right =
        UiFixture::AddRect(f.canvasObject, "Right", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {300, 0});
    RectTransform& item = UiFixture::AddRect(left.Object(), "Item", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {10, 20}, {100, 100});
    const Vector3 before = item.WorldCenter();
    item.Object().SetParent(&right.Object(), true);
    EXPECT_TRUE(Near(item.WorldCenter(), before));
    // The item's centre is at 150 + 10 = 160 in the world, and from the right column's centre that
    // is 160 - 930 = -770.
    EXPECT_TRUE(Near(item.AnchoredPosition(), {-770, 20}));
    item.Object().SetParent(&left.Object(), false);
    EXPECT_TRUE(Near(item.AnchoredPosition(), {-770, 20}));
    // With false the anchored position is carried over as it is, so the item moves in the world
    // and ends up left of the screen.
    EXPECT_TRUE(Near(item.WorldCenter(), {150 - 770, 960 + 20, 0}));
}

TEST(RectTransformTests, AddedOverAPlainTransformItTakesTheLocalPositionAsItsAnchoredPosition) {
    UiFixture f;
    SceneObject& object = f.canvasObject.CreateChild("Late");
    object.Transform().SetLocalPosition({12, 34, 5});
    object.Transform().SetLocalScale({2, 2, 1});
    auto& rect = object.AddComponent<RectTransform>();
    // The new component takes over as the object's transform, so a reference obtained from
    // Transform() before this point no longer stands for it.
    EXPECT_EQ(&object.Transform(), &rect);
    // The anchored and local positions agree because the default anchors refer to the canvas's own
    // origin.
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {12, 34}));
    EXPECT_TRUE(Near(rect.LocalPosition(), {12, 34, 5}));
    EXPECT_TRUE(Near(rect.LocalScale(), {2, 2, 1}));
}

}  // namespace
}  // namespace Tovak::Engine
