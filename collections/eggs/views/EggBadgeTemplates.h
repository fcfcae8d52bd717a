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
// The top bar's place that egg tokens land on: a picture per egg kind and rarity (ordinary, wild with its
// spots, pre-hatched with its crack), its show and hide clips.
std::shared_ptr<Engine::SceneTemplate> BuildTokenTarget();

}  // namespace Tovak::Application::Views::EggBadgeTemplates
