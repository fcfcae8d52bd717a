#include "apps/vandrel/GameFeatures.h"

#include <memory>
#include <utility>

#include "bingo/GameMonoInstaller.h"
#include "bingo/views/CardViewCollectionsArt.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/tutorial/TutorialRoundTemplate.h"
#include "collections/CollectionsFeature.h"
#include "collections/eggs/EggsFeature.h"
#include "collections/eggs/views/EggsViewsFeature.h"
#include "collections/moments/views/MomentsViewsFeature.h"
#include "collections/views/CollectionsViewsFeature.h"
#include "economy/EconomyFeature.h"
#include "economy/views/EconomyViewsFeature.h"
#include "economy/views/round/RoundRewardPopUpMonoInstaller.h"
#include "host/views/mode/HostModeScenes.h"
#include "liveops/LiveOpsFeature.h"
#include "liveops/LiveOpsSceneRows.h"
#include "liveops/views/LiveOpsViewsFeature.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/LobbyViewsOptions.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/popups/LobbyViewTemplates.h"
#include "mocks/HostModeRows.h"
#include "mocks/TutorialSceneRows.h"
#include "onboarding/OnboardingFeature.h"
#include "onboarding/views/TutorialPopUpTemplates.h"
#include "onboarding/views/TutorialRewardPopupView.h"
#include "onboarding/views/TutorialSceneTemplate.h"
#include "onboarding/views/TutorialViewsInstaller.h"
#include "onboarding/views/guide/PostTutorialOverlayTemplate.h"
#include "partners/PartnersFeature.h"
#include "partners/views/PartnersViewsFeature.h"
#include "platform/di/Container.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/composition/LiveRoomFeature.h"
#include "room/composition/RoomSceneRows.h"
#include "room/composition/StreamMonoInstaller.h"
#include "room/views/RoomScreenComposition.h"
#include "room/views/RoomViewsFeature.h"
#include "room/views/chat/RoomChatComposition.h"
#include "room/views/gifts/GiftTemplates.h"
#include "room/views/showgames/ShowGameMonoInstaller.h"
#include "slots/SlotsFeature.h"
#include "social/SocialFeature.h"
#include "social/SocialSceneRows.h"
#include "social/views/SocialViewsFeature.h"

