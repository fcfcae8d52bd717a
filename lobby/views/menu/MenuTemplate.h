#pragma once

namespace Tovak::Engine {
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class MenuView;

// The side menu on a canvas of its own in the scene (over the top bar, under the overlay's pop-ups).
MenuView& BuildMenu(Engine::Scene& scene);
// The same on a canvas at hand: a dim backdrop and a panel sliding in from the left with the greeting over
// the level view, the settings switches, one row a control below them (hidden rows leave no gap), the about
// pop-up, the host-mode room picker and the confirmation before notifications go off.
MenuView& BuildMenu(Engine::SceneObject& canvas);

}  // namespace Tovak::Application::Views
