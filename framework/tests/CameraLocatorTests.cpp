/*
 * Checks which camera an injected component receives, depending on where its object sits in the
 * scene. The fixture installs the camera bindings into a root context, and a small probe component
 * records what it is given. One test compares a camera above the object with a locator further up,
 * and the other takes the locator's camera over into a canvas.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/cameras/CameraLocator.h"
#include "framework/cameras/CameraLocatorInstaller.h"
#include "framework/cameras/CanvasCameraLocator.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {
namespace {

// A probe whose Init is called by injection and keeps the camera it was given for the test to
// read.
class CameraUser final : public Engine::Component {
public:
    // The optional parameter lets injection succeed without a camera and leaves the pointer null.
    // Resolving the camera directly from the container throws in that case.
    void Init(Di::Optional<Engine::Camera> given) { camera = std::move(given); }
    using Level = Di::Level<CameraUser>;
    using Injection = Di::Method<&CameraUser::Init>;
    std::shared_ptr<Engine::Camera> camera;
};

struct CameraFixture {
    // The loop's owner is declared before the world that uses it, and the context comes last, so
    // destruction runs in the opposite order.
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Main");
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Cameras");

    CameraFixture() {
        scene.CreateObject("Installers")
            .AddComponent<CameraLocatorInstaller>()
            .InstallBindings(context->Container());
        context->Start();
    }
    // Adds a new probe to the place at each call and returns what injection found from there.
    std::shared_ptr<Engine::Camera> CameraOf(Engine::SceneObject& place) {
        return Engine::AddInjectedComponent<CameraUser>(place, context->Container()).camera;
    }
};

TEST(CameraLocatorTests, TheNearestCameraAboveWinsOverALocatorAndEachViewGetsItsOwn) {
    CameraFixture f;
    Engine::SceneObject& root = f.scene.CreateObject("Root");
    auto& far = root.AddComponent<CameraLocator>();
    auto& hudCamera = root.CreateChild("HudCamera").AddComponent<Engine::Camera>();
    // The locator on the root offers the HUD camera to objects below it, including the card under
    // the other camera.
    far._camera = &hudCamera;
    auto& roundCamera = root.CreateChild("RoundCamera").AddComponent<Engine::Camera>();
    // The card lies below both the round camera and the root's locator, so it is the case that
    // tells the two rules apart. For the counter both lead to the same camera.
    Engine::SceneObject& roundView = roundCamera.Object().CreateChild("Card");
    roundView.SetActive(false);

    EXPECT_EQ(f.CameraOf(hudCamera.Object().CreateChild("Counter")).get(), &hudCamera);
    EXPECT_EQ(f.CameraOf(roundView).get(), &roundCamera) << "inactive objects are searched too";
    // This object has neither a camera nor a locator above it, so the result is null and not some
    // other camera of the scene.
    EXPECT_EQ(f.CameraOf(f.scene.CreateObject("Alone")), nullptr);
    EXPECT_ANY_THROW(f.context->Container().Resolve<Engine::Camera>());
}

TEST(CameraLocatorTests, ACanvasUnderALocatorTakesItsCameraAsTheWorldCamera) {
    CameraFixture f;
    Engine::SceneObject& world = f.scene.CreateObject("World");
    // The camera is a sibling of the canvas and not its ancestor, so the canvas can reach it only
    // through the locator on their parent.
    auto& camera = world.CreateChild("Camera").AddComponent<Engine::Camera>();
    auto& locator = world.AddComponent<CameraLocator>();
    locator._camera = &camera;
    Engine::SceneObject& canvasObject = world.CreateChild<Engine::RectTransform>("Canvas").Object();
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    // Added last, when the locator and the canvas are ready, because the world camera is checked
    // right after injection.
    Engine::AddInjectedComponent<CanvasCameraLocator>(canvasObject, f.context->Container());
    EXPECT_EQ(canvas.WorldCamera(), &camera);
    EXPECT_EQ(GetCameraForTransform(canvasObject.Transform()), &camera);
}

}  // namespace
}  // namespace Tovak::Framework
