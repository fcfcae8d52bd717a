#include "apps/vandrel/GameFeatures.h"

#include <memory>
#include <utility>

#include "app/overlay/OverlaySceneObjects.h"
#include "bingo/views/RoundScreenComposition.h"
#include "economy/EconomyFeature.h"
#include "economy/views/round/RoundRewardPopUpMonoInstaller.h"
#include "economy/views/store/StoreTemplates.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/hud/TopHudTemplate.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/loading/HostLoadingScreenTemplate.h"
#include "lobby/views/menu/MenuTemplate.h"
#include "lobby/views/popups/LobbyViewTemplates.h"
#include "mocks/TutorialSceneRows.h"
#include "onboarding/OnboardingFeature.h"
#include "onboarding/views/TutorialPopUpTemplates.h"
#include "onboarding/views/TutorialRewardPopupView.h"
#include "onboarding/views/TutorialSceneTemplate.h"
#include "onboarding/views/guide/PostTutorialOverlayTemplate.h"
#include "onboarding/views/TutorialViewsInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/composition/LiveRoomFeature.h"
#include "room/composition/RoomSceneRows.h"
#include "room/views/RoomScreenComposition.h"
#include "room/views/chat/RoomChatComposition.h"
#include "room/views/gifts/GiftTemplates.h"
#include "room/views/leagues/LeagueOverlayComposition.h"
#include "room/views/showgames/ShowGameMonoInstaller.h"

