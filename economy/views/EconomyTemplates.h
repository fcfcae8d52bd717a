#pragma once

#include <memory>
#include <string_view>

#include "economy/contracts/popups/EconomyPopUpAddresses.h"

namespace Tovak::Engine {
class AssetCatalog;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class GiftCollection;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views::EconomyTemplates {

// The reward pop-ups at their addresses (EconomyPopUpAddresses).
inline constexpr std::string_view RoundRewardPopUp = Application::EconomyPopUpAddresses::RoundRewardPopUp;
inline constexpr std::string_view LogInRewardPopUp = Application::EconomyPopUpAddresses::LogInRewardPopUp;
inline constexpr std::string_view DailyBonusRewardPopUp =
    Application::EconomyPopUpAddresses::DailyBonusRewardPopUp;
inline constexpr std::string_view DeepLinkRewardPopUp =
    Application::EconomyPopUpAddresses::DeepLinkRewardPopUp;
inline constexpr std::string_view FriendInviterRewardPopUp =
    Application::EconomyPopUpAddresses::FriendInviterRewardPopUp;
inline constexpr std::string_view FriendInviteeRewardPopUp =
    Application::EconomyPopUpAddresses::FriendInviteeRewardPopUp;
inline constexpr std::string_view SoftUpdateRewardPopUp =
    Application::EconomyPopUpAddresses::SoftUpdateRewardPopUp;
inline constexpr std::string_view LevelUpPopUp = Application::EconomyPopUpAddresses::LevelUpPopUp;
inline constexpr std::string_view GenericRewardPopUp = Application::EconomyPopUpAddresses::GenericRewardPopUp;
// The overlay shows the wheel's gift from this reference.
inline constexpr std::string_view WheelRewardPopUp = Application::EconomyPopUpAddresses::WheelRewardPopUp;
inline constexpr std::string_view WelcomeBonusPopUp = Application::EconomyPopUpAddresses::WelcomeBonusPopUp;
inline constexpr std::string_view StudioGameRewardPopUp =
    Application::EconomyPopUpAddresses::StudioGameRewardPopUp;
inline constexpr std::string_view NotEnoughFundsPopUp =
    Application::EconomyPopUpAddresses::NotEnoughFundsPopUp;

// Registers every economy pop-up template under its address, the CRM pop-ups' too, and the round's log-in
// prompt that the economy's views build. The level-up pop-up finds unlocked gifts' objects in the gift
// collection (none without it).
void Add(Engine::AssetCatalog& catalog, std::shared_ptr<Framework::GiftCollection> gifts = nullptr);

}  // namespace Tovak::Application::Views::EconomyTemplates
