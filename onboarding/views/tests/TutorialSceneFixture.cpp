/*
 * Prepares the tutorial scene for tests, wires it to recording fakes and turns scene objects into
 * taps. The constructor puts the fakes into a state with the tutorial just begun and one hosted
 * room; a test that wants another beginning changes them before Start, which builds, binds and
 * runs the first frame in one go. Start also sets the view that Card and Strip read, so neither
 * may be called earlier. The fixture and the container share the fakes, so a test can steer and
 * inspect them while the scene runs.
 */
#include "onboarding/views/tests/TutorialSceneFixture.h"

#include <gtest/gtest.h>

#include "bingo/GameMonoInstaller.h"
#include "bingo/views/tutorial/TutorialBallCallsHistoryView.h"
#include "bingo/views/tutorial/TutorialCardView.h"
#include "bingo/views/tutorial/TutorialRoundTemplate.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "framework/flyingtokens/ITutorialFakeCoins.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/logging/Log.h"
#include "onboarding/TutorialMonoInstaller.h"
#include "onboarding/views/TutorialSceneTemplate.h"
#include "onboarding/views/TutorialSceneView.h"
#include "onboarding/views/TutorialViewsInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/AndroidConfig.pb.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::Application::Testing {

namespace {

// Counts the holds on the fake coin counter.
class CountedCoins final : public Framework::ITutorialFakeCoins {
public:
    void RetainCoins() override { ++holds; }
    void ReleaseCoins() override { --holds; }
    // Begins with one hold already taken, so a release that comes before any retain brings the
    // count to 0 and not below.
    int holds = 1;
};

// The contract is named at the call and the fake's type is deduced; a fake unrelated to the
// contract does not compile.
template <class Contract, class Fake>
void BindFake(Di::Container& container, const std::shared_ptr<Fake>& fake) {
    container.Bind<Contract>().FromInstance(std::static_pointer_cast<Contract>(fake));
}

}  // namespace

TutorialSceneFixture::TutorialSceneFixture() {
    api->baseClientConfig = std::make_shared<Net::BaseClientConfig>();
    tutorial->isTutorialFinished = false;
    tutorial->currentState = Framework::TutorialState::SceneStarted;
    SetFirstRoomHost("h1");
}

TutorialSceneFixture::~TutorialSceneFixture() {
    // Ends the context ahead of the members and the base's scene, so that whatever it tears down
    // can still reach them.
    context.reset();
}

void TutorialSceneFixture::SetFirstRoomHost(const std::string& hostId, const std::string& name) {
    // Replaces the room and does not add one, so repeated calls still leave a single first room.
    shows->rooms.clear();
    ShowRoomViewModel room;
    room.GameId = "room-main";
    room.LiveHost = hostId;
    shows->rooms.push_back(room);
    // The listed host is h1 whatever id was passed: a room with h1 finds this name, an empty id
    // leaves the room without a host, and an id such as h2 matches nobody in the list.
    shows->hosts = std::vector<std::shared_ptr<IHostViewModel>>{std::make_shared<TutorialHost>("h1", name)};
    Framework::ShowGameModel game;
    // The same id as the room's above, so the view model's room and the service's game can be
    // matched.
    game.GameId = "room-main";
    showApi->showGames = {game};
}

void TutorialSceneFixture::Start() {
    // One kit serves both the build here and the view bindings below, which keeps the bound views
    // in step with the built ones.
    const BingoClient::TutorialRoundKit round = BingoClient::TutorialRoundTemplate::Kit();
    view = &Views::BuildTutorialScene(scene, round);
    Di::Container& c = context->Container();
    BindFake<Framework::ILoadingScreenService>(c, loading);
    BindFake<IHostLoadingScreenService>(c, hostLoading);
    BindFake<Framework::IApplicationService>(c, application);
    BindFake<Net::IApplicationApiService>(c, api);
    BindFake<Framework::IInventoryViewModel>(c, inventory);
    BindFake<IRewardViewModel>(c, rewards);
    BindFake<ITutorialViewModel>(c, tutorial);
    BindFake<IShowApiService>(c, showApi);
    BindFake<IShowViewModel>(c, shows);
    BindFake<IBingoHallViewModel>(c, bingoHall);
    BindFake<IPostTutorialService>(c, postTutorial);
    BindFake<IWaitingFlowsService>(c, waitingFlows);
    BindFake<ITopHudViewModel>(c, topHud);
    BindFake<Framework::IKeyValueStorage>(c, preferences);
    BindFake<Framework::IGenericPopUpViewModel>(c, genericPopUps);
    BindFake<IEconomyPopUps>(c, overlayPopUps);
    BindFake<Framework::IPlayerService>(c, playerService);
    BindFake<IPlayerViewModel>(c, player);
    BindFake<Framework::IAudioService>(c, audio);
    BindFake<IStoreViewModel>(c, store);
    BindFake<Framework::ITutorialFakeCoins>(c, std::make_shared<CountedCoins>());
    BindFake<Framework::IImageViewModel>(c, std::make_shared<Framework::NullImageViewModel>());
    // Installed on top of the fakes: the first function binds the bad-bingo prevention, the second
    // the scene's views and the round's. The lambda holds its own copy of the kit and reaches the
    // scene through the fixture.
    TutorialMonoInstaller({&BingoClient::GameMonoInstaller::BindBadBingoPrevention,
                           [this, round](Di::Container& container) {
                               Views::BindTutorialViews(container, scene);
                               round.bindViews(container, scene);
                           }})
        .InstallBindings(c);
    // Must stand between the bindings and the context's start, as the scene's objects draw on the
    // container from then on.
    Engine::InjectOnStart(*context, scene);
    context->Start();
    driver.Step();
}

BingoClient::TutorialCardView& TutorialSceneFixture::Card() const {
    // The view holds its card by a more general type. A cast to a reference throws on a mismatch,
    // so a scene built with another kind of card stops the test at once.
    return dynamic_cast<BingoClient::TutorialCardView&>(*view->_card);
}

BingoClient::TutorialBallCallsHistoryView& TutorialSceneFixture::Strip() const {
    return dynamic_cast<BingoClient::TutorialBallCallsHistoryView&>(*view->_ballPlacer);
}

void TutorialSceneFixture::TapWorld(const Engine::SceneObject& object) {
    Engine::Camera* camera = Engine::Camera::Main(world);
    // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded
    // and no tap made.
    ASSERT_NE(camera, nullptr);
    // Aims at the object's own position, which need not be the middle of what it draws.
    const Engine::Vector3 point = camera->WorldToScreenPoint(object.Transform().Position());
    Tap({point.x, point.y});
}

void TutorialSceneFixture::TapUi(const Engine::SceneObject& object) {
    const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and (300,
    // 260) give a tap at (200, 230). The corners serve as screen points directly, with no camera,
    // so this suits a screen-space canvas only.
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

void TutorialSceneFixture::Shoot(const std::string& name) {
    EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("onboarding") / (name + ".png")));
}

}  // namespace Tovak::Application::Testing
