#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::EggsFullIncubatorTemplate {

// The pop-up that offers an egg to open at once: its title, the egg with its sway, a line saying what the
// buttons do, the open button with the credits' price and the close cross. With discardOnCancel it is the
// full-incubator pop-up (its cross gives the egg up), without it the force-open pop-up.
std::shared_ptr<Engine::SceneTemplate> Build(bool discardOnCancel);

}  // namespace Tovak::Application::Views::EggsFullIncubatorTemplate
