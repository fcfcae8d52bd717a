/*
 * Checks how a camera converts between world, viewport and screen points, and how a camera is
 * looked up by tag, by layer or for an object. Each test builds its own SceneFixture and adds
 * cameras through MakeCamera, so no camera carries over to another test. Points are compared
 * through NearScaled, because screen values run to thousands while world values stay small.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Engine {
namespace {

using Testing::SceneFixture;

::testing::AssertionResult NearScaled(Vector3 actual, Vector3 expected) {
    // The allowed error grows with the expected length but never drops below 0.001. For (540,
    // 1920, 10) the length is about 1994, so an error of about 2 passes. A NaN in the actual point
    // fails, because the comparison is then false.
    const float tolerance = 1e-3f * std::fmax(1.0f, expected.Magnitude());
    if ((actual - expected).Magnitude() <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

Camera& MakeCamera(SceneFixture& f, const char* name, Vector3 position) {
    SceneObject& object = f.scene.CreateObject(name);
    object.Transform().SetPosition(position);
    return object.AddComponent<Camera>();
}

TEST(CameraTests, ProjectionsGiveKnownScreenPoints) {
    SceneFixture f;
    Camera& orthographic = MakeCamera(f, "Orthographic", {0, 0, -10});
    orthographic.SetOrthographic(true);
    // The size is half the view's height: this camera sees y from -5 to 5 and, at aspect 0.5625, x
    // from -2.8125 to 2.8125.
    orthographic.SetOrthographicSize(5);
    Camera& perspective = MakeCamera(f, "Perspective", {0, 0, 0});
    // With 90 degrees from bottom to top, the half height equals the depth, so at depth 10 the
    // edges are y = 10 and x = 5.625.
    perspective.SetFieldOfView(90);
    Camera& turned = MakeCamera(f, "Turned", {0, 0, 0});
    turned.GetTransform().SetEulerAngles({0, 90, 0});
    Camera& rightHalf = MakeCamera(f, "Right half", {0, 0, -10});
    rightHalf.SetOrthographic(true);
    // The viewport spans pixels 540 to 1080, so a point straight ahead lands at x = 810.
    rightHalf.SetViewport(Rect(0.5f, 0, 0.5f, 1));
    const float aspect = 1080.0f / 1920.0f;
    EXPECT_FLOAT_EQ(orthographic.Aspect(), aspect);

    struct Case {
        const char* name;
        const Camera& camera;
        Vector3 world;
        Vector3 screen;
    };
    // A screen point's z is the depth in front of the camera, not the world z: the camera at z =
    // -10 sees a point at z = 3 with depth 13. Without it ScreenToWorldPoint could not give the
    // point back.
    const std::vector<Case> cases = {
        {"orthographic centre", orthographic, {0, 0, 0}, {540, 960, 10}},
        {"orthographic top edge", orthographic, {0, 5, 3}, {540, 1920, 13}},
        {"orthographic right edge", orthographic, {5 * aspect, -5, 0}, {1080, 0, 10}},
        {"perspective top edge at 45 degrees", perspective, {0, 10, 10}, {540, 1920, 10}},
        {"perspective right edge", perspective, {10 * aspect, 0, 10}, {1080, 960, 10}},
        {"a camera turned to look along x", turned, {10, 0, 0}, {540, 960, 10}},
        {"a viewport on the right half", rightHalf, {0, 0, 0}, {810, 960, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(NearScaled(c.camera.WorldToScreenPoint(c.world), c.screen)) << c.name;
        EXPECT_TRUE(NearScaled(c.camera.ScreenToWorldPoint(c.screen), c.world)) << c.name;
    }
    EXPECT_EQ(rightHalf.PixelRect(), Rect(540, 0, 540, 1920));
}

TEST(CameraTests, ConversionsRoundTrip) {
    SceneFixture f;
    f.world.SetScreenSize(800, 600);
    Camera& orthographic = MakeCamera(f, "Orthographic", {1, 2, -5});
    orthographic.SetOrthographic(true);
    orthographic.GetTransform().SetEulerAngles({10, 20, 30});
    Camera& perspective = MakeCamera(f, "Perspective", {-3, 0, 4});
    perspective.GetTransform().SetEulerAngles({-15, 200, 5});
    perspective.SetViewport(Rect(0.1f, 0.2f, 0.5f, 0.6f));
    for (const Camera* camera : {&orthographic, &perspective}) {
        // The point (3, -2, 8) lies behind the perspective camera, which is turned 200 degrees
        // about y, so the round trip must hold for a negative depth too.
        for (const Vector3 world : {Vector3(0, 0, 0), Vector3(3, -2, 8), Vector3(-10, 5, -1)}) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            EXPECT_TRUE(NearScaled(camera->ScreenToWorldPoint(screen), world)) << camera->Object().Name();
            EXPECT_TRUE(NearScaled(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world));
            EXPECT_TRUE(
                NearScaled(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(screen)), screen));
        }
    }
}

TEST(CameraTests, TheMainCameraAndTheCameraOfALayerAreFoundAmongTheEnabledOnes) {
    SceneFixture f;
    EXPECT_EQ(Camera::Main(f.world), nullptr);
    Camera& world = MakeCamera(f, "World", {0, 0, -10});
    world.SetCullingMask(~(1u << 5));
    Camera& ui = MakeCamera(f, "UI", {0, 0, -10});
    ui.SetCullingMask((1u << 5) | (1u << 3));
    ui.SetDepth(1);
    Camera& main = MakeCamera(f, "Main", {0, 0, -10});
    main.Object().SetTag(Camera::MainCameraTag);
    // An empty mask keeps this camera out of the layer lookups, while its tag alone still makes it
    // the main one.
    main.SetCullingMask(0);

    EXPECT_EQ(Camera::Main(f.world), &main);
    EXPECT_EQ(Camera::ForLayer(f.world, 5), &ui);
    EXPECT_EQ(Camera::ForLayer(f.world, 0), &world);
    // Layer 3 is in both masks, and the camera with depth 1 wins; once its object is inactive, the
    // lookup falls back to the world camera.
    EXPECT_EQ(Camera::ForLayer(f.world, 3), &ui);
    SceneObject& card = f.scene.CreateObject("Card");
    card.SetLayer(5);
    EXPECT_EQ(Camera::ForObject(card), &ui);
    ui.Object().SetActive(false);
    EXPECT_EQ(Camera::ForLayer(f.world, 3), &world);
    EXPECT_EQ(Camera::ForLayer(f.world, 5), nullptr);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(f.world), nullptr);
    EXPECT_EQ(f.world.Cameras(), (std::vector<Camera*>{&world}));

    // A template's camera maps onto the default screen.
    auto prefab = SceneTemplate::Build("Prefab", [](SceneObject& root) { root.AddComponent<Camera>(); });
    EXPECT_EQ(prefab->Root().GetComponent<Camera>()->PixelRect(), Rect(0, 0, 1080, 1920));
}

}  // namespace
}  // namespace Tovak::Engine
