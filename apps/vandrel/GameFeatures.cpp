#include "apps/vandrel/GameFeatures.h"

#include <utility>

#include "bingo/views/RoundScreenComposition.h"
#include "economy/EconomyFeature.h"

namespace Tovak::Apps {

Application::Features GameFeatures(BingoClient::BingoRoomSceneOptions rooms) {
    namespace RoundScreen = BingoClient::RoundScreenComposition;
    rooms.buildRoundScreen = &RoundScreen::Build;
    rooms.buildSpeedBingoRoundScreen = &RoundScreen::BuildSpeedBingo;
    rooms.bingoViews = &RoundScreen::MakeInstaller;
    Application::Features features;
    features.push_back(BingoClient::RoundEngineFeature(rooms));
    features.push_back(Application::EconomyFeature());
    return features;
}

}  // namespace Tovak::Apps
