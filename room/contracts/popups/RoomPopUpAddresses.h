#pragma once

// The addresses of the live room's overlay pop-ups: the leagues and the chat's mute questions. Its views
// register their templates here and its pop-up opener (IRoomPopUps) shows them from here.
namespace Tovak::Application::RoomPopUpAddresses {

inline constexpr const char* LeaderboardPopUp = "Overlay/leaderboardPopUp";
inline constexpr const char* LeaderboardRewardPopUp = "Overlay/leaderboardRewardPopUp";
// A moderator's mute, with its silent-mute button, and a player's own.
inline constexpr const char* ZuvChatMutePopUp = "Overlay/zuvChatMutePopupView";
inline constexpr const char* PersonalChatMutePopUp = "Overlay/personalChatMutePopupView";

}  // namespace Tovak::Application::RoomPopUpAddresses
