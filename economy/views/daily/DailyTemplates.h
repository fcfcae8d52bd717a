#pragma once

#include <memory>
#include <string_view>

#include "economy/contracts/DailyBonusAddresses.h"
#include "economy/contracts/popups/EconomyPopUpAddresses.h"

namespace Tovak::Engine {
class AssetCatalog;
class SceneObject;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {
class PremiumBoostStatePanelView;
}  // namespace Tovak::Application::Views

namespace Tovak::Application::Views::DailyTemplates {

// The mega reward's pop-up, at the overlay's address.
inline constexpr std::string_view PremiumBoostRewardPopUp =
    Application::EconomyPopUpAddresses::PremiumBoostRewardPopUp;
// The congratulation after buying the boost, at the overlay's address.
inline constexpr std::string_view PremiumBoostCongratsPopUp =
    Application::EconomyPopUpAddresses::PremiumBoostCongratsPopUp;
// The daily bonus's button for the lobby's top bar, and the premium boost's panel for the screens that show
// it.
inline constexpr std::string_view DailyBonusButton = DailyBonusButtonAddress;
inline constexpr std::string_view PremiumBoostStatePanel = PremiumBoostStatePanelAddress;

// The daily bonus's reward pop-up: the bonus pop-up with a view that follows the collection's answer, and
// under it the premium boost's panel.
std::shared_ptr<Engine::SceneTemplate> BuildDailyBonusPopUp();
// A round gift button, 220 units wide, with the countdown under it; its animator's "state" shows the
// countdown (1) or the ready badge with a pulse (2).
std::shared_ptr<Engine::SceneTemplate> BuildDailyBonusButton();
// A 940 wide panel: the offer's payout, price and buy button (820 high), or the running boost's streak bar and
// time (520 high), or nothing while the feature is off.
std::shared_ptr<Engine::SceneTemplate> BuildPremiumBoostStatePanel();
// The same on a rect transform at hand.
PremiumBoostStatePanelView& BuildPremiumBoostStatePanel(Engine::SceneObject& root);
std::shared_ptr<Engine::SceneTemplate> BuildPremiumBoostRewardPopUp();
std::shared_ptr<Engine::SceneTemplate> BuildPremiumBoostCongratsPopUp();
// The store's offer tile of the boost: the offers panel's bundle tile with the boost's view.
std::shared_ptr<Engine::SceneTemplate> BuildPremiumBoostOfferItem();

// Registers the templates above at their addresses, the daily bonus's pop-up at the overlay's.
void Add(Engine::AssetCatalog& catalog);

}  // namespace Tovak::Application::Views::DailyTemplates
