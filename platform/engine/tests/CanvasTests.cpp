/*
 * Checks how a canvas gets its scale and its rectangle from the screen, a camera or its own
 * transform, and how objects find the canvas, canvas groups and sorting group that govern them.
 * Each test starts from a UiFixture, which supplies a world, a scene and a root canvas with a
 * scaler, and then changes settings and reads the results back straight away. The results must
 * therefore follow changes to the screen, the hierarchy and the enabled flags with no explicit
 * refresh. Lookups walk from an object up through its parents, and disabled components are passed
 * over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;
using Testing::UiFixture;

TEST(CanvasTests, TheScalerGivesTheLayoutUnitsOfEachScreen) {
    struct Case {
        const char* name;
        Vector2 screen;
        ScreenMatchMode mode;
        float match;
        float scale;
        Vector2 canvasSize;
    };
    // Matching width gives screen width / 1080 and matching height gives screen height / 1920; the
    // canvas size is the screen divided by that factor. For 1080 x 2340 matched on height, 2340 /
    // 1920 = 1.21875 and 1080 / 1.21875 = 886.154. A match of 0.5 averages the logarithms: for
    // 1200 x 1920 the factors are 1.1111 and 1, giving sqrt(1.1111) = 1.05409 rather than the
    // plain mean 1.0556. Expand takes the smaller factor, so the canvas is at least the reference
    // size both ways; Shrink takes the larger.
    const std::vector<Case> cases = {
        {"the reference screen", {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0, 1, {1080, 1920}},
        {"half the reference", {540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f, {1080, 1920}},
        {"a tall phone, width matched",
         {1080, 2340},
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         1,
         {1080, 2340}},
        {"a tall phone, height matched",
         {1080, 2340},
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         1.21875f,
         {886.154f, 1920}},
        {"a tablet, width matched",
         {1536, 2048},
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         1.42222f,
         {1080, 1440}},
        {"a tablet, height matched",
         {1536, 2048},
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         1.06667f,
         {1440, 1920}},
        {"half way, on a log scale",
         {1200, 1920},
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         1.05409f,
         {1138.42f, 1821.47f}},
        {"a tablet, expanded", {1536, 2048}, ScreenMatchMode::Expand, 0, 1.06667f, {1440, 1920}},
        {"a tablet, shrunk", {1536, 2048}, ScreenMatchMode::Shrink, 0, 1.42222f, {1080, 1440}},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case keeps one case's mode and match out of the next.
        UiFixture f;
        f.world.SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        f.scaler.SetMatchMode(c.mode);
        f.scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_TRUE(Near(f.canvas.ScaleFactor(), c.scale, 1e-4f)) << c.name;
        EXPECT_TRUE(Near(f.CanvasRect().Size(), c.canvasSize, 0.01f)) << c.name;
        // The canvas covers the screen: its corners are the screen's.
        EXPECT_TRUE(Near(f.CanvasRect().WorldCorners()[0], {0, 0, 0}, 0.01f)) << c.name;
        // Corner 0 is the lower left and corner 2 the upper right. On an overlay canvas one world
        // unit is one pixel, so corner 2 equals the screen size whatever the scale factor.
        EXPECT_TRUE(Near(f.CanvasRect().WorldCorners()[2], {c.screen.x, c.screen.y, 0}, 0.01f)) << c.name;
    }
}

TEST(CanvasTests, WithoutAScalerOrAtAConstantSizeTheFactorIsTheOneSet) {
    UiFixture f;
    f.scaler.SetUiScaleMode(CanvasScaleMode::ConstantPixelSize);
    f.scaler.SetScaleFactor(2);
    EXPECT_FLOAT_EQ(f.canvas.ScaleFactor(), 2);
    EXPECT_TRUE(Near(f.CanvasRect().Size(), {540, 960}));
    // While the scaler is enabled its factor of 2 holds; once it is off, the canvas's own factor
    // counts, and 1080 x 1920 divided by 4 gives 270 x 480.
    f.scaler.SetEnabled(false);
    f.canvas.SetScaleFactor(4);
    EXPECT_FLOAT_EQ(f.canvas.ScaleFactor(), 4);
    EXPECT_TRUE(Near(f.CanvasRect().Size(), {270, 480}));

    Core::ConsoleCapture console;
    // Values that cannot be used are refused with one error each, and the old ones stay. A zero in
    // either part refuses the whole resolution, so the valid height of 100 is not taken on its
    // own.
    f.canvas.SetScaleFactor(0);
    f.scaler.SetReferenceResolution({0, 100});
    EXPECT_FLOAT_EQ(f.canvas.ScaleFactor(), 4);
    EXPECT_EQ(f.scaler.ReferenceResolution(), Vector2(1080, 1920));
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Error), 2u);
    // An out of range match is clamped to 1 instead of being refused.
    f.scaler.SetMatchWidthOrHeight(3);
    EXPECT_FLOAT_EQ(f.scaler.MatchWidthOrHeight(), 1);
}

TEST(CanvasTests, ACameraCanvasFillsTheCamerasViewAtItsPlaneDistance) {
    UiFixture f;
    SceneObject& cameraObject = f.scene.CreateObject("Camera");
    cameraObject.Transform().SetPosition({3, 4, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    f.canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    f.canvas.SetWorldCamera(&camera);
    f.canvas.SetPlaneDistance(20);
    // The plane lies at z = -10 + 20 = 10. The view there reaches 5 up and down from y = 4, so
    // from -1 to 9, and 2.8125 to each side of x = 3.
    const float halfWidth = 5 * 1080.0f / 1920.0f;
    EXPECT_TRUE(Near(f.CanvasRect().Size(), {1080, 1920}));
    EXPECT_TRUE(Near(f.CanvasRect().WorldCorners()[0], {3 - halfWidth, -1, 10}));
    EXPECT_TRUE(Near(f.CanvasRect().WorldCorners()[2], {3 + halfWidth, 9, 10}));
    EXPECT_EQ(f.canvas.RenderingCamera(), &camera);

    // A rectangle's screen point goes back to its local point through the camera.
    RectTransform& button =
        UiFixture::AddRect(f.canvasObject, "Button", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 100});
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(&camera, button.WorldCenter());
    // The button starts at (100, 200) and measures 300 x 100, so its centre is (250, 250). One
    // layout unit is one pixel here, because the canvas is 1080 x 1920 on a screen of that size.
    EXPECT_TRUE(Near(screen, {250, 250}, 0.01f));
    // Local points are measured from the pivot, here the lower left corner: (250 - 100, 250 - 200)
    // = (150, 50).
    EXPECT_TRUE(Near(*RectTransformUtility::ScreenPointToLocalPointInRectangle(button, screen, &camera),
                     {150, 50}, 0.05f));
    // The left edge is at x = 100, so 101 is one pixel inside and 99 one pixel outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {101, 201}, &camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {99, 201}, &camera));

    // Without its camera it is an overlay.
    f.canvas.SetWorldCamera(nullptr);
    EXPECT_TRUE(Near(f.CanvasRect().WorldCorners()[2], {1080, 1920, 0}));
}

TEST(CanvasTests, ARectangleScaledToNothingContainsNoScreenPoint) {
    UiFixture f;
    RectTransform& popUp =
        UiFixture::AddRect(f.canvasObject, "PopUp", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 100});
    const Vector2 centre = RectTransformUtility::WorldToScreenPoint(nullptr, popUp.WorldCenter());
    // Shows that the centre is a hit at full scale, so the misses below can only come from the
    // scale. The loop makes no sense if this fails, hence the ASSERT.
    ASSERT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(popUp, centre, nullptr));
    // A zero on either axis flattens the rectangle, and the way back from screen to local points
    // no longer exists. The test must answer false even for the old centre and for (101, 201),
    // right beside the pivot where the rectangle has collapsed.
    for (const Vector3 scale : {Vector3{0, 0, 1}, Vector3{0, 1, 1}, Vector3{1, 0, 1}}) {
        popUp.SetLocalScale(scale);
        for (const Vector2 point : {centre, Vector2{101, 201}, Vector2{5, 5}}) {
            EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(popUp, point, nullptr))
                << scale.x << "x" << scale.y << " at " << point.x << "," << point.y;
        }
    }
}

TEST(CanvasTests, NestedCanvasesFollowTheRootAndWorldCanvasesAreFree) {
    UiFixture f;
    f.world.SetScreenSize(540, 960);
    RectTransform& panel =
        UiFixture::AddRect(f.canvasObject, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Canvas& nested = panel.Object().AddComponent<Canvas>();
    // Sorting on its own does not make the canvas a root: it still takes its factor of 540 / 1080
    // = 0.5 from the root canvas.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    SceneObject& deep = panel.Object().CreateChild<RectTransform>("Deep").Object();
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), &f.canvas);
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 0.5f);
    // A nested canvas is not placed by the screen. It keeps the rectangle its anchors give it,
    // here stretched over the whole parent.
    EXPECT_EQ(nested.DrivenPlacement(), std::nullopt);
    EXPECT_TRUE(Near(panel.Size(), {1080, 1920}));
    EXPECT_EQ(Canvas::Of(deep), &nested);
    EXPECT_EQ(Canvas::Of(f.scene.CreateObject("Outside")), nullptr);

    SceneObject& worldObject = f.scene.CreateObject<RectTransform>("World canvas").Object();
    Canvas& worldCanvas = worldObject.AddComponent<Canvas>();
    worldCanvas.SetRenderMode(CanvasRenderMode::WorldSpace);
    auto& worldRect = worldObject.TransformAs<RectTransform>();
    worldRect.SetSizeDelta({4, 2});
    worldRect.SetPosition({1, 2, 3});
    worldRect.SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_TRUE(Near(worldRect.Size(), {4, 2}));
    // The rectangle of 4 x 2 at scale 0.5 covers 2 x 1 world units around its centre pivot (1, 2),
    // so its lower left corner is (0, 1.5). The half size screen has no effect on it.
    EXPECT_TRUE(Near(worldRect.WorldCorners()[0], {0, 1.5f, 3}));
    EXPECT_FLOAT_EQ(worldCanvas.ScaleFactor(), 1);
}

TEST(CanvasTests, CanvasGroupsMultiplyTheirAlphasAndJoinTheirFlags) {
    UiFixture f;
    SceneObject& outer = f.canvasObject.CreateChild<RectTransform>("Outer").Object();
    SceneObject& inner = outer.CreateChild<RectTransform>("Inner").Object();
    SceneObject& leaf = inner.CreateChild<RectTransform>("Leaf").Object();
    CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    Graphic& graphic = leaf.AddComponent<Graphic>();
    graphic.SetColor({1, 0.5f, 0, 0.8f});

    struct Case {
        const char* name;
        float outerAlpha;
        float innerAlpha;
        bool outerInteractable;
        bool innerIgnoresParents;
        bool outerEnabled;
        float alpha;
        bool interactable;
    };
    // Alphas multiply up the tree, 0.5 * 0.5 = 0.25, and one group that is not interactable
    // switches off all below it. A group that ignores its parents ends the walk, so the leaf gets
    // 0.4 and stays interactable under an outer group that is not. A disabled group counts for
    // nothing.
    const std::vector<Case> cases = {
        {"both opaque", 1, 1, true, false, true, 1, true},
        {"nested halves", 0.5f, 0.5f, true, false, true, 0.25f, true},
        {"outer not interactable", 1, 0.4f, false, false, true, 0.4f, false},
        {"inner ignores its parents", 0.5f, 0.4f, false, true, true, 0.4f, true},
        {"outer disabled", 0.1f, 0.4f, false, false, false, 0.4f, true},
    };
    for (const Case& c : cases) {
        // The cases share one tree, so every setting that varies is written each time; otherwise a
        // case would inherit the one before it.
        outerGroup.SetAlpha(c.outerAlpha);
        innerGroup.SetAlpha(c.innerAlpha);
        outerGroup.SetInteractable(c.outerInteractable);
        innerGroup.SetIgnoreParentGroups(c.innerIgnoresParents);
        outerGroup.SetEnabled(c.outerEnabled);
        EXPECT_TRUE(Near(CanvasGroup::AlphaOf(leaf), c.alpha)) << c.name;
        EXPECT_EQ(CanvasGroup::InteractableOf(leaf), c.interactable) << c.name;
        // The groups scale only the alpha of the drawn colour: with nested halves it is 0.8 * 0.25
        // = 0.2, while green stays 0.5.
        EXPECT_TRUE(Near(graphic.DrawnColor().a, 0.8f * c.alpha)) << c.name;
        EXPECT_TRUE(Near(graphic.DrawnColor().g, 0.5f)) << c.name;
    }
    innerGroup.SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsOf(leaf));
    // Flags pass downwards only, so the inner group's setting does not reach its parent.
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsOf(outer));
    innerGroup.SetAlpha(-1);
    EXPECT_FLOAT_EQ(innerGroup.Alpha(), 0);
}

TEST(CanvasTests, AGroupOrCanvasAddedRemovedOrLeftBehindCountsFromTheNextQuestion) {
    UiFixture f;
    SceneObject& outer = f.canvasObject.CreateChild<RectTransform>("Outer").Object();
    SceneObject& other = f.canvasObject.CreateChild<RectTransform>("Other").Object();
    SceneObject& leaf = outer.CreateChild<RectTransform>("Leaf").Object();
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    CanvasGroup* own = nullptr;
    // The steps build on each other and must run in this order. The leaf's alpha goes from 0.5 to
    // 0.5 * 0.4 = 0.2, back to 0.5, to 1 under a parent with no group, and to 0.25 once that
    // parent has one. After the third step own points to a destroyed component and must not be
    // used.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"the outer group", [] {}},
        {"a group of its own added", [&] { (own = &leaf.AddComponent<CanvasGroup>())->SetAlpha(0.4f); }},
        {"its own one removed", [&] { DestroyImmediate(*own); }},
        {"moved from under the outer group", [&] { leaf.SetParent(&other); }},
        {"a group added above", [&] { other.AddComponent<CanvasGroup>().SetAlpha(0.25f); }},
    };
    const std::vector<float> alphas = {0.5f, 0.2f, 0.5f, 1, 0.25f};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step].second();
        EXPECT_TRUE(Near(CanvasGroup::AlphaOf(leaf), alphas[step])) << steps[step].first;
        // The second question must give the same answer as the first, whether it is worked out
        // again or remembered.
        EXPECT_TRUE(Near(CanvasGroup::AlphaOf(leaf), alphas[step])) << steps[step].first << ", asked again";
    }
    EXPECT_EQ(Canvas::Of(leaf), &f.canvas);
    Canvas& nested = other.AddComponent<Canvas>();
    EXPECT_EQ(Canvas::Of(leaf), &nested);
    nested.SetEnabled(false);
    EXPECT_EQ(Canvas::Of(leaf), &f.canvas);
    leaf.SetParent(&f.scene.CreateObject("Outside"));
    EXPECT_EQ(Canvas::Of(leaf), nullptr);
}

TEST(CanvasTests, SortingGroupsAddedAtRunTimeAndSwitchedOff) {
    UiFixture f;
    SceneObject& card = f.scene.CreateObject("Card");
    SceneObject& cell = card.CreateChild("Cell");
    SceneObject& number = cell.CreateChild("Number");
    EXPECT_EQ(SortingGroup::Of(number), nullptr);
    SortingGroup& cardGroup = card.AddComponent<SortingGroup>();
    cardGroup.SetSortingOrder(15);
    SortingGroup& cellGroup = cell.AddComponent<SortingGroup>();
    cellGroup.SetSortingOrder(13);
    // The nearest enabled group wins, whatever the sorting orders: 13 on the cell is chosen over
    // 15 on the card.
    EXPECT_EQ(SortingGroup::Of(number), &cellGroup);
    cellGroup.SetEnabled(false);
    EXPECT_EQ(SortingGroup::Of(number), &cardGroup);
    DestroyImmediate(cardGroup);
    // The cell's group still exists but is disabled, so with the card's group destroyed none is
    // left.
    EXPECT_EQ(SortingGroup::Of(number), nullptr);
}

}  // namespace
}  // namespace Tovak::Engine
