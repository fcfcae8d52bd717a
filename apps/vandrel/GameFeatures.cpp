#include "apps/vandrel/GameFeatures.h"

#include <utility>

#include "bingo/views/RoundScreenComposition.h"
#include "economy/EconomyFeature.h"
#include "lobby/views/LobbyScreen.h"
#include "platform/di/Container.h"
#include "room/composition/LiveRoomFeature.h"
#include "room/composition/RoomSceneRows.h"
#include "room/views/RoomScreenComposition.h"
#include "room/views/chat/RoomChatComposition.h"
#include "room/views/showgames/ShowGameMonoInstaller.h"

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

// The lobby's installer settings over the screen LobbyScreen built: its card and banner templates and the
// factories that copy them.
Application::LobbyMonoInstallerSettings LobbyScreenSettings(Engine::Scene& scene) {
    const Application::Views::LobbyViewFactorySettings objects = Application::Views::LobbyScreen::ObjectsOf(scene);
    Application::LobbyMonoInstallerSettings settings;
    settings._showRoomViewTemplate = objects._showRoomViewTemplate;
    settings._showRoomsContainer = objects._showRoomsContainer;
    settings._bannerItemViewTemplate = objects._bannerItemViewTemplate;
    settings._bannerItemsContainer = objects._bannerItemsContainer;
    settings.bindViewFactories = [](Di::Container& container, const Application::LobbyMonoInstallerSettings& on) {
        Application::Views::BindViewFactories(container, {on._showRoomViewTemplate, on._showRoomsContainer,
                                                          on._bannerItemViewTemplate, on._bannerItemsContainer});
    };
    return settings;
}

}  // namespace

Application::LobbyFeatureOptions LobbyScreenOptions() {
    Application::LobbyFeatureOptions options;
    options.buildLobbyScreen = &Application::Views::LobbyScreen::Build;
    options.installerSettings = &LobbyScreenSettings;
    return options;
}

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
    rooms.features.try_emplace(RoomFeature::Chat, &Application::RoomSceneRows::BindChat);
    rooms.features.try_emplace(RoomFeature::TouchInput, &Application::Views::RoomChatComposition::BindTouchInput);
    rooms.features.try_emplace(RoomFeature::ShowGames, &Application::Views::ShowGameMonoInstaller::BindShowGames);
    Application::Features features;
    features.push_back(BingoClient::RoundEngineFeature(rooms));
    features.push_back(Application::LobbyFeature(lobby));
    features.push_back(Application::LiveRoomFeature());
    features.push_back(Application::EconomyFeature());
    return features;
}

}  // namespace Tovak::Apps
