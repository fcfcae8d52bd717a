#pragma once

namespace Tovak::Engine {
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class HostLoadingScreenView;

// The loading screen of a room with a live host on a canvas of its own in the scene (at the loading
// screen's order): the room's title, the host's card when the host is on air or the off-air picture, and a
// turning ball.
HostLoadingScreenView& BuildHostLoadingScreen(Engine::Scene& scene);
// The same on a canvas at hand.
HostLoadingScreenView& BuildHostLoadingScreen(Engine::SceneObject& canvas);

}  // namespace Tovak::Application::Views
