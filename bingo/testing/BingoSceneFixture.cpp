/*
 * Builds a room scene in two stages: SetUp fills and starts a session context, then Compose adds a
 * child context in which the game and bingo installers run. Lookups in the scene can reach the
 * session's bindings through that parent, so the fakes a test holds are the ones the installed
 * services use. Compose leaves the resolved service in `round`, which is null until then.
 * JoinsWith, InSeconds and StateOf prepare what the server would send, with times taken from the
 * manual clock.
 */
#include "bingo/testing/BingoSceneFixture.h"

#include "bingo/Bingo75Utils.h"
#include "bingo/BingoMonoInstaller.h"
#include "bingo/MultiplierCardsService.h"
#include "bingo/testing/RoundBuilders.h"
#include "collections/contracts/NullCollectionsServices.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "framework/storage/JsonSerializer.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient::Testing {

void BingoSceneFixture::SetUp() {
    GameServiceFixture::SetUp();
    // Both paths lie under this fixture's temporary directory, so stored files are not shared
    // between tests.
    paths = std::make_shared<Engine::DataPaths>(directory.Path(), directory.Path() / "assets");
    fileStorage =
        std::make_shared<Framework::FileStorage>(std::make_shared<Framework::JsonSerializer>(), paths);
    fileStorage->Initialize();
    project = Di::Context::CreateRoot("Session");
    Di::Container& session = project->Container();
    session.Bind<Framework::IInventoryViewModel>().FromInstance(inventory);
    session.Bind<Framework::IApplicationService>().FromInstance(application);
    session.Bind<Application::IShowApiService>().FromInstance(showApi);
    session.Bind<Application::IShowViewModel>().FromInstance(show);
    session.Bind<Framework::IAudioService>().FromInstance(audio);
    session.Bind<Framework::IPlayerService>().FromInstance(player);
    session.Bind<Application::IPlayerViewModel>().FromInstance(playerViewModel);
    session.Bind<Application::IDeepLinkService>().FromInstance(deepLinks);
    session.Bind<Application::IRewardViewModel>().FromInstance(rewards);
    session.Bind<Net::IApplicationApiService>().FromInstance(
        std::static_pointer_cast<Net::IApplicationApiService>(applicationApi));
    session.Bind<Application::IHostLoadingScreenService>().FromInstance(hostLoadingScreen);
    session.Bind<Framework::ILoadingScreenService>().FromInstance(loadingScreen);
    session.Bind<Framework::ITransparentLoadingScreenService>().FromInstance(transparentLoadingScreen);
    session.Bind<Framework::IClosableManagerViewModel>().FromInstance(closables);
    session.Bind<Framework::IGenericPopUpViewModel>().FromInstance(genericPopUps);
    session.Bind<Framework::IKeyValueStorage>().FromInstance(keyValues);
    session.Bind<IAutoDaubViewModel>().FromInstance(autoDaub);
    session.Bind<Framework::IFileStorage>().FromInstance(fileStorage);
    // Types bound with To and AsSingle are built by the container, one shared object each. The
    // fixture keeps no pointer to them, so a test that must steer such a service needs its own
    // instance bound.
    session.Bind<Application::IWaitingFlowsService>().To<Application::NullWaitingFlowsService>().AsSingle();
    session.Bind<Application::IPostTutorialService>().To<Application::NullPostTutorialService>().AsSingle();
    session.Bind<Application::ICrmViewModel>().To<Application::NullCrmViewModel>().AsSingle();
    session.Bind<Application::ICollectionsService>().To<Application::NullCollectionsService>().AsSingle();
    session.Bind<Application::ICellTransformRequester>()
        .To<Application::NullCellTransformRequester>()
        .AsSingle();
    session.Bind<Application::IEventService>().To<Application::NullEventService>().AsSingle();
    session.Bind<Application::ISpecialOfferViewModel>()
        .To<Application::NullSpecialOfferViewModel>()
        .AsSingle();
    // The multiplier service bound here is the real one, reachable through its interfaces.
    session.BindInterfacesTo<MultiplierCardsService>().AsSingle();
    session.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
        transparentLoadingScreenViewModel);
    session.Bind<ILuckyDaubService>().FromInstance(luckyDaub);
    session.Bind<Framework::IPushNotificationService>()
        .To<Framework::FakePushNotificationService>()
        .AsSingle();
    // Starting comes after the last session binding, and Compose hangs the scene under this
    // started context.
    project->Start();
}

