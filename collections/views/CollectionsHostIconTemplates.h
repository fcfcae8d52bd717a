#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::CollectionsHostIconTemplates {

// The host screen's strip of the round's animals (CollectionsHostIconHolder): one icon, a rounded card with
// the animal's picture, its name and its caption, copied for each further animal side by side.
std::shared_ptr<Engine::SceneTemplate> BuildHolder();

}  // namespace Tovak::Application::Views::CollectionsHostIconTemplates
