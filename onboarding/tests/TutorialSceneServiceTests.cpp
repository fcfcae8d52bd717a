/*
 * Checks the service that answers for the room during the tutorial: round requests get a local
 * reply and nothing reaches the API. SceneServiceFixture gives TutorialSceneService a fake for
 * each dependency, and the tests read the calls those fakes recorded. Initialize reports the load,
 * takes the loading screens down and reads the gift list, so the client configuration has to be
 * set before it. PlayGame and FinishTutorial lead out of the scene, and Dispose puts the host
 * loading screen up once more.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeHostLoadingScreenService.h"
#include "app/contracts/testing/FakeTopHudViewModel.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "liveops/contracts/testing/FakeBingoHallViewModel.h"
#include "net/testing/FakeApplicationApiService.h"
#include "onboarding/TutorialSceneService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "onboarding/contracts/testing/FakeTutorialViewModel.h"
#include "onboarding/testing/OnboardingLog.h"
#include "onboarding/testing/TutorialClientConfig.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application::Testing {
namespace {

struct SceneServiceFixture {
    Core::TestDriver driver;
    OnboardingLog log{driver};
    std::shared_ptr<Framework::FakeLoadingScreenService> loading =
        std::make_shared<Framework::FakeLoadingScreenService>();
    std::shared_ptr<FakeHostLoadingScreenService> hostLoading =
        std::make_shared<FakeHostLoadingScreenService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<FakeTutorialViewModel> tutorial = std::make_shared<FakeTutorialViewModel>();
    std::shared_ptr<FakeShowApiService> shows = std::make_shared<FakeShowApiService>();
    std::shared_ptr<FakeBingoHallViewModel> bingoHall = std::make_shared<FakeBingoHallViewModel>();
    std::shared_ptr<FakePostTutorialService> postTutorial = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeTopHudViewModel> topHud = std::make_shared<FakeTopHudViewModel>();
    std::shared_ptr<TutorialSceneService> service;

    // By default chat is locked: it opens at level 3 and the player is at level 1. Both values are
    // in the fakes before the service is created.
    explicit SceneServiceFixture(int chatUnlockLevel = 3, int level = 1) {
        auto config = std::make_shared<Net::BaseClientConfig>();
        config->ChatUnlockLevel = chatUnlockLevel;
        api->baseClientConfig = config;
        inventory->level.SetValue(level);
        // Dependencies is filled by position, so the order here has to follow its declaration.
        service = std::make_shared<TutorialSceneService>(
            TutorialSceneService::Dependencies{loading, hostLoading, application, api, inventory, rewards,
                                               tutorial, shows, bingoHall, postTutorial, topHud});
    }
    // The service is not disposed of here; each test does that itself, since Dispose has effects
    // of its own that some tests check.
    ~SceneServiceFixture() { Framework::Config::ResetToDefaults(); }

    void AddShowGame(const std::string& gameId, const char* liveHost) {
        Framework::ShowGameModel game;
        game.GameId = gameId;
        // A null host leaves the game with no schedule at all, which is a different case from a
        // schedule whose host is empty.
        if (liveHost != nullptr) {
            auto schedule = std::make_shared<Api::ShowScheduleConfig>();
            schedule->set_live_host_id(liveHost);
            game.ShowScheduleConfig = schedule;
        }
        shows->showGames.push_back(game);
    }
};

// Values and completion of one subscription.
template <class T>
std::pair<int, bool> Drain(const Rx::Observable<T>& stream) {
    int values = 0;
    bool completed = false;
    // The subscription is dropped at once, so only what arrives during Subscribe is counted: {1,
    // true} means one value and completion without any waiting. An error is swallowed and shows up
    // as completed staying false.
    stream.Subscribe([&](const T&) { ++values; }, [](std::exception_ptr) {}, [&] { completed = true; })
        .Dispose();
    return {values, completed};
}

TEST(TutorialSceneService, EveryRoundRequestAnswersOneEmptyReplyAtOnce) {
    SceneServiceFixture f;
    f.service->Initialize();
    // The reply shared by the round requests. UpdatePlayerState below differs: it completes
    // without a value, {0, true}, so a caller must not wait for one.
    const std::pair<int, bool> once{1, true};
    EXPECT_EQ(Drain(f.service->PurchaseCardPackage("r", Api::PurchaseCardRequest())), once);
    EXPECT_EQ(Drain(f.service->BingoCall("r", Api::BingoCallRequest())), once);
    EXPECT_EQ(Drain(f.service->LuckyBingoCall("r", Api::ApplyLuckyRocketRequest())), once);
    EXPECT_EQ(Drain(f.service->ApplyBooster("r", Api::ApplyBoosterRequest())), once);
    EXPECT_EQ(Drain(f.service->ApplyLuckyDaub("r", Api::ApplyLuckyRocketRequest())), once);
    EXPECT_EQ(Drain(f.service->GetNextBooster()), once);
    EXPECT_EQ(Drain(f.service->ExecuteCoinBooster("r", "c", Api::BitArray(25, false))), once);
    EXPECT_EQ(Drain(f.service->ExecuteInstantWinBooster("r", "c", Api::BitArray(25, false))), once);
    EXPECT_EQ(Drain(f.service->SendGift(Api::ItemId(100), false)), once);
    EXPECT_EQ(Drain(f.service->JoinGame("GameId")), once);
    EXPECT_EQ(Drain(f.service->CloseSocketAsync()), once);
    EXPECT_EQ(Drain(f.service->UpdatePlayerState()), (std::pair<int, bool>{0, true}));
    EXPECT_TRUE(f.service->DaubCell(Api::DaubCellRequest(), std::nullopt, true));
    EXPECT_TRUE(f.service->IsBoosterApplicable(Api::ItemId(9), 0));
    EXPECT_TRUE(f.service->ChatMessages().Items().empty());
    // The service holds this API fake, so an empty list shows that none of the calls above was
    // passed on to it.
    EXPECT_TRUE(f.api->requests.empty());
    f.service->Dispose();
}

TEST(TutorialSceneService, InitialisationReportsTheLoadAndTakesTheLoadingScreensDown) {
    SceneServiceFixture f;
    Api::ClientConfig config = TutorialClientConfig();
    // Has to be in the configuration before Initialize reads it. Id 101 is then found, while 102,
    // which is not on the list, gives null.
    config.add_gifts_config()->set_gift_id(Api::ItemId(101));
    Framework::Config::SetClientConfig(&config);
    f.bingoHall->enabled.SetValue(true);
    f.service->Initialize();
    EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::loading_end),
              std::vector<std::string>{"loading_end, [[game_place: ftue]]"});
    // False takes a screen down and true puts it up, as the way-out cases show. A single entry
    // means that each screen was asked once.
    EXPECT_EQ(f.hostLoading->calls, std::vector<bool>{false});
    EXPECT_EQ(f.loading->calls, std::vector<bool>{false});
    EXPECT_EQ(*f.rewards->calls, std::vector<std::string>{"ShowPendingBingoHallMilestoneRewards"});
    ASSERT_NE(f.service->GetGift(Api::ItemId(101)), nullptr);
    EXPECT_EQ(f.service->GetGift(Api::ItemId(102)), nullptr);
    f.service->Dispose();
}

// The reused gift views reach the scene's service through the live room's interfaces.
TEST(TutorialSceneService, TheGiftInterfacesReadTheConfigurationsListAndSendNothing) {
    SceneServiceFixture f;
    Api::ClientConfig config = TutorialClientConfig();
    config.add_gifts_config()->set_gift_id(Api::ThumbUpGift);
    Framework::Config::SetClientConfig(&config);
    // Calls go through the two interfaces, so what is tested is what a view holding only the
    // interface would reach.
    IGiftViewModel& gifts = *f.service;
    IGiftService& panel = *f.service;
    EXPECT_FALSE(gifts.Gifts().has_value()) << "taken at initialisation";
    f.service->Initialize();
    ASSERT_TRUE(gifts.Gifts().has_value());
    EXPECT_EQ(gifts.Gifts()->size(), 1u);
    ASSERT_NE(gifts.GetGift(Api::ThumbUpGift), nullptr);
    gifts.SendGift(Api::ThumbUpGift, false, "Thumbs Up");
    panel.PanelStateChanged(true);
    // The reported panel state is not kept: after PanelStateChanged(true) the panel still counts
    // as closed.
    EXPECT_FALSE(panel.IsPanelOpen());
    EXPECT_TRUE(f.api->requests.empty());
    f.service->Dispose();
}

TEST(TutorialSceneService, TheChatUnlocksWhenThePlayerReachesItsLevel) {
    {
        SceneServiceFixture f(3, 1);
        int unlocked = 0;
        (void)f.service->ChatIsUnlocked().Add([&] { ++unlocked; });
        f.service->Initialize();
        EXPECT_TRUE(f.service->IsChatLevelLocked());
        f.inventory->level.SetValue(2);
        EXPECT_EQ(unlocked, 0);
        // Level 2 is below the threshold and raises nothing. Levels 3 and 4 raise the event once
        // each, giving 2, so a subscriber must cope with hearing it again at later level-ups.
        f.inventory->level.SetValue(3);
        f.inventory->level.SetValue(4);
        EXPECT_EQ(unlocked, 2);
        EXPECT_FALSE(f.service->IsChatLevelLocked());
        f.service->Dispose();
        // After Dispose the service no longer reacts to the level, so the count stays at 2.
        f.inventory->level.SetValue(5);
        EXPECT_EQ(unlocked, 2);
    }
    {
        // This player already has the level at initialisation, so there is no moment of unlocking:
        // going on to level 4 raises nothing, unlike the same step in the block above.
        SceneServiceFixture f(3, 3);
        int unlocked = 0;
        (void)f.service->ChatIsUnlocked().Add([&] { ++unlocked; });
        f.service->Initialize();
        f.inventory->level.SetValue(4);
        EXPECT_EQ(unlocked, 0);
        f.service->Dispose();
    }
}

TEST(TutorialSceneService, TheGameConfigIsKeptAndAnnouncedOnce) {
    SceneServiceFixture f;
    f.service->Initialize();
    std::vector<Net::ChatGameConfig> raised;
    (void)f.service->GameConfigChanged().Add(
        [&](const Net::ChatGameConfig& config) { raised.push_back(config); });
    const Net::ChatGameConfig config{"tutorial", 1.5F};
    // One call both stores the value and raises the event with it; the list would show a second
    // entry if it were announced twice.
    f.service->SetGameConfig(config);
    EXPECT_EQ(f.service->CurrentGameConfig(), config);
    EXPECT_EQ(raised, std::vector<Net::ChatGameConfig>{config});
    f.service->Dispose();
}

struct WayOutCase {
    const char* name;
    bool lobbyIntro;
    bool hasShowGame;
    const char* liveHost;
    // Expected calls on the application, then the values passed to the top HUD, then the host
    // given to the host loading screen. That host is empty when there is no game or the game has
    // no schedule.
    std::vector<std::string> calls;
    std::vector<bool> topHud;
    std::string hostShown;
};

class TutorialWayOut : public ::testing::TestWithParam<WayOutCase> {};

TEST_P(TutorialWayOut, PlayGameShowsTheHostLoadingScreenThenLeaves) {
    const WayOutCase& c = GetParam();
    SceneServiceFixture f;
    f.postTutorial->funnel.set_lobby_intro(c.lobbyIntro);
    if (c.hasShowGame) {
        f.AddShowGame("first", c.liveHost);
        // A second game with another host shows that the first one is taken, both as the room to
        // enter and as the source of the host.
        f.AddShowGame("second", "other");
    }
    f.service->Initialize();
    f.service->PlayGame();
    EXPECT_EQ(f.hostLoading->liveHost, c.hostShown);
    // False was recorded by Initialize and true by PlayGame.
    EXPECT_EQ(f.hostLoading->calls, (std::vector<bool>{false, true}));
    EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::loading_start),
              std::vector<std::string>{"loading_start, [[game_place: ftue]]"});
    EXPECT_EQ(f.application->calls, c.calls);
    EXPECT_EQ(f.topHud->showTopHudCalls, c.topHud);

    // Disposal puts the host loading screen up again, for the next scene's load.
    f.hostLoading->liveHost = "changed";
    f.service->Dispose();
    EXPECT_EQ(f.hostLoading->liveHost, c.hostShown);
    EXPECT_EQ(f.hostLoading->calls, (std::vector<bool>{false, true, true}));
}

// LobbyIntro and FirstRoom differ only in the switch, which sends the player to the lobby although
// a game is available. NoSchedule still enters the first room, with an empty host. NoShowGame
// falls back to the lobby with the switch off. The top HUD is asked for only on the way into a
// room.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialWayOut,
    ::testing::Values(WayOutCase{"LobbyIntro", true, true, "host-1", {"BackToLobby"}, {}, "host-1"},
                      WayOutCase{"FirstRoom", false, true, "host-1", {"PlayGame first"}, {true}, "host-1"},
                      WayOutCase{"NoSchedule", false, true, nullptr, {"PlayGame first"}, {true}, ""},
                      WayOutCase{"NoShowGame", false, false, nullptr, {"BackToLobby"}, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TutorialSceneService, FinishTutorialSkipsOrFinishesThenGoesToTheLobby) {
    SceneServiceFixture f;
    f.service->Initialize();
    // True skips the tutorial and false finishes it; either way the player goes to the lobby. Both
    // calls use one service, so each list holds two entries in call order.
    f.service->FinishTutorial(true);
    f.service->FinishTutorial(false);
    EXPECT_EQ(f.tutorial->calls, (std::vector<std::string>{"SkipTutorial", "FinishTutorial"}));
    EXPECT_EQ(f.application->calls, (std::vector<std::string>{"BackToLobby", "BackToLobby"}));
    f.service->Dispose();
}

}  // namespace
}  // namespace Tovak::Application::Testing
