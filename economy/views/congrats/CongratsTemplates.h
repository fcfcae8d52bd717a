/*
 * Gives the congratulation templates short names for their addresses and one function to register
 * them. The names are aliases of the constants in EconomyPopUpAddresses, so a pop-up is requested
 * and registered under the same text, and an address is changed there and not here.
 */
#pragma once

#include <memory>
#include <string_view>

#include "economy/contracts/popups/EconomyPopUpAddresses.h"

namespace Tovak::Engine {
// Declared but not included, since a reference parameter needs no full type; code that calls into
// the catalog includes its header itself.
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::CongratsTemplates {

// The purchase congratulations and the starter-pack advert at the overlay's addresses.
inline constexpr std::string_view StarterPackCongratsPopUp =
    Application::EconomyPopUpAddresses::StarterPackCongratsPopUp;
inline constexpr std::string_view StoreBundleCongratsPopUp =
    Application::EconomyPopUpAddresses::StoreBundleCongratsPopUp;
inline constexpr std::string_view BingoCreditsCongratsPopUp =
    Application::EconomyPopUpAddresses::BingoCreditsCongratsPopUp;
inline constexpr std::string_view PowerUpsCongratsPopUp =
    Application::EconomyPopUpAddresses::PowerUpsCongratsPopUp;
inline constexpr std::string_view PacksCongratsPopUp = Application::EconomyPopUpAddresses::PacksCongratsPopUp;
inline constexpr std::string_view AutoDaubCongratsPopUp =
    Application::EconomyPopUpAddresses::AutoDaubCongratsPopUp;
inline constexpr std::string_view CoinsCongratsPopUp = Application::EconomyPopUpAddresses::CoinsCongratsPopUp;
inline constexpr std::string_view DiveVodedCongratsPopUp =
    Application::EconomyPopUpAddresses::DiveVodedCongratsPopUp;
inline constexpr std::string_view LuckyCoinsCongratsPopUp =
    Application::EconomyPopUpAddresses::LuckyCoinsCongratsPopUp;
inline constexpr std::string_view StarterPackOfferPopUp =
    Application::EconomyPopUpAddresses::StarterPackOfferPopUp;
// The overlay shows web-shop rewards with this one.
inline constexpr std::string_view WebStoreCongratsPopUp =
    Application::EconomyPopUpAddresses::WebStoreCongratsPopUp;

// Registers one scene template factory for each address above. A new address also needs an entry
// in one of the two tables Add reads, or nothing will be registered under it here.
void Add(Engine::AssetCatalog& catalog);

}  // namespace Tovak::Application::Views::CongratsTemplates