namespace Tovak::Apps {

namespace {

namespace RoundScreen = BingoClient::RoundScreenComposition;
namespace RoomScreen = Application::Views::RoomScreenComposition;

// Over the overlay's top bar (40), under its side menu (45).
constexpr int RoomClosingHintSortingOrder = 42;

// The round screen with the live room's parts behind and over it, and the hint of a closing room, which
// slides down from under the top bar and goes with the room.
void BuildRoomScreen(Engine::Scene& scene, void (*buildRoundScreen)(Engine::Scene&)) {
    buildRoundScreen(scene);
    if (Engine::Camera* camera = RoundScreen::FindRoundCamera(scene)) {
        RoomScreen::Add(scene, *camera);
        RoundScreen::SeeThroughBackdrop(scene);
        SlotClient::AddMiniGame(scene, *camera);
    }
    Engine::SceneObject& hint = scene.CreateObject<Engine::RectTransform>("Canvas_RoomClosingHint").Object();
    hint.AddComponent<Engine::Canvas>().SetSortingOrder(RoomClosingHintSortingOrder);
    hint.AddComponent<Engine::CanvasScaler>();
    Application::Views::LobbyViewTemplates::BuildRoomClosingHint(hint, Application::Views::TopHudHeight);
}

// The room scenes' round screens with the live room's parts, and their templates; the regular room's
// ("Game") also carries the guided first round's overlay (the speed-bingo room ends the guide at its join).
void RoomScenesWithRoundScreen(BingoClient::BingoRoomSceneOptions& rooms) {
    rooms.buildRoundScreen = [](Engine::Scene& scene) {
        BuildRoomScreen(scene, &RoundScreen::Build);
        Application::Views::BuildPostTutorialOverlay(scene);
    };
    rooms.buildSpeedBingoRoundScreen = [](Engine::Scene& scene) {
        BuildRoomScreen(scene, &RoundScreen::BuildSpeedBingo);
    };
    rooms.bingoViews = &RoundScreen::MakeInstaller;
    rooms.templates = &RoundScreen::AddTemplates;
}

}  // namespace

Application::LobbyFeatureOptions LobbyScreenOptions() {
    Application::LobbyFeatureOptions options = Application::Views::LobbyViewsOptions();
    options.buildLobbyScreen = [](Engine::Scene& scene) {
        Application::Views::LobbyScreen::Build(scene);
        // The tutorial's join pop-ups, over the welcome pop-up that leads to them.
        if (Engine::SceneObject* popUps = Application::Views::LobbyScreen::FindPopUps(scene)) {
            Application::Views::BuildTutorialJoinPopUps(*popUps);
        }
    };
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
    rooms.features.try_emplace(RoomFeature::TouchInput,
                               &Application::Views::RoomChatComposition::BindTouchInput);
    rooms.features.try_emplace(RoomFeature::ShowGames,
                               &Application::Views::ShowGameMonoInstaller::BindShowGames);
    rooms.features.try_emplace(RoomFeature::EventGame, &Application::LiveOpsSceneRows::BindEventGame);
    // The slots between rounds; a room screen without them (host mode's) keeps the closed mini game, which
    // answers the round's end.
    rooms.features.try_emplace(RoomFeature::MiniGame, [](Di::Container& container) {
        if (!SlotClient::BindMiniGame(container)) {
            BingoClient::GameMonoInstaller::BindClosedMiniGame(container);
        }
    });
    rooms.features.try_emplace(RoomFeature::PlayerMessageGame,
                               &Application::SocialSceneRows::BindPlayerMessageGame);
    Application::Features features;
    features.push_back(BingoClient::RoundEngineFeature(rooms));
    features.push_back(Application::LobbyFeature(lobby));
    features.push_back(Application::Views::LobbyViewsFeature());
    features.push_back(Application::LiveRoomFeature());
    features.push_back(Application::Views::RoomViewsFeature());
    features.push_back(Application::EconomyFeature());
    features.push_back(Application::LiveOpsFeature());
    features.push_back(Application::Views::LiveOpsViewsFeature());
    // The level-up pop-up finds unlocked gifts' objects in the live room's gift collection.
    features.push_back(
        Application::Views::EconomyViewsFeature(&Application::Views::GiftTemplates::BuildGiftCollection));
    // The tutorial's state in the session, and its scene: the round the round screen's views build, the
    // round engine's bad-bingo prevention, and the mock game controller and video breaks.
    Application::TutorialSceneOptions tutorial;
    const BingoClient::TutorialRoundKit round = BingoClient::TutorialRoundTemplate::Kit();
    tutorial.build = [round](Engine::Scene& scene) {
        Application::Views::BuildTutorialScene(scene, round,
                                               &Application::Views::GiftTemplates::BuildTutorialPicker);
    };
    tutorial.rows = {&BingoClient::GameMonoInstaller::BindBadBingoPrevention,
                     &Mock::TutorialSceneRows::BindGameService, &Mock::TutorialSceneRows::BindVideoBreak};
    tutorial.bindViews = [round](Di::Container& container, Engine::Scene& scene) {
        Application::Views::BindTutorialViews(container, scene);
        round.bindViews(container, scene);
        // The reward pop-up lists its rewards in the economy's round reward rows.
        if (Application::Views::TutorialRewardPopupView* rewards =
                Application::Views::FindTutorialRewardPopUp(scene)) {
            Application::Views::BindRoundRewardRows(container, *rewards->_rewardList);
        }
    };
    features.push_back(Application::OnboardingFeature(std::move(tutorial)));
    features.push_back(Application::PartnersFeature());
    features.push_back(Application::Views::PartnersViewsFeature());
    // The collections' general art draws its card cell's pet with the round screen's, its figures with the
    // collections' views.
    features.push_back(Application::CollectionsFeature([] {
        return Application::Views::WithCollectionFigures(BingoClient::BuildCardViewCollectionsArt());
    }));
    features.push_back(Application::Views::CollectionsViewsFeature());
    features.push_back(Application::EggsFeature());
    features.push_back(Application::Views::EggsViewsFeature());
    features.push_back(Application::Views::MomentsViewsFeature());
    features.push_back(Application::SocialFeature());
    features.push_back(Application::SocialViewsFeature());
    features.push_back(BingoClient::HostModeFeature(
        BingoClient::HostModeScenes(rooms.features, &Mock::HostModeRows::BindViewerStandIns,
                                    &Application::StreamMonoInstaller::BindStream)));
    features.push_back(SlotClient::SlotsFeature(
        std::bind_front(&BingoClient::GameMonoInstaller::InstallSlotRoom, rooms.features)));
    return features;
}

}  // namespace Tovak::Apps
