#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::CollectionsIconTemplates {

// The HUD's collections button (CollectionsIconView): a rounded gold face with the collections' badge and
// its label, the eggs' counter badge at its corner and the incubation timer under it.
std::shared_ptr<Engine::SceneTemplate> BuildIcon();

}  // namespace Tovak::Application::Views::CollectionsIconTemplates
