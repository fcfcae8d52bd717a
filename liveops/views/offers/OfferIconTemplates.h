#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::OfferIconTemplates {

// An offer's icon, as high as an event icon: a rounded frame (pink for the CRM's offers, teal for chain
// offers) with the offer's picture, its kind on a ribbon and the countdown on a pill under it.
std::shared_ptr<Engine::SceneTemplate> BuildCrmOfferIcon();
std::shared_ptr<Engine::SceneTemplate> BuildChainOfferIcon();

// The lobby column's containers of the CRM's offers and of the chain offers, their icons stacked from the top
// at the column's scale.
std::shared_ptr<Engine::SceneTemplate> BuildLobbyCrmOffers();
std::shared_ptr<Engine::SceneTemplate> BuildLobbyChainOffers();

}  // namespace Tovak::Application::Views::OfferIconTemplates
