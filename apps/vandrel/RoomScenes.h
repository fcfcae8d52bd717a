#pragma once

#include <vector>

#include "bingo/BingoMonoInstaller.h"
#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Apps {

// The bingo room scenes as the program composes them: "Game" and "Game_SpeedBingo", each building its whole
// round screen when it loads and installing the round screen's services over it. The options' round-screen
// installer is replaced by the composition's own; the templates the screens load come from
// BingoClient::RoundScreenComposition::AddTemplates.
std::vector<Engine::SceneDefinition> RoomScenesWithRoundScreen(BingoClient::BingoRoomSceneOptions options);

}  // namespace Tovak::Apps
