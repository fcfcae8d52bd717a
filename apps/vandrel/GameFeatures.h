#pragma once

#include "app/contracts/Features.h"
#include "bingo/RoundEngineFeature.h"
#include "lobby/LobbyFeature.h"

namespace Tovak::Apps {

// The features the game hands to the shell: the round engine, its room scenes building their whole round
// screen (BingoClient::RoundScreenComposition) with the live room's parts (Views::RoomScreenComposition)
// and installing the round screen's services over it; the lobby, its session's room-code check and its
// scenes "Lobby" and "Lobby_v4" over the screen the options build; the live room, whose rows (video, video
// breaks, host follow) the room scenes bind; and the economy (its store over the platform store the program
// hands in). The options' round screen builders and installer are replaced by the composition's own; the
// templates the screens load come from BingoClient::RoundScreenComposition::AddTemplates.
Application::Features GameFeatures(BingoClient::BingoRoomSceneOptions rooms = {},
                                   Application::LobbyFeatureOptions lobby = {});

}  // namespace Tovak::Apps
