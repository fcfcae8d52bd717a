#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::EggBadgeTemplates {

// The top bar's egg badge: a small gold egg with a "!" on a pink disc, the whole of it a button.
std::shared_ptr<Engine::SceneTemplate> BuildNotificationBadge();
// The lobby's egg icon: the egg on its tile with "OPEN!" under it, hidden while no egg is ready.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyIcon();

}  // namespace Tovak::Application::Views::EggBadgeTemplates