namespace Tovak::Apps {

namespace {

namespace RoundScreen = BingoClient::RoundScreenComposition;
namespace RoomScreen = Application::Views::RoomScreenComposition;

// The leagues' parts of the overlay scene: its builder makes them, the leagues' session installer binds them.
const std::shared_ptr<Application::Views::LeagueOverlayParts>& LeagueParts() {
    static const auto parts = std::make_shared<Application::Views::LeagueOverlayParts>();
    return parts;
}

// Over the overlay's top bar (40), under its side menu (45).
constexpr int RoomClosingHintSortingOrder = 42;

// The round screen with the live room's parts behind and over it, and the hint of a closing room, which
// slides down from under the top bar and goes with the room.
void BuildRoomScreen(Engine::Scene& scene, void (*buildRoundScreen)(Engine::Scene&)) {
    buildRoundScreen(scene);
    if (Engine::Camera* camera = RoundScreen::FindRoundCamera(scene)) {
        RoomScreen::Add(scene, *camera);
        RoundScreen::SeeThroughBackdrop(scene);
    }
    Engine::SceneObject& hint = scene.CreateObject<Engine::RectTransform>("Canvas_RoomClosingHint").Object();
    hint.AddComponent<Engine::Canvas>().SetSortingOrder(RoomClosingHintSortingOrder);
    hint.AddComponent<Engine::CanvasScaler>();
    Application::Views::LobbyViewTemplates::BuildRoomClosingHint(hint, Application::Views::TopHudHeight);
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

// The room scenes' round screens with the live room's parts; the regular room's ("Game") also carries the
// guided first round's overlay (the speed-bingo room ends the guide at its join).
void RoomScenesWithRoundScreen(BingoClient::BingoRoomSceneOptions& rooms) {
    rooms.buildRoundScreen = [](Engine::Scene& scene) {
        BuildRoomScreen(scene, &RoundScreen::Build);
        Application::Views::BuildPostTutorialOverlay(scene);
    };
    rooms.buildSpeedBingoRoundScreen = [](Engine::Scene& scene) {
        BuildRoomScreen(scene, &RoundScreen::BuildSpeedBingo);
    };
    rooms.bingoViews = &RoundScreen::MakeInstaller;
}

}  // namespace

Application::LobbyFeatureOptions LobbyScreenOptions() {
    Application::LobbyFeatureOptions options;
    options.buildLobbyScreen = [](Engine::Scene& scene) {
        Application::Views::LobbyScreen::Build(scene);
        // The tutorial's join pop-ups, over the welcome pop-up that leads to them.
        if (Engine::SceneObject* popUps = Application::Views::LobbyScreen::FindPopUps(scene)) {
            Application::Views::BuildTutorialJoinPopUps(*popUps);
        }
    };
    options.installerSettings = &LobbyScreenSettings;
    return options;
}

Application::Features GameFeatures(BingoClient::BingoRoomSceneOptions rooms,
                                   Application::LobbyFeatureOptions lobby) {
    using BingoClient::RoomFeature;
    RoomScenesWithRoundScreen(rooms);
    // The live room's parts of the room scenes; a row the caller handed in stays.
    rooms.features.try_emplace(RoomFeature::Video, &Application::RoomSceneRows::BindVideo);
    rooms.features.try_emplace(RoomFeature::VideoBreak, &Application::RoomSceneRows::BindVideoBreak);
    rooms.features.try_emplace(RoomFeature::HostFollow, &Application::RoomSceneRows::BindHostFollow);
    rooms.features.try_emplace(RoomFeature::Chat, &Application::RoomSceneRows::BindChat);
    rooms.features.try_emplace(RoomFeature::Gifts, &Application::RoomSceneRows::BindGifts);
    rooms.features.try_emplace(RoomFeature::TouchInput, &Application::Views::RoomChatComposition::BindTouchInput);
    rooms.features.try_emplace(RoomFeature::ShowGames, &Application::Views::ShowGameMonoInstaller::BindShowGames);
    Application::Features features;
    features.push_back(BingoClient::RoundEngineFeature(rooms));
    features.push_back(Application::LobbyFeature(lobby));
    features.push_back(Application::LiveRoomFeature());
    features.push_back(Application::Views::LeagueOverlayComposition::LeagueViewsFeature(LeagueParts()));
    features.push_back(Application::EconomyFeature());
    // The tutorial's state in the session, and its scene on the mock game controller and video breaks.
    Application::TutorialSceneOptions tutorial;
    tutorial.build = [](Engine::Scene& scene) {
        Application::Views::BuildTutorialScene(scene, &Application::Views::GiftTemplates::BuildTutorialPicker);
    };
    tutorial.rows = {&Mock::TutorialSceneRows::BindGameService, &Mock::TutorialSceneRows::BindVideoBreak};
    tutorial.bindViews = [](Di::Container& container, Engine::Scene& scene) {
        Application::Views::BindTutorialViews(container, scene);
        // The reward pop-up lists its rewards in the economy's round reward rows.
        if (Application::Views::TutorialRewardPopupView* rewards = Application::Views::FindTutorialRewardPopUp(scene)) {
            Application::Views::BindRoundRewardRows(container, *rewards->_rewardList);
        }
    };
    features.push_back(Application::OnboardingFeature(std::move(tutorial)));
    return features;
}

std::function<void(Engine::Scene&)> GameOverlayContent() {
    return [](Engine::Scene& scene) { Application::Views::StoreTemplates::AddStorePopUpHolder(scene); };
}

std::vector<OverlayScreen> GameOverlayScreens() {
    using namespace Application::Views;
    return {
        [](Engine::Scene& scene, Application::OverlaySceneObjects& objects) {
            const TopHudView& hud = BuildTopHud(scene);
            SetFlyingTokenTargets(hud, *objects._flyingTokenService);
            // The level view lives with the overlay scene, as the overlay's context that binds it does.
            objects.playerLevelView =
                std::shared_ptr<Framework::IPlayerLevelView>(hud._playerLevel.Get(), [](auto*) {});
        },
        [](Engine::Scene& scene, Application::OverlaySceneObjects&) { BuildMenu(scene); },
        [](Engine::Scene& scene, Application::OverlaySceneObjects&) { BuildHostLoadingScreen(scene); },
        [](Engine::Scene& scene, Application::OverlaySceneObjects&) {
            LeagueOverlayComposition::Build(scene, *LeagueParts());
        },
    };
}

}  // namespace Tovak::Apps
