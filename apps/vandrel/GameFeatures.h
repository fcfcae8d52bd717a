#pragma once

#include <functional>
#include <vector>

#include "app/contracts/Features.h"
#include "bingo/RoundEngineFeature.h"
#include "lobby/LobbyFeature.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class OverlaySceneObjects;
}  // namespace Tovak::Application

namespace Tovak::Apps {

using OverlayScreen = std::function<void(Engine::Scene&, Application::OverlaySceneObjects&)>;

// The features the game hands to the shell: the round engine, its room scenes building their whole round
// screen (BingoClient::RoundScreenComposition) with the live room's parts (Views::RoomScreenComposition) and
// a closing room's hint, and installing the round screen's services over it; the lobby, its session's
// room-code check and its scenes "Lobby" and "Lobby_v4" over the screen the options build; the live room,
// whose rows (video, video breaks, host follow) the room scenes bind; and the economy (its store over the
// platform store the program hands in). The options' round screen builders and installer are replaced by the
// composition's own; the templates the screens load come from
// BingoClient::RoundScreenComposition::AddTemplates.
Application::Features GameFeatures(BingoClient::BingoRoomSceneOptions rooms = {},
                                   Application::LobbyFeatureOptions lobby = {});

// The lobby's own screen (Application::Views::LobbyScreen) with its card and banner factories, for the
// game's scene options.
Application::LobbyFeatureOptions LobbyScreenOptions();

// The overlay scene's screens, in order: the top bar (its counters and level view the flying tokens'
// targets, its level view the overlay's), the side menu, the host loading screen and the leagues' parts (the
// league icon's flying copy and the root of the league rows' pools).
std::vector<OverlayScreen> GameOverlayScreens();
// What the overlay scene holds beside its screens: the store's pop-up holder.
std::function<void(Engine::Scene&)> GameOverlayContent();

}  // namespace Tovak::Apps
