// A headless bingo room scene: both installers over the bingo API's fake, the room's null services and
// the session's fakes, on the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "bingo/Bingo75Utils.h"
#include "bingo/BingoMonoInstaller.h"
#include "bingo/BingoService.h"
#include "bingo/ClientBoostersBingoApiDecorator.h"
#include "bingo/GameMonoInstaller.h"
#include "bingo/MultiplierCardsService.h"
#include "bingo/contracts/IBingoBuddyViewModel.h"
#include "bingo/contracts/NullBingoPopUpViewModel.h"
#include "bingo/contracts/fakes/FakeAutoDaubViewModel.h"
#include "bingo/contracts/fakes/FakeLuckyDaubService.h"
#include "bingo/testing/FakeBingoApiService.h"
#include "bingo/testing/GameServiceFixture.h"
#include "bingo/testing/RoundBuilders.h"
#include "collections/contracts/NullCollectionsServices.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/Config.h"
#include "framework/contracts/fakes/FakeInventoryViewModel.h"
#include "framework/contracts/fakes/FakeKeyValueStorage.h"
#include "framework/contracts/fakes/FakeNotificationServices.h"
#include "framework/storage/FileStorage.h"
#include "framework/storage/JsonSerializer.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/di/Context.h"
#include "platform/engine/storage/DataPaths.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using Testing::MakeBall;
using Testing::MakeCard;
using Testing::MakeRound;

