#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

namespace Tovak::BingoClient::Testing {

// A headless bingo room scene: both installers over the bingo API's fake, the room's null services and
// the session's fakes, on the manual clock. Compose() builds the scene, whose controller joins at once.
class BingoSceneFixture : public GameServiceFixture {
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
    void Compose(bool speedBingo = false, Application::GameMonoInstallerSettings game = {},
                 std::shared_ptr<Di::IInstaller> bingoViews = nullptr) {
        if (!game.roomApi) {
            game = GameSettings();
        }
        scene = project->CreateChild(speedBingo ? "Game_SpeedBingo" : "Game");
        scene->Container().Install<Application::GameMonoInstaller>(std::move(game));
        BingoMonoInstallerSettings bingo;
        bingo.isSpeedBingoMode = speedBingo;
        bingo.bingoViews = std::move(bingoViews);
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
    std::shared_ptr<FakeBingoApiService> bingoApi = std::make_shared<FakeBingoApiService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> transparentLoadingScreenViewModel =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<Framework::FakeLuckyDaubService> luckyDaub =
        std::make_shared<Framework::FakeLuckyDaubService>();
    std::unique_ptr<Di::Context> project;
    std::unique_ptr<Di::Context> scene;
    std::shared_ptr<BingoService> round;
};

}  // namespace Tovak::BingoClient::Testing
