#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::CollectionsIconTemplates {

// The HUD's collections button (CollectionsIconView): a rounded gold face with the collections' badge and
// its label, the eggs' counter badge at its corner and the incubation timer under it.
std::shared_ptr<Engine::SceneTemplate> BuildIcon();
// The same view over a bar's own COLLECTIONS button, filling it: a clear tap area over the button, the
// eggs' badge at its top right corner and the timer hanging under it.
std::shared_ptr<Engine::SceneTemplate> BuildBarIcon();
// The same parts over the lobby's bottom bar's COLLECTIONS without a tap area of their own: the bar's
// button under them keeps the tap that opens the album.
std::shared_ptr<Engine::SceneTemplate> BuildBottomBarIcon();

}  // namespace Tovak::Application::Views::CollectionsIconTemplates
