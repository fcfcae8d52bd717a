#include "apps/vandrel/GameFeatures.h"

#include <utility>

#include "bingo/views/RoundScreenComposition.h"
#include "economy/EconomyFeature.h"
#include "room/composition/LiveRoomFeature.h"
#include "room/composition/RoomSceneRows.h"
#include "room/views/RoomScreenComposition.h"

namespace Tovak::Apps {

namespace {

namespace RoundScreen = BingoClient::RoundScreenComposition;
namespace RoomScreen = Application::Views::RoomScreenComposition;

// The round screen with the live room's parts behind and over it.
void BuildRoomScreen(Engine::Scene& scene, void (*buildRoundScreen)(Engine::Scene&)) {
    buildRoundScreen(scene);
    if (Engine::Camera* camera = RoundScreen::FindRoundCamera(scene)) {
        RoomScreen::Add(scene, *camera);
        RoundScreen::SeeThroughBackdrop(scene);
    }
}

}  // namespace

Application::Features GameFeatures(BingoClient::BingoRoomSceneOptions rooms,
                                   Application::LobbyFeatureOptions lobby) {
    using BingoClient::RoomFeature;
    rooms.buildRoundScreen = [](Engine::Scene& scene) { BuildRoomScreen(scene, &RoundScreen::Build); };
    rooms.buildSpeedBingoRoundScreen = [](Engine::Scene& scene) {
        BuildRoomScreen(scene, &RoundScreen::BuildSpeedBingo);
    };
    rooms.bingoViews = &RoundScreen::MakeInstaller;
    // The live room's parts of the room scenes; a row the caller handed in stays.
    rooms.features.try_emplace(RoomFeature::Video, &Application::RoomSceneRows::BindVideo);
    rooms.features.try_emplace(RoomFeature::VideoBreak, &Application::RoomSceneRows::BindVideoBreak);
    rooms.features.try_emplace(RoomFeature::HostFollow, &Application::RoomSceneRows::BindHostFollow);
    Application::Features features;
    features.push_back(BingoClient::RoundEngineFeature(rooms));
    features.push_back(Application::LobbyFeature(lobby));
    features.push_back(Application::LiveRoomFeature());
    features.push_back(Application::EconomyFeature());
    return features;
}

}  // namespace Tovak::Apps
