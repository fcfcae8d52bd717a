/*
 * Checks the layout components that follow the shape of the screen: size and position tables,
 * paddings, canvas matching, camera anchors and the mask cutout. DeviceAspectRatio keeps the first
 * class it detects for the whole process, so the tests that depend on it reset it before and
 * after. AdaptationFixture sets the screen size first; the components are then filled in, and they
 * act on a driver step or when their object is activated.
 */
#include <gtest/gtest.h>

#include "framework/layout/Anchor2d.h"
#include "framework/layout/AspectRatioAdaptation.h"
#include "framework/layout/DeviceAspectRatio.h"
#include "framework/layout/UIMaskCutout.h"
#include "framework/layout/UIResize.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/testing/UiFixture.h"

namespace Tovak::Framework {
namespace {

using Engine::AspectRatio;

// Resets at both ends: the constructor drops a class detected by an earlier test, and the
// destructor leaves none behind for the next one, even when a test returns early.
struct AspectRatioReset {
    AspectRatioReset() { DeviceAspectRatio::ResetForTests(); }
    ~AspectRatioReset() { DeviceAspectRatio::ResetForTests(); }
};

TEST(DeviceAspectRatio, DetectsTheClassOnceAndKeepsIt) {
    struct Case {
        int width;
        int height;
        AspectRatio ratio;
    };
    // The class is not simply the nearest ratio: 1000 x 1500 is 1.5, closer to 1.6 than to 1.33,
    // and still counts as 4:3. A screen wider than it is tall is landscape.
    for (const Case& c : {Case{1080, 1920, AspectRatio::Ratio16X9}, Case{1080, 2220, AspectRatio::Ratio18X9},
                          Case{1080, 2340, AspectRatio::Ratio19X9}, Case{1200, 1920, AspectRatio::Ratio16X10},
                          Case{1536, 2048, AspectRatio::Ratio4X3}, Case{1000, 1500, AspectRatio::Ratio4X3},
                          Case{1920, 1080, AspectRatio::RatioLandscape}}) {
        // Inside the loop, since without a reset every case after the first would get the first
        // one's class.
        AspectRatioReset reset;
        EXPECT_EQ(DeviceAspectRatio::CurrentAspectRatio(c.width, c.height), c.ratio)
            << c.width << "x" << c.height;
        // Turned afterwards: the first class stays.
        EXPECT_EQ(DeviceAspectRatio::CurrentAspectRatio(c.height, c.width), c.ratio);
    }
    AspectRatioReset reset;
    EXPECT_EQ(DeviceAspectRatio::CurrentAspectRatio(0, 0),
              AspectRatio::Ratio16X9);  // no screen yet: not kept
    EXPECT_EQ(DeviceAspectRatio::CurrentAspectRatio(1080, 2340), AspectRatio::Ratio19X9);
}

// The reset is a member, so it runs before the constructor's body sets the screen size. The
// default, 1080 x 2340, is the 19:9 class.
struct AdaptationFixture : Engine::Testing::UiFixture {
    AspectRatioReset reset;

    explicit AdaptationFixture(int width = 1080, int height = 2340) { world.SetScreenSize(width, height); }
};

TEST(AspectRatioAdaptation, TakesTheEntriesOfTheClassAndLeavesShortArraysAlone) {
    AdaptationFixture f;  // 19:9, index 4
    auto& rect = Engine::Testing::UiFixture::AddRect(f.canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0.5f, 0.5f}, {7, 8}, {100, 50});
    auto& adaptation = rect.Object().AddComponent<AspectRatioAdaptation>();
    // The fifth entry belongs to 19:9. _scale ends up in the size delta, while _scaleOriginal is
    // meant for the local scale, which stays at 1 because its array stops before that entry.
    adaptation._scale = {{}, {}, {}, {}, {300, 200, 0}};
    adaptation._scaleOriginal = {{2, 2, 2}};  // no entry for 19:9
    adaptation._position = {{}, {}, {}, {}, {10, -20, 0}, {}};
    // The component removes itself during the step, so the adaptation reference must not be used
    // after it; the last check looks the component up again.
    adaptation._playOnce = true;
    f.driver.Step();
    EXPECT_EQ(rect.SizeDelta(), (Engine::Vector2{300, 200}));
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{10, -20}));
    EXPECT_EQ(rect.LocalScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(rect.Object().GetComponent<AspectRatioAdaptation>(), nullptr);  // played once
}

TEST(AspectRatioAdaptation, OnAwakeAppliesAtCreationAndMayHideItsObject) {
    AdaptationFixture f;
    auto& object = f.scene.CreateObject("World");
    // Kept inactive while the fields are filled in, so that the awake step finds them set when the
    // object is activated below.
    object.SetActive(false);
    auto& adaptation = object.AddComponent<AspectRatioAdaptation>();
    adaptation._position = {{}, {}, {}, {}, {1, 2, 3}};
    adaptation._playOnAwake = true;
    adaptation._disableAfterUpdate = true;
    // The position is applied within this call, with no driver step, and the object has switched
    // itself off again by the time it returns.
    object.SetActive(true);
    EXPECT_EQ(object.Transform().LocalPosition(), (Engine::Vector3{1, 2, 3}));
    EXPECT_FALSE(object.ActiveSelf());
}

