#pragma once

#include <memory>

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::PartnersTemplates {

// The partners event's pop-ups, each under its overlay address (PartnersPopUpAddresses).
void Add(Engine::AssetCatalog& catalog);

std::shared_ptr<Engine::SceneTemplate> BuildTutorialLobbyPopup();
std::shared_ptr<Engine::SceneTemplate> BuildEventEndedPopup();

}  // namespace Tovak::Application::Views::PartnersTemplates
