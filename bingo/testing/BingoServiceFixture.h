#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "bingo/BingoService.h"
#include "bingo/contracts/testing/FakeAutoDaubViewModel.h"
#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeContainerViewModel.h"
#include "bingo/contracts/testing/FakeLuckyDaubService.h"
#include "bingo/contracts/testing/FakeMultiplierCardsService.h"
#include "bingo/contracts/testing/FakeRoundCompanions.h"
#include "bingo/testing/FakeBingoApiService.h"
#include "bingo/testing/FakeLiveShowViewModel.h"
#include "bingo/testing/RoundBuilders.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "framework/logging/LogScope.h"
#include "framework/storage/FileStorage.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/logging/MemoryAppender.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::BingoClient::Testing {

// A round service over every fake it works with, on a test driver's manual clock, with file storage in a
// temporary folder and logging to memory. The fakes that record calls share one log, `calls`, in call
// order (the audio fake and the bingo pop-ups keep their own; a test may share the pop-ups' too). The
// service is initialised in SetUp and disposed in TearDown.
class BingoServiceFixture : public ::testing::Test {
protected:
    BingoServiceFixture();
    ~BingoServiceFixture() override;

    void SetUp() override;
    void TearDown() override;
    // The bingo API the service is given: the fake itself unless a test puts something over it.
    virtual std::shared_ptr<Net::IBingoApiService> RoundApi() { return api; }
    // The inventory the service is given: the fake itself unless a test puts something over it.
    virtual std::shared_ptr<Framework::IInventoryViewModel> RoundInventory() { return inventory; }
    // The file storage the service is given: the temporary folder's unless a test gives another.
    virtual std::shared_ptr<Framework::IFileStorage> RoundStorage() { return storage; }

    // A state of the round that starts the given seconds from now, with bingo_left and the pool as given.
    Api::RoundState State(const Api::Round& round, double startsInSeconds = 30, int bingoLeft = 10,
                          int bingoPool = 10);
    void Join(const Api::RoundState& state) { api->Join(state); }
    void Ball(const Api::BallCallNotification& ball) { api->CallBall(ball); }
    // The server's refusal with the code, as the HTTP layer raises it.
    static std::exception_ptr ServerError(int code);
    // Moves the clock and runs the frames in between.
    void Advance(double seconds);
    std::string InSeconds(double seconds);

    std::vector<int> Balls() const { return service->BallCalls().Items(); }
    std::vector<std::string> CardIds() const;
    // The shared log's lines that start with the prefix, in order.
    std::vector<std::string> Calls(std::string_view prefix) const;
    // The analytics events sent with the hook, in order.
    std::vector<Framework::AnalyticsEvent> Sent(Framework::AnalyticsHook hook) const;
    // The logged texts of the level ("ERROR", "INFO", ...) that contain the part.
    std::vector<std::string> Logged(std::string_view level, std::string_view part) const;

    Core::TestDriver driver;
    Core::TempDirectory directory;
    std::shared_ptr<Engine::DataPaths> paths;
    std::unique_ptr<Engine::PreferencesStore> preferences;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

    std::shared_ptr<FakeBingoApiService> api = std::make_shared<FakeBingoApiService>();
    std::shared_ptr<Application::FakeShowApiService> showApi =
        std::make_shared<Application::FakeShowApiService>();
    std::shared_ptr<FakeBingoPopUpViewModel> popUps = std::make_shared<FakeBingoPopUpViewModel>();
    std::shared_ptr<Application::FakeVideoBreakViewModel> videoBreak =
        std::make_shared<Application::FakeVideoBreakViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakeAutoDaubViewModel> autoDaub = std::make_shared<FakeAutoDaubViewModel>();
    std::shared_ptr<Framework::FileStorage> storage;
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<FakeContainerViewModel> container = std::make_shared<FakeContainerViewModel>();
    std::shared_ptr<Application::FakeShowViewModel> show = std::make_shared<Application::FakeShowViewModel>();
    std::shared_ptr<Application::FakeWaitingFlowsService> waitingFlows =
        std::make_shared<Application::FakeWaitingFlowsService>();
    std::shared_ptr<Application::FakePostTutorialService> postTutorial =
        std::make_shared<Application::FakePostTutorialService>();
    std::shared_ptr<Application::FakeCrmViewModel> crm = std::make_shared<Application::FakeCrmViewModel>();
    std::shared_ptr<FakeMultiplierCardsService> multipliers = std::make_shared<FakeMultiplierCardsService>();
    std::shared_ptr<Application::FakeCollectionsService> collections =
        std::make_shared<Application::FakeCollectionsService>();
    std::shared_ptr<Application::FakeCellTransformRequester> cellTransforms =
        std::make_shared<Application::FakeCellTransformRequester>();
    std::shared_ptr<Application::FakeGiftService> gifts = std::make_shared<Application::FakeGiftService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();

    std::shared_ptr<Framework::FakeGenericPopUpViewModel> genericPopUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<FakeBadBingoPreventionService> prevention =
        std::make_shared<FakeBadBingoPreventionService>();
    std::shared_ptr<FakeBingoStatisticsViewModel> statistics =
        std::make_shared<FakeBingoStatisticsViewModel>();
    std::shared_ptr<Application::FakeEventService> events = std::make_shared<Application::FakeEventService>();
    std::shared_ptr<Application::FakeGoldenBallDropViewModel> goldenBallDrop =
        std::make_shared<Application::FakeGoldenBallDropViewModel>();
    std::shared_ptr<Application::FakeRewardViewModel> rewards =
        std::make_shared<Application::FakeRewardViewModel>();
    std::shared_ptr<Application::FakePlayerViewModel> player =
        std::make_shared<Application::FakePlayerViewModel>();
    std::shared_ptr<Framework::FakePushNotificationService> push =
        std::make_shared<Framework::FakePushNotificationService>();
    std::shared_ptr<Application::FakeSpecialOfferViewModel> specialOffers =
        std::make_shared<Application::FakeSpecialOfferViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> transparentLoadingScreen =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<Application::FakeMomentsViewModel> moments =
        std::make_shared<Application::FakeMomentsViewModel>();
    std::shared_ptr<Application::FakePullTabPartyViewModel> pullTabParty =
        std::make_shared<Application::FakePullTabPartyViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> keptFlags =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Application::FakeEmailCollectionViewModel> emailCollection =
        std::make_shared<Application::FakeEmailCollectionViewModel>();
    std::shared_ptr<FakeLuckyDaubService> luckyDaub = std::make_shared<FakeLuckyDaubService>();
    std::shared_ptr<FakeLiveShowViewModel> liveShow = std::make_shared<FakeLiveShowViewModel>();
    // The room's scheduled live host.
    std::string liveHostId;
    // What the player's bad-bingo rule answers.
    bool isBadBingoDenied = false;

    std::shared_ptr<BingoService> service;
    std::vector<Framework::MiniGameState> miniGameStates;
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> memory;

private:
    Core::EventConnection miniGameConnection_;
};

}  // namespace Tovak::BingoClient::Testing