class BingoSceneTest : public Testing::GameServiceFixture {
protected:
    void SetUp() override {
        GameServiceFixture::SetUp();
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
        session.Bind<Framework::IAutoDaubViewModel>().FromInstance(autoDaub);
        session.Bind<Framework::IFileStorage>().FromInstance(fileStorage);
        session.Bind<Application::IWaitingFlowsService>()
            .To<Application::NullWaitingFlowsService>()
            .AsSingle();
        session.Bind<Application::IPostTutorialService>()
            .To<Application::NullPostTutorialService>()
            .AsSingle();
        session.Bind<Application::ICrmViewModel>().To<Application::NullCrmViewModel>().AsSingle();
        session.Bind<Application::ICollectionsService>().To<Application::NullCollectionsService>().AsSingle();
        session.Bind<Application::ICellTransformRequester>()
            .To<Application::NullCellTransformRequester>()
            .AsSingle();
        session.Bind<Application::IEventService>().To<Application::NullEventService>().AsSingle();
        session.Bind<Application::ISpecialOfferViewModel>()
            .To<Application::NullSpecialOfferViewModel>()
            .AsSingle();
        session.BindInterfacesTo<Application::MultiplierCardsService>().AsSingle();
        session.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
            transparentLoadingScreenViewModel);
        session.Bind<Framework::ILuckyDaubService>().FromInstance(luckyDaub);
        session.Bind<Framework::IPushNotificationService>()
            .To<Framework::FakePushNotificationService>()
            .AsSingle();
        project->Start();
    }
    void TearDown() override {
        scene.reset();
        project.reset();
        fileStorage->Dispose();
        Framework::Bingo75Utils::SetupDefaultBingo();
        GameServiceFixture::TearDown();
    }

    Application::GameMonoInstallerSettings GameSettings() {
        Application::GameMonoInstallerSettings settings;
        settings.roomApi = [this](Di::Container& container) {
            container.Bind<Net::IGameApiService>().FromInstance(gameApi);
            container.Bind<Net::ILiveShowViewModel>().FromInstance(liveShow);
            container.Bind<Net::IBingoApiService>().FromInstance(bingoApi).WithId(
                std::string(Application::GameMonoInstaller::UndecoratedBingoApiId));
        };
        settings.subscribeToApplicationPause = [this](std::function<void(bool)> handler) {
            return pauseChanged.Connect(std::move(handler));
        };
        return settings;
    }
    void Compose(bool speedBingo = false, Application::GameMonoInstallerSettings game = {}) {
        if (!game.roomApi) {
            game = GameSettings();
        }
        scene = project->CreateChild(speedBingo ? "Game_SpeedBingo" : "Game");
        scene->Container().Install<Application::GameMonoInstaller>(std::move(game));
        BingoMonoInstallerSettings bingo;
        bingo.isSpeedBingoMode = speedBingo;
        scene->Container().Install<BingoMonoInstaller>(std::move(bingo));
        scene->Start();
        round = scene->Container().Resolve<BingoService>();
        driver.Step();
    }
    // Each join of the room raises the bingo API's join with the next state, a frame later as a reply
    // comes.
    void JoinsWith(std::vector<Api::RoundState> states) {
        for (Api::RoundState& state : states) {
            gameApi->joinReplies.push_back(
                Rx::Observable<>::NextFrame().ContinueWith([this, state](const Rx::Unit&) {
                    bingoApi->Join(state);
                    return Rx::Observable<>::ReturnUnit();
                }));
        }
    }
    std::string InSeconds(double seconds) {
        return (driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    Api::Round RoundWithPackage(const std::string& roundId) {
        Api::Round result = MakeRound(roundId);
        Api::CardPackage* package = result.mutable_round_rules()->add_card_packages();
        package->set_id("pack-1");
        package->set_credits_cost(10);
        package->set_cards_count(1);
        return result;
    }
    Api::RoundState StateOf(const std::string& roundId, const std::string& nextRoundId, double startsIn) {
        Api::RoundState state;
        *state.mutable_round() = RoundWithPackage(roundId);
        *state.mutable_next_round() = RoundWithPackage(nextRoundId);
        state.set_round_start_time(InSeconds(startsIn));
        state.set_bingo_left(10);
        state.set_bingo_pool(10);
        return state;
    }
    std::vector<std::string> CardIds() const {
        std::vector<std::string> ids;
        for (const auto& card : round->Cards().Items()) {
            ids.push_back(card->CardId());
        }
        return ids;
    }

    Core::TempDirectory directory;
    std::shared_ptr<Engine::DataPaths> paths;
    std::shared_ptr<Framework::FileStorage> fileStorage;
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> keyValues =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Framework::FakeAutoDaubViewModel> autoDaub =
        std::make_shared<Framework::FakeAutoDaubViewModel>();
    std::shared_ptr<Testing::FakeBingoApiService> bingoApi = std::make_shared<Testing::FakeBingoApiService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> transparentLoadingScreenViewModel =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<Framework::FakeLuckyDaubService> luckyDaub =
        std::make_shared<Framework::FakeLuckyDaubService>();
    std::unique_ptr<Di::Context> project;
    std::unique_ptr<Di::Context> scene;
    std::shared_ptr<BingoService> round;
};

TEST_F(BingoSceneTest, ARoundPlaysEndToEndAndSurvivesASocketCloseAndAPause) {
    JoinsWith({StateOf("round-1", "round-2", 20), StateOf("round-2", "round-3", 30)});
    Compose();
    // The controller was created with the context and joined the room.
    auto controller = scene->Container().Resolve<Application::GameService>();
    EXPECT_FALSE(controller->IsReloadInProgress());
    EXPECT_EQ(round->RoundId(), "round-1");

    // Purchase.
    auto reply = std::make_shared<Api::PurchaseCardResponse>();
    *reply->add_cards() = MakeCard("card-1", "round-1", 0);
    bingoApi->purchaseCardPackageReply = Rx::Observable<>::Return(reply);
    int bought = 0;
    round->PurchaseCardPackage(0, false, false, false)
        .Subscribe([&](const Rx::Unit&) { ++bought; })
        .Dispose();
    EXPECT_EQ(bought, 1);
    EXPECT_THAT(CardIds(), ElementsAre("card-1"));

    // Balls and daubs: the first column is 1 to 5.
    Advance(20);
    for (int ball : {1, 2, 3, 4, 5}) {
        bingoApi->CallBall(MakeBall(ball, {}, 10, "round-1"));
        EXPECT_EQ(controller->GameState(), Framework::GameState::InGame);
        round->DaubCell(0, ball - 1);
        Advance(1);
    }
    EXPECT_EQ(bingoApi->daubs.size(), 5u);

    // A 20 s pause keeps the round; the room's balls go on arriving.
    Pause(true);
    for (int ball : {30, 31, 32, 33}) {
        Advance(5);
        bingoApi->CallBall(MakeBall(ball, {}, 10, "round-1"));
    }
    Pause(false);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 1u);
    EXPECT_THAT(Navigation(), ::testing::IsEmpty());

    // Bingo.
    auto verdict = std::make_shared<Api::BingoCallResponse>();
    verdict->set_bingo(true);
    verdict->set_place(1);
    bingoApi->bingoCallReply = Rx::Observable<>::Return(verdict);
    round->CallBingo(0, false);
    ASSERT_EQ(bingoApi->bingoCallRequests.size(), 1u);
    EXPECT_TRUE(bingoApi->bingoCallRequests[0].is_valid());
    EXPECT_EQ(round->Cards()[0]->CardState(), Api::bingo);
    EXPECT_EQ(round->Cards()[0]->CardPlace(), 1);

    // The round finishes; the socket closes and the re-join takes up the next round.
    Api::RoundFinishedNotification finished;
    finished.set_round_id("round-1");
    *finished.mutable_next_round() = RoundWithPackage("round-2");
    bingoApi->FinishRound(finished);
    int lost = 0;
    auto connection = controller->ConnectionLost().Connect([&] { ++lost; });
    CloseSocket(1006, false);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(controller->IsReloadInProgress());
    driver.Step();
    EXPECT_EQ(gameApi->joinedGameIds.size(), 2u);
    EXPECT_EQ(round->RoundId(), "round-2");
    EXPECT_FALSE(controller->IsReloadInProgress());

    // The next round plays.
    Advance(30);
    bingoApi->CallBall(MakeBall(7, {}, 10, "round-2"));
    EXPECT_THAT(round->BallCalls().Items(), ElementsAre(7));
    EXPECT_THAT(Navigation(), ::testing::IsEmpty());
}

