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
// Where the lobby's place-holder loads the button itself.
inline constexpr const char* LobbyButtonAddress = "Lobby/partnersLobbyButton";
// The lobby's place for the button (PartnersButtonAddress): an AddressablePartnersButtonView as tall as the
// button, which loads it (LobbyButtonAddress) and is off while no event is announced.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyButtonHolder();
// The lobby button: the event's disc, its timer, tokens and red dot.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyButton();
std::shared_ptr<Engine::SceneTemplate> BuildEventEndedPopup();
// The hub's reward pop-up (PartnersRewardPopUpView) with its title and line above the payout.
std::shared_ptr<Engine::SceneTemplate> BuildRewardPopup(std::string name, std::string title,
                                                        std::string description);

}  // namespace Tovak::Application::Views::PartnersTemplates
