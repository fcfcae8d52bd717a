#pragma once

#include "platform/engine/math/Color.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class PlayerLevelView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The level view on the object given (a rectangle about 300 x 120) over a background of the colour given:
// the player's picture, round in a gold rim, with the frame the player chose over it, on the left; the level
// in a gold star over its corner, the experience bar with its figures to the right and a busy marker over
// the bar; experience tokens pulse it as they land.
PlayerLevelView& BuildPlayerLevelView(Engine::SceneObject& object, Engine::Color background);

}  // namespace Tovak::Application::Views
