#pragma once

#include <memory>
#include <string_view>

#include "economy/contracts/popups/EconomyPopUpAddresses.h"

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The CRM pop-ups' templates, built on the generic pop-up's layout, under the overlay's addresses.
namespace CrmPopUpTemplates {

inline constexpr std::string_view CrmPopup = Application::EconomyPopUpAddresses::CrmPopup;
inline constexpr std::string_view CrmDualOfferPopup = Application::EconomyPopUpAddresses::CrmDualOfferPopup;
inline constexpr std::string_view CrmRateShowPopUp = Application::EconomyPopUpAddresses::CrmRateShowPopUp;
inline constexpr std::string_view CrmChain3OfferPopup =
    Application::EconomyPopUpAddresses::CrmChain3OfferPopup;
inline constexpr std::string_view CrmChain6OfferPopup =
    Application::EconomyPopUpAddresses::CrmChain6OfferPopup;

// A picture, one button and a countdown.
std::shared_ptr<Engine::SceneTemplate> BuildCrmPopup();
// The same with two buttons side by side.
std::shared_ptr<Engine::SceneTemplate> BuildCrmDualOfferPopup();
// Five stars and a vote, then the reward to collect.
std::shared_ptr<Engine::SceneTemplate> BuildCrmRateShowPopUp();
// The picture over a row of three step slots with two arrows; the larger offer in its own colours.
std::shared_ptr<Engine::SceneTemplate> BuildCrmChainOfferPopup(bool large);

// Registers the five under their addresses.
void Add(Engine::AssetCatalog& catalog);

}  // namespace CrmPopUpTemplates

}  // namespace Tovak::Application::Views
