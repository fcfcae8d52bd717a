#pragma once

namespace Tovak::Engine {
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class LogInView;

// The log-in screen on a canvas of its own in the scene: the game's title over a row of balls, the
// new-player and returning-player buttons (the returning player's Facebook, Google and guest buttons in
// their place, hidden until asked for), the referral-code field and the privacy-policy link; the age screen
// with its wheel; and the guest-name pop-up over both.
LogInView& BuildLogInScreen(Engine::Scene& scene);
// The same under a canvas already at hand.
LogInView& BuildLogInScreen(Engine::SceneObject& canvas);

}  // namespace Tovak::Application::Views