TEST(AspectRatioAdaptation, LayoutsAndTallScreenObjectsFollowTheClass) {
    for (const int height : {2340, 1920}) {
        // A new fixture for each height, because the class detected for the first would otherwise
        // stay. 1080 x 2340 takes the last entry of each array and 1080 x 1920, which is 16:9, the
        // one before it.
        AdaptationFixture f(1080, height);
        auto& gridObject = f.canvasObject.CreateChild<Engine::RectTransform>("Grid").Object();
        auto& grid = gridObject.AddComponent<Engine::GridLayoutGroup>();
        auto& gridAdaptation = gridObject.AddComponent<AspectRatioAdaptationGridLayout>();
        gridAdaptation._paddingTop = {0, 0, 0, 30, 40};
        gridAdaptation._constraintCount = {4, 4, 4, 3, 3};
        auto& listObject = f.canvasObject.CreateChild<Engine::RectTransform>("List").Object();
        auto& list = listObject.AddComponent<Engine::VerticalLayoutGroup>();
        listObject.AddComponent<AspectRatioAdaptationVerticalLayout>()._paddingTop = {0, 0, 0, 12, 24};
        auto& notch = f.scene.CreateObject("NotchSpacer");
        auto& activation =
            f.scene.CreateObject("Activation").AddComponent<AspectRatioAdaptationIPhoneXActivation>();
        activation._iPhoneXObjects = {&notch};
        f.driver.Step();
        const bool tall = height == 2340;
        EXPECT_EQ(grid.Padding().top, tall ? 40 : 30);
        EXPECT_EQ(grid.ConstraintCount(), 3);
        EXPECT_EQ(list.Padding().top, tall ? 24 : 12);
        EXPECT_EQ(notch.ActiveSelf(), tall);
    }
}

TEST(UIResize, MatchesTheWidthAboveTheProportion) {
    struct Case {
        int width;
        int height;
        float match;
    };
    // 2576 / 1600 in single precision is a little above 1.61.
    for (const Case& c :
         {Case{1600, 2576, 0}, Case{1080, 1920, 0}, Case{1200, 1920, 1}, Case{1536, 2048, 1}}) {
        AdaptationFixture f(c.width, c.height);
        auto& resize = f.canvasObject.AddComponent<UIResize>();
        f.driver.Step();
        // 1920 / 1080 is about 1.78 and above 1.61, so the match is 0. 1920 / 1200 is 1.6 and 2048
        // / 1536 about 1.33, both below, so it is 1.
        EXPECT_EQ(f.scaler.MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
        EXPECT_EQ(resize.canvas_size, 1920);
        EXPECT_FLOAT_EQ(resize.screen_proportion, static_cast<float>(c.height) / static_cast<float>(c.width));
    }
}

TEST(Anchor2d, PlacesAtTheCameraEdgesAtTheEndOfItsFirstFrame) {
    // An orthographic size of 16 is half the view's height, so half its width is 16 x 1080 / 1920
    // = 9. Both are exact in floating point, which lets the positions be compared with plain
    // equality.
    AdaptationFixture f(1080, 1920);
    auto& cameraObject = f.scene.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(16);
    cameraObject.Transform().SetPosition({2, 1, -10});
    auto& object = f.scene.CreateObject("Badge");
    object.Transform().SetPosition({-3, -5, 0});
    auto& anchor = object.AddComponent<Anchor2d>();
    anchor._aligment = Engine::TextAnchor::UpperCenter;
    anchor._useOriginalPosition = true;
    anchor._localOffset = {0, -1, 0};
    f.driver.Step();
    ASSERT_TRUE(anchor.IsPlaced());
    // Centred across, the badge keeps its own x of -3, taken from the camera's x of 2. Its own y
    // of -5 is dropped for the upper edge: 1 + 16, less the offset of 1.
    EXPECT_EQ(object.Transform().Position(), (Engine::Vector3{-3 + 2, 16 + 1 - 1, 0}));

    anchor._aligment = Engine::TextAnchor::LowerRight;
    anchor.Place();
    // Right aligned, the x is the camera's edge, 2 + 9, and the original -3 plays no part although
    // _useOriginalPosition is still set.
    EXPECT_EQ(object.Transform().Position(), (Engine::Vector3{9 + 2, -16 + 1 - 1, 0}));
}

TEST(UIMaskCutout, RendersWithOneStencilCopyPerBaseMaterial) {
    Engine::Testing::UiFixture f;
    auto& image =
        f.canvasObject.CreateChild<Engine::RectTransform>("Hole").Object().AddComponent<UIMaskCutout>();
    const auto first = image.MaterialForRendering();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInt("_StencilComp"), 6);
    // The same pointer again: the copy is kept, so asking for it each frame does not make a new
    // material.
    EXPECT_EQ(image.MaterialForRendering(), first);
    EXPECT_NE(first, image.Material());

    image.SetMaterial(std::make_shared<Engine::Material>("UI/Default", "Glow"));
    const auto second = image.MaterialForRendering();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Name(), "Glow");
    EXPECT_EQ(second->GetInt("_StencilComp"), 6);
    // The stencil setting is written only to the copy. Writing it to the base material would
    // change every other graphic that draws with it.
    EXPECT_EQ(image.Material()->GetInt("_StencilComp"), 0);
}

}  // namespace
}  // namespace Tovak::Framework
