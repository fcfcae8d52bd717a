#pragma once

#include <string_view>

// The addresses of the lobby's overlay pop-ups: the room code, the room change and the host schedule. Its
// views register their templates here and its pop-up opener (ILobbyPopUps) shows them from here.
namespace Tovak::Application::LobbyPopUpAddresses {

inline constexpr std::string_view LobbyTokenPopup = "Overlay/lobbyTokenPopup";
inline constexpr std::string_view MultipleRoomChangePopUp = "Overlay/multipleRoomChangePopUpView";
inline constexpr std::string_view HostSchedulePopUp = "Overlay/hostSchedulePopUpView";

}  // namespace Tovak::Application::LobbyPopUpAddresses
