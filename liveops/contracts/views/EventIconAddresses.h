#pragma once

// The addresses of the event icons' containers, which the lobby's icon column and the top bar load, and of
// the collection events' bars.
namespace Tovak::Application::EventIconAddresses {

// The lobby's column of event icons, under the league icon.
inline constexpr const char* LobbyEventIconHolder = "Lobby/Icons/EventIconHolder";
// The lobby column's icons of the CRM's offers and of the chain offers.
inline constexpr const char* LobbyCrmOffers = "Lobby/Icons/CrmOffers";
inline constexpr const char* LobbyChainOffers = "Lobby/Icons/ChainOffers";
// The lobby column's place for the golden ball drop's button, and the button it loads.
inline constexpr const char* LobbyGoldenBallButtonHolder = "Lobby/Icons/GoldenBallButtonHolder";
inline constexpr const char* LobbyGoldenBallButton = "Lobby/Icons/GoldenBallButton";
// The lobby column's place for the pull-tab party's button, and the button it loads.
inline constexpr const char* LobbyPullTabButtonHolder = "Lobby/Icons/PullTabPartyButtonHolder";
inline constexpr const char* LobbyPullTabButton = "Lobby/Icons/PullTabPartyButton";
// The lobby column's bingo-hall icon, with its badge; it hides itself while the promotion is off.
inline constexpr const char* LobbyBingoHallIcon = "Lobby/Icons/BingoHallIcon";
// The small row of event icons on the top bar in rooms.
inline constexpr const char* TopBarEventIconHolder = "Hud/EventIconHolder";
// The top bar's place for the golden ball drop's smaller button (in its icons holder, in rooms), and the
// button it loads.
inline constexpr const char* TopBarGoldenBallButtonHolder = "Hud/GoldenBallButtonHolder";
inline constexpr const char* TopBarGoldenBallButton = "Hud/GoldenBallButton";
// The top bar's place for the pull-tab party's smaller button (under the golden ball's), and the button.
inline constexpr const char* TopBarPullTabButtonHolder = "Hud/PullTabPartyButtonHolder";
inline constexpr const char* TopBarPullTabButton = "Hud/PullTabPartyButton";
// The bars of the running collection events, for the round screen: the animal quest's over the item
// collection's (each shows only while its kind of event runs).
inline constexpr const char* CollectionEventBars = "Game/CollectionEventBars";

}  // namespace Tovak::Application::EventIconAddresses