TEST_F(BingoSceneTest, TheSceneSelectsItsGeometryAndBindsNullPopUpsWithoutTheRoundScreen) {
    Compose(true);
    EXPECT_EQ(Framework::Bingo75Utils::CellsCount(), 9);
    EXPECT_NE(std::dynamic_pointer_cast<NullBingoPopUpViewModel>(
                  scene->Container().Resolve<IBingoPopUpViewModel>()),
              nullptr);
    EXPECT_NE(scene->Container().Resolve<IBingoBuddyViewModel>(), nullptr);
    // Everyone in the scene gets the client boosters over the room's bingo API.
    EXPECT_NE(std::dynamic_pointer_cast<Application::ClientBoostersBingoApiDecorator>(
                  scene->Container().Resolve<Net::IBingoApiService>()),
              nullptr);
    // The back-key manager never gets the controller itself.
    EXPECT_EQ(scene->Container().TryResolve<Framework::IClosable>(), nullptr);
    scene.reset();
    Compose(false);
    EXPECT_EQ(Framework::Bingo75Utils::CellsCount(), 25);
}

TEST_F(BingoSceneTest, TheHostModeAndSlotRoomsFailTheCompositionClearly) {
    for (const bool host : {true, false}) {
        Application::GameMonoInstallerSettings settings = GameSettings();
        settings.hostGameMode = host;
        settings.isSlotGame = !host;
        auto context = project->CreateChild("Game");
        try {
            context->Container().Install<Application::GameMonoInstaller>(std::move(settings));
            FAIL() << "composed";
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(host ? "host game mode" : "slot room"));
        }
    }
}

TEST_F(BingoSceneTest, AHandedInFeatureReplacesItsNullObject) {
    auto video = std::make_shared<Application::FakeVideoViewModel>();
    Application::GameMonoInstallerSettings settings = GameSettings();
    settings.features[Application::RoomFeature::Video] = [video](Di::Container& container) {
        container.Bind<Application::IVideoViewModel>().FromInstance(video);
    };
    gameApi->isLiveShow = true;
    Compose(false, std::move(settings));
    EXPECT_THAT(*video->calls, ElementsAre("JoinChannel(room-1, token, 7)"));
}

}  // namespace
}  // namespace Tovak::BingoClient
