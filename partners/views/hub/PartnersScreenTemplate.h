#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::PartnersScreenTemplate {

// The hub on the 1080 x 1920 canvas: the title and close cross, the grand prize with its countdown, the
// token balance and the rules button, the four slots in two rows, the completion line, and the rules and
// grand-prize panels over everything (hidden).
std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::Application::Views::PartnersScreenTemplate
