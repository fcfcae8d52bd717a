#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class PlayerLevelView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The level view on the object given (a rectangle about 300 x 120): the avatar in its frame on the left, the
// level in a gold star over its corner, the experience bar with its figures to the right and a busy marker
// over the bar; experience tokens pulse it as they land.
PlayerLevelView& BuildPlayerLevelView(Engine::SceneObject& object);

}  // namespace Tovak::Application::Views
