#pragma once

#include <memory>
#include <string_view>

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::CongratsTemplates {

// The purchase congratulations and the starter-pack advert at the overlay's addresses.
inline constexpr std::string_view StarterPackCongratsPopUp = "Overlay/starterPackOfferCongratsPopUp";
inline constexpr std::string_view StoreBundleCongratsPopUp = "Overlay/storeBundleOfferCongratsPopUp";
inline constexpr std::string_view BingoCreditsCongratsPopUp = "Overlay/bingoCreditsCongratsPopUp";
inline constexpr std::string_view PowerUpsCongratsPopUp = "Overlay/powerUpsCongratsPopUp";
inline constexpr std::string_view PacksCongratsPopUp = "Overlay/packsCongratsPopUp";
inline constexpr std::string_view AutoDaubCongratsPopUp = "Overlay/autoDaubCongratsPopUp";
inline constexpr std::string_view CoinsCongratsPopUp = "Overlay/coinsCongratsPopUp";
inline constexpr std::string_view DiveVodedCongratsPopUp = "Overlay/diveVodedCongratsPopUp";
inline constexpr std::string_view LuckyCoinsCongratsPopUp = "Overlay/luckyCoinsCongratsPopUp";
inline constexpr std::string_view StarterPackOfferPopUp = "Overlay/starterPackOfferPopUp";
// The overlay shows web-shop rewards with this one.
inline constexpr std::string_view WebStoreCongratsPopUp = "Overlay/webStoreCongratsPopUp";

void Add(Engine::AssetCatalog& catalog);

}  // namespace Tovak::Application::Views::CongratsTemplates
