/*
 * Builds the common parts of a hand-opened test scene: tester buttons, an orthographic camera with
 * its event system, and a filled canvas behind everything. AddTesterButton makes a button through
 * LobbyKit, puts a TesterButtonAction on the same object and only then stores the callback in it.
 * That order works because the click handler reads the callback when the click comes, not when it
 * connects. AddBackdropCanvas draws through a camera it is given, so the camera has to exist
 * first, for instance from AddSceneCamera.
 */
#include "mocks/scenes/manual/TestSceneKit.h"

#include "framework/ui/ViewKit.h"
#include "lobby/views/kit/LobbyKit.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Mock {

namespace {

constexpr float CaptionSize = 34;
constexpr float CameraSize = 9.6f;
constexpr float BackdropDistance = 50;
constexpr int BackdropOrder = -20;

}  // namespace

void TesterButtonAction::OnCreate() {
    // The component looks for the button on its own object; with none there it connects to nothing
    // and the action never runs.
    if (auto* button = Object().GetComponent<Engine::Button>()) {
        *clicked_ = button->OnClick().Connect([this] {
            // The action may still be unset, and calling an empty std::function throws
            // std::bad_function_call.
            if (action) {
                action();
            }
        });
    }
}

void TesterButtonAction::OnDestroy() {
    *clicked_ = {};
}

Engine::Button& AddTesterButton(Engine::SceneObject& parent, std::string caption, Engine::Vector2 at,
                                Engine::Vector2 size, Engine::Color color, std::function<void()> action) {
    // The name is built before the caption is moved into the button; a caption "Spin" gives
    // "BTN_Spin".
    std::string name = "BTN_" + caption;
    Engine::Button& button = Application::Views::LobbyKit::AddButton(parent, std::move(name), at, size,
                                                                     std::move(caption), color, CaptionSize);
    button.Object().AddComponent<TesterButtonAction>().action = std::move(action);
    return button;
}

Engine::Camera& AddSceneCamera(Engine::Scene& scene, Engine::Color background) {
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject& eye = scene.CreateObject("Main Camera");
    eye.Transform().SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(CameraSize);
    camera.SetBackgroundColor(background);
    return camera;
}

Engine::SceneObject& AddBackdropCanvas(Engine::Scene& scene, std::string name, Engine::Camera& camera,
                                       Engine::Color background) {
    Engine::SceneObject& object = scene.CreateObject<Engine::RectTransform>(std::move(name)).Object();
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    // With the camera at z = -10, a plane 50 ahead of it lies 40 beyond z = 0.
    canvas.SetPlaneDistance(BackdropDistance);
    canvas.SetSortingOrder(BackdropOrder);
    object.AddComponent<Engine::CanvasScaler>();
    Framework::ViewKit::Inset(object, "Backdrop", 0)
        .Object()
        .AddComponent<Engine::Image>()
        .SetColor(background);
    return object;
}

}  // namespace Tovak::Mock
