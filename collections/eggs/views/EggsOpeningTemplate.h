#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::EggsOpeningTemplate {

// The egg opening pop-up: the six eggs (plain, silver and gold, ordinary and wild with their spots), each
// with its clips of appearing and cracking, the "Tap to open!" line, the collections' reward view that
// presents the animal, and a tap anywhere over all of it.
std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::Application::Views::EggsOpeningTemplate
