#pragma once

#include <memory>
#include <string_view>

namespace Tovak::Engine {
class AssetCatalog;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class GiftCollection;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views::EconomyTemplates {

// The reward pop-ups at their addresses ("Overlay/<field>" of the overlay's pop-up service).
inline constexpr std::string_view RoundRewardPopUp = "Overlay/roundRewardPopUp";
inline constexpr std::string_view LogInRewardPopUp = "Overlay/logInRewardPopUp";
inline constexpr std::string_view DailyBonusRewardPopUp = "Overlay/dailyBonusRewardPopUp";
inline constexpr std::string_view DeepLinkRewardPopUp = "Overlay/deepLinkRewardPopUp";
inline constexpr std::string_view FriendInviterRewardPopUp = "Overlay/friendInviterRewardPopUp";
inline constexpr std::string_view FriendInviteeRewardPopUp = "Overlay/friendInviteeRewardPopUp";
inline constexpr std::string_view SoftUpdateRewardPopUp = "Overlay/softUpdateRewardPopUp";
inline constexpr std::string_view LevelUpPopUp = "Overlay/levelUpPopUp";
inline constexpr std::string_view GenericRewardPopUp = "Overlay/genericRewardPopUpView";
// The overlay shows the wheel's gift from this reference.
inline constexpr std::string_view WheelRewardPopUp = "Overlay/showGameRewardPopUp";
inline constexpr std::string_view WelcomeBonusPopUp = "Overlay/welcomeBonusPopUp";
inline constexpr std::string_view StudioGameRewardPopUp = "Overlay/studioGameRewardPopUp";
inline constexpr std::string_view NotEnoughFundsPopUp = "Overlay/notEnoughFundsPopUp";


// Registers every economy pop-up template under its address, the CRM pop-ups' too; the game and the play
// program both call it. The level-up pop-up finds unlocked gifts' objects in the gift collection (none
// without it).
void Add(Engine::AssetCatalog& catalog, std::shared_ptr<Framework::GiftCollection> gifts = nullptr);

}  // namespace Tovak::Application::Views::EconomyTemplates
