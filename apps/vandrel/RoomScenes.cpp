#include "apps/vandrel/RoomScenes.h"

#include "bingo/views/RoundScreenComposition.h"

namespace Tovak::Apps {

std::vector<Engine::SceneDefinition> RoomScenesWithRoundScreen(BingoClient::BingoRoomSceneOptions options) {
    namespace Composition = BingoClient::RoundScreenComposition;
    options.bingoViews = &Composition::MakeInstaller;
    std::vector<Engine::SceneDefinition> rooms = BingoClient::BingoRoomScenes(options);
    for (Engine::SceneDefinition& room : rooms) {
        room.build = room.name == "Game_SpeedBingo" ? &Composition::BuildSpeedBingo : &Composition::Build;
    }
    return rooms;
}

}  // namespace Tovak::Apps