// The scene goes before its parent, and the file storage is disposed only once both contexts that
// could use it are gone. The bingo setup is static and belongs to neither context, so it is put
// back to the default for whichever test runs next.
void BingoSceneFixture::TearDown() {
    scene.reset();
    project.reset();
    fileStorage->Dispose();
    Bingo75Utils::SetupDefaultBingo();
    GameServiceFixture::TearDown();
}

// Both functions capture the fixture, so the settings must not be used after it is destroyed.
GameMonoInstallerSettings BingoSceneFixture::GameSettings() {
    GameMonoInstallerSettings settings;
    settings.roomApi = [this](Di::Container& container) {
        container.Bind<Net::IGameApiService>().FromInstance(gameApi);
        container.Bind<Net::ILiveShowViewModel>().FromInstance(liveShow);
        // The fake is bound under the undecorated id, so it is found by asking with that id, not
        // by the interface type alone.
        container.Bind<Net::IBingoApiService>().FromInstance(bingoApi).WithId(
            std::string(GameMonoInstaller::UndecoratedBingoApiId));
    };
    settings.subscribeToApplicationPause = [this](std::function<void(bool)> handler) {
        // The connection is returned, which leaves ending the subscription to the code that asked
        // for it.
        return pauseChanged.Connect(std::move(handler));
    };
    return settings;
}

void BingoSceneFixture::Compose(bool speedBingo, GameMonoInstallerSettings game,
                                std::shared_ptr<Di::IInstaller> bingoViews) {
    // Settings without a roomApi are replaced as a whole, along with anything else set in them. A
    // test that changes one setting therefore starts from GameSettings() and alters the result.
    if (!game.roomApi) {
        game = GameSettings();
    }
    scene = project->CreateChild(speedBingo ? "Game_SpeedBingo" : "Game");
    scene->Container().Install<GameMonoInstaller>(std::move(game));
    BingoMonoInstallerSettings bingo;
    bingo.isSpeedBingoMode = speedBingo;
    bingo.bingoViews = std::move(bingoViews);
    scene->Container().Install<BingoMonoInstaller>(std::move(bingo));
    scene->Start();
    round = scene->Container().Resolve<BingoService>();
    // One frame is run so that work the start put off to the next frame is done before the test
    // goes on.
    driver.Step();
}

// Replies are added to the queue, so a second call extends it. With states A and B, the first join
// raises A and the second raises B.
void BingoSceneFixture::JoinsWith(std::vector<Api::RoundState> states) {
    for (Api::RoundState& state : states) {
        gameApi->joinReplies.push_back(
            Rx::Observable<>::NextFrame().ContinueWith([this, state](const Rx::Unit&) {
                // The state is captured by copy, as the vector is gone when this runs. The join is
                // raised before the reply yields its value, so whoever waits for the reply finds
                // the round already announced.
                bingoApi->Join(state);
                return Rx::Observable<>::ReturnUnit();
            }));
    }
}

std::string BingoSceneFixture::InSeconds(double seconds) {
    return (driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
}

Api::Round BingoSceneFixture::RoundWithPackage(const std::string& roundId) {
    Api::Round result = Testing::MakeRound(roundId);
    Api::CardPackage* package = result.mutable_round_rules()->add_card_packages();
    package->set_id("pack-1");
    package->set_credits_cost(10);
    package->set_cards_count(1);
    return result;
}

// The start is stored as a fixed time. With startsIn 30, a test that then runs the clock for 10
// seconds has 20 left.
Api::RoundState BingoSceneFixture::StateOf(const std::string& roundId, const std::string& nextRoundId,
                                           double startsIn) {
    Api::RoundState state;
    *state.mutable_round() = RoundWithPackage(roundId);
    *state.mutable_next_round() = RoundWithPackage(nextRoundId);
    state.set_round_start_time(InSeconds(startsIn));
    state.set_bingo_left(10);
    state.set_bingo_pool(10);
    return state;
}

std::vector<std::string> BingoSceneFixture::CardIds() const {
    std::vector<std::string> ids;
    for (const auto& card : round->Cards().Items()) {
        ids.push_back(card->CardId());
    }
    return ids;
}

}  // namespace Tovak::BingoClient::Testing
