#pragma once

#include <memory>
#include <string>

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::PartnersTemplates {

// The partners event's pop-ups, each under its overlay address (PartnersPopUpAddresses).
void Add(Engine::AssetCatalog& catalog);

std::shared_ptr<Engine::SceneTemplate> BuildTutorialLobbyPopup();
// The lobby button (PartnersButtonAddress): the event's disc, its timer, tokens and red dot.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyButton();
std::shared_ptr<Engine::SceneTemplate> BuildEventEndedPopup();
// The hub's reward pop-up (PartnersRewardPopUpView) with its title and line above the payout.
std::shared_ptr<Engine::SceneTemplate> BuildRewardPopup(std::string name, std::string title,
                                                        std::string description);

}  // namespace Tovak::Application::Views::PartnersTemplates
