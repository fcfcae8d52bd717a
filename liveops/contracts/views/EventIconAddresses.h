#pragma once

// The addresses of the event icons' containers, which the lobby's icon column and the top bar load.
namespace Tovak::Application::EventIconAddresses {

// The lobby's column of event icons, under the league icon.
inline constexpr const char* LobbyEventIconHolder = "Lobby/Icons/EventIconHolder";
// The small row of event icons on the top bar in rooms.
inline constexpr const char* TopBarEventIconHolder = "Hud/EventIconHolder";

}  // namespace Tovak::Application::EventIconAddresses
