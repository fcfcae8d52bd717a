#pragma once

#include <string>

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {
class EggRarityController;
}  // namespace Tovak::Application::Views

namespace Tovak::Application::Views::EggPictureTemplate {

// An egg picture `size` units large, placed `at` from its parent's top centre: one egg per rarity with a
// shine, and the clips of an egg in incubation and of a ready one. Made hidden, as a slot without an egg.
EggRarityController& Build(Engine::SceneObject& parent, std::string name, Engine::Vector2 at,
                           Engine::Vector2 size);

}  // namespace Tovak::Application::Views::EggPictureTemplate
