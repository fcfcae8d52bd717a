#pragma once

#include <memory>
#include <string_view>

#include "economy/contracts/popups/EconomyPopUpAddresses.h"

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::LogInBonusTemplates {

// The overlay's addresses of the two calendar pop-ups.
inline constexpr std::string_view LogInBonusPopUp = Application::EconomyPopUpAddresses::LogInBonusPopUp;
inline constexpr std::string_view LogInBonusRewardPopUp =
    Application::EconomyPopUpAddresses::LogInBonusRewardPopUp;

// Seven day tiles (four over three), the reward calendar's bar with four gifts, their day marks and the
// gifts' tooltip, and the countdown to the next log-in reward.
std::shared_ptr<Engine::SceneTemplate> BuildLogInBonusPopUp();
// An earned calendar gift: the opened gift over its payout and the collect button.
std::shared_ptr<Engine::SceneTemplate> BuildLogInBonusRewardPopUp();

void Add(Engine::AssetCatalog& catalog);

}  // namespace Tovak::Application::Views::LogInBonusTemplates
