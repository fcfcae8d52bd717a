#pragma once

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class RectTransform;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// A gift drawn from flat boxes, `size` units square, its top `at.y` below the parent's top: the box, the lid
// and a gold ribbon and bow; opened, the lid sits tilted beside a gold star.
Engine::RectTransform& AddGiftPicture(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                                      float size, Engine::Color color, bool opened = false);

}  // namespace Tovak::Application::Views
