#pragma once

#include <string_view>

// The addresses of the live-ops overlay pop-ups: the events and their rewards, the bingo hall, the golden
// ball drop and the pull-tab party. The views land with live-ops.
namespace Tovak::Application::LiveOpsPopUpAddresses {

inline constexpr std::string_view EventPopUp = "Overlay/eventPopUpView";
inline constexpr std::string_view ItemCollectionEventPopUp = "Overlay/itemCollectionEventPopUpView";
inline constexpr std::string_view AnimalCollectionEventPopUp = "Overlay/animalCollectionEventPopUpView";
inline constexpr std::string_view BingoQuestEventPopUp = "Overlay/bingoQuestEventPopupView";
inline constexpr std::string_view EventBonusRewardPopUp = "Overlay/eventBonusRewardPopUpView";
inline constexpr std::string_view BingoHallPopUp = "Overlay/bingoHallPopUp";
inline constexpr std::string_view BingoHallAgentPopUp = "Overlay/bingoHallAgentPopUp";
inline constexpr std::string_view BingoHallRewardPopUp = "Overlay/bingoHallRewardPopUp";
inline constexpr std::string_view BingoHallRewardClaimPopUp = "Overlay/bingoHallRewardClaimPopUp";
inline constexpr std::string_view BingoHallRewardClaimedPopUp = "Overlay/bingoHallRewardClaimedPopUp";
inline constexpr std::string_view GoldenBallDropPopUp = "Overlay/goldenBallDropPopupView";
inline constexpr std::string_view GoldenBallEventFinishedPopUp = "Overlay/goldenBallEventFinishedPopup";
inline constexpr std::string_view PullTabPartyPopUp = "Overlay/pullTabPartyPopup";

}  // namespace Tovak::Application::LiveOpsPopUpAddresses
