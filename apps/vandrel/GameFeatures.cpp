#include "apps/vandrel/GameFeatures.h"

#include <utility>

#include "bingo/views/RoundScreenComposition.h"

namespace Tovak::Apps {

Application::Features GameFeatures(BingoClient::BingoRoomSceneOptions rooms,
                                   Application::LobbyFeatureOptions lobby) {
    namespace RoundScreen = BingoClient::RoundScreenComposition;
    rooms.buildRoundScreen = &RoundScreen::Build;
    rooms.buildSpeedBingoRoundScreen = &RoundScreen::BuildSpeedBingo;
    rooms.bingoViews = &RoundScreen::MakeInstaller;
    Application::Feature roundEngine = BingoClient::RoundEngineFeature(rooms);
    return Application::Features{std::move(roundEngine), Application::LobbyFeature(lobby)};
}

}  // namespace Tovak::Apps
