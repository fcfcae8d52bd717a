// The mocks that are the hosts' application's own services, and those of a player streaming in host mode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/ServerDrivenConfig.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/logging/LogScope.h"
#include "mocks/HostModeMocks.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockBingoStatisticsService.h"
#include "mocks/MockHostLoadingScreenService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockLuckyDaubService.h"
#include "mocks/MockVideoService.h"
#include "mocks/tests/StreamDrain.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/MemoryAppender.h"
#include "protocol/common/LuckyRocketConfig.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

using ::testing::ElementsAre;

// Gives a test controlled time, key-value storage and a log kept in memory. The log scope is
// handed the driver's loop and clock, so the driver is declared before it: members are destroyed
// in reverse order, and the log goes first.
struct HostApplicationMocksTest : ::testing::Test {
    Core::TestDriver driver;
    std::shared_ptr<Framework::IKeyValueStorage> storage = std::make_shared<Framework::FakeKeyValueStorage>();
    // The layout is the bare message, so a test can compare a line with plain text, without level
    // or time. Level ALL lets every severity reach the appender.
    Framework::LogScope log{R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
</logging>)",
                            &driver.Loop(), &driver.Clock()};

    // Finds the appender by the name given in the configuration above; renaming it there means
    // renaming it here and in ClearLines.
    std::vector<std::string> Lines() { return log.Appender<Logging::MemoryAppender>("memory")->Texts(); }
    void ClearLines() { log.Appender<Logging::MemoryAppender>("memory")->Clear(); }
};

// Runs a table of calls against freshly built mocks and compares the log after each call. A new
// operation that logs its name needs one more row.
TEST_F(HostApplicationMocksTest, EachOperationWithoutUseLogsItsClassAndNameAndNothingElse) {
    MockApplicationService application;
    MockInventoryService inventory(storage);
    inventory.Initialize();
    MockHostLoadingScreenService loading;
    MockBingoStatisticsService statistics;
    MockLuckyDaubService luckyDaub;
    luckyDaub.Initialize();
    MockVideoService video;
    MockAutoBuyService autoBuy;
    // Drops whatever construction and initialisation logged, so the first row is compared with its
    // own line alone.
    ClearLines();
    // The lambdas hold the mocks by reference, so the calls must run while the mocks above are
    // alive. Nothing runs while the table is being built.
    const std::vector<std::pair<std::function<void()>, std::string>> rows{
        {[&] { application.BackToLobby(); }, "MockApplicationService.BackToLobby"},
        {[&] { application.RestartApplication(); }, "MockApplicationService.RestartApplication"},
        {[&] { application.PlayGame({}); }, "MockApplicationService.PlayGame"},
        {[&] { application.PlayHostGameMode({}); }, "MockApplicationService.PlayHostGameMode"},
        {[&] { application.SilentChangeRoom({}); }, "MockApplicationService.SilentChangeRoom"},
        {[&] { inventory.SinkCurrency(Api::Coins, 5); }, "MockInventoryService.SinkCurrency"},
        {[&] { (void)inventory.IsEnoughCoins(5); }, "MockInventoryService.IsEnoughCoins"},
        {[&] { Testing::Drain(inventory.UpdateInventory(true)); }, "MockInventoryService.UpdateInventory"},
        {[&] { loading.SetLoadingScreenActive(true); },
         "MockHostLoadingScreenService.SetLoadingScreenActive"},
        {[&] { statistics.CardsBought("r1"); }, "MockBingoStatisticsService.CardsBought"},
        {[&] { statistics.BingoWon("r1"); }, "MockBingoStatisticsService.BingoWon"},
        {[&] { luckyDaub.PauseCooldown(); }, "MockLuckyDaubService.PauseCooldown"},
        {[&] { luckyDaub.Hide(); }, "MockLuckyDaubService.Hide"},
        {[&] { video.JoinChannel("room", "token", 7); }, "MockVideoService.JoinChannel"},
        {[&] { video.MuteStream(true); }, "MockVideoService.MuteStream"},
        {[&] { video.LeaveChannel(); }, "MockVideoService.LeaveChannel"},
        {[&] { autoBuy.EnableAutoBuy("manually"); }, "MockAutoBuyService.EnableAutoBuy"},
        {[&] { autoBuy.DisableAutoBuy("credits", true); }, "MockAutoBuyService.DisableAutoBuy"},
        {[&] { autoBuy.ResetAutoBuyCountdown(); }, "MockAutoBuyService.ResetAutoBuyCountdown"},
    };
    // ElementsAre with one line demands exactly that line, so a second message from the same call
    // fails the row too. Clearing at the end of each pass keeps rows independent.
    for (const auto& [call, line] : rows) {
        call();
        EXPECT_THAT(Lines(), ElementsAre(line));
        ClearLines();
    }
    luckyDaub.Dispose();
    inventory.Dispose();
}

// Follows the navigator through two lifetimes: one that finds settings already held and one that
// finds none. Both must leave the shared settings as they were before Initialize.
TEST_F(HostApplicationMocksTest,
       TheNavigatorKeepsOnlyThePlayedRoomAndLendsLuckyDaubItsSettingsUntilDisposed) {
    // What the server had sent before the hosts' scene composed.
    Api::LuckyRocketConfig server;
    // Differs from the mock's own unlock level of 1, so the later checks can tell which settings
    // are in force.
    server.set_level_unlock(7);
    Framework::ServerDriven().LuckyRocketConfig = server;

    MockApplicationService application;
    // A room is already held after construction, before Initialize and before any game is played.
    ASSERT_TRUE(application.CurrentRoomGame().has_value());
    EXPECT_EQ(application.CurrentRoomGame()->GameId, "1");
    EXPECT_EQ(application.CurrentRoomGame()->AgoraRoomId, "test");
    Framework::ShowGameModel a;
    a.GameId = "a";
    Framework::ShowGameModel b;
    b.GameId = "b";
    // The order matters: room a is played first, then b is passed to the other two operations. Had
    // either of them stored its argument, the room read below would be "b".
    application.PlayGame(a);
    application.SilentChangeRoom(b);
    application.PlayHostGameMode(b);
    EXPECT_EQ(application.CurrentRoomGame()->GameId, "a");
    EXPECT_EQ(application.State(), Framework::ApplicationState::Start);

    application.Initialize();
    // Read through the global configuration, not through the mock, because the settings are lent
    // to whoever reads them there.
    const Api::LuckyRocketConfig* lent = Framework::Config::LuckyRocketConfig();
    ASSERT_NE(lent, nullptr);
    EXPECT_TRUE(lent->enabled());
    EXPECT_EQ(lent->level_unlock(), 1);
    EXPECT_EQ(lent->countdown_duration(), 10);
    EXPECT_EQ(lent->bingo_hit_probability(), 0);
    application.Dispose();
    // Asked for again instead of reusing the earlier pointer, since Dispose has replaced the
    // settings it pointed to.
    ASSERT_NE(Framework::Config::LuckyRocketConfig(), nullptr);
    EXPECT_EQ(Framework::Config::LuckyRocketConfig()->level_unlock(), 7) << "the server's settings come back";

    // None held before: none after.
    Framework::ServerDriven().LuckyRocketConfig.reset();
    // A second instance starts with no server settings, so Dispose has to restore an absence: the
    // lent settings must be gone, not left behind.
    MockApplicationService second;
    second.Initialize();
    EXPECT_NE(Framework::Config::LuckyRocketConfig(), nullptr);
    second.Dispose();
    EXPECT_EQ(Framework::Config::LuckyRocketConfig(), nullptr);
    // The configuration is reached through static calls and outlives the fixture, so it is reset
    // to keep this test's changes from reaching later ones.
    Framework::Config::ResetToDefaults();
}

// Checks that spending changes no balance, and that the item queries agree with one another about
// the single booster.
TEST_F(HostApplicationMocksTest, TheInventoryNeverRunsShortAndHoldsOneCoinBooster) {
    MockInventoryService inventory(storage);
    inventory.Initialize();
    EXPECT_EQ(inventory.Coins().Value(), 1000);
    EXPECT_EQ(inventory.BingoCredits().Value(), 100);
    EXPECT_EQ(inventory.LuckyCoins().Value(), 100);
    EXPECT_EQ(inventory.Level().Value(), 5);
    // A million is far above the balance of 1000, so the yes cannot come from comparing the two.
    EXPECT_TRUE(inventory.IsEnoughCoins(1'000'000));
    // A balance that was really charged would read 500 afterwards.
    inventory.SinkCurrency(Api::Coins, 500);
    EXPECT_EQ(inventory.Coins().Value(), 1000);
    EXPECT_EQ(inventory.GetQuantity(Api::CoinBooster), 1);
    EXPECT_EQ(inventory.GetQuantity(Api::Coins), 0) << "balances are not held items";
    EXPECT_EQ(inventory.GetBoosterQuantity(), 1);
    // The filter is applied: a caller asking for what matches gets nothing else.
    EXPECT_TRUE(inventory.GetItemsList([](const Framework::InventoryItem&) { return false; }).empty());
    // With an empty filter the same query returns the one booster, which shows that the empty
    // result above came from the filter and not from an empty inventory.
    EXPECT_EQ(inventory.GetItemsList({}).size(), 1u);
    // The pair means one value followed by completion, obtained during the subscription itself.
    EXPECT_EQ(Testing::Drain(inventory.UpdateInventory(false)), std::make_pair(1, true));
    inventory.SetNotEnoughBoostersFlag(3);
    EXPECT_EQ(inventory.GetNotEnoughBoostersFlag(), 3);
    inventory.Dispose();
}

// Three mocks are checked in turn; each block stands alone and shares no state with the others.
TEST_F(HostApplicationMocksTest, AViewerNeverBoughtCardsNorWonAndLuckyDaubNeverRuns) {
    MockBingoStatisticsService statistics;
    // Both reports come before the questions and name the same round, so the two negative answers
    // show that a report is not remembered.
    statistics.CardsBought("r1");
    statistics.BingoWon("r1");
    EXPECT_FALSE(statistics.AreCardsPurchased("r1"));
    EXPECT_FALSE(statistics.IsBingoWon("r1"));

    MockLuckyDaubService luckyDaub;
    luckyDaub.Initialize();
    EXPECT_TRUE(luckyDaub.IsLuckyDaubEnabled());
    EXPECT_TRUE(luckyDaub.IsLuckyDaubAvailableForPlayer());
    EXPECT_EQ(luckyDaub.LuckyDaubPrice(), 10);
    EXPECT_EQ(luckyDaub.LuckyDaubDurationSec(), 5);
    EXPECT_FALSE(luckyDaub.IsLuckyDaubRoutineInProgress().Value());
    // The returned task is examined without running the driver's loop, so it has to be complete
    // when Show returns.
    EXPECT_TRUE(luckyDaub.Show().IsCompletedSuccessfully()) << "complete before it is awaited";
    luckyDaub.Dispose();

    MockHostLoadingScreenService loading;
    EXPECT_TRUE(loading.LiveHost().empty());
    // Two different names are set in a row to show that the later one replaces the earlier.
    loading.SetLiveHost("anna");
    loading.SetLiveHost("bea");
    EXPECT_EQ(loading.LiveHost(), "bea");
}

TEST_F(HostApplicationMocksTest, HostModeHasNoViewerVideoAutoBuyingOrWarnings) {
    MockVideoService video;
    int changes = 0;
    // Subscribed before the three calls, so a change raised by any of them would be counted.
    Rx::Disposable watching = video.RemoteVideoStateChanged().Subscribe([&](Rx::Unit) { ++changes; });
    video.JoinChannel("room", "token", 7);
    video.MuteStream(true);
    video.LeaveChannel();
    EXPECT_EQ(video.RemoteVideoState(), Application::RemoteVideoState::Stopped);
    EXPECT_EQ(changes, 0);
    watching.Dispose();

    MockAutoBuyService autoBuy;
    EXPECT_FALSE(autoBuy.IsAutoBuyFeatureAvailable());
    // The call still has no effect on the state, as the next check shows: enabling leaves
    // auto-buying inactive.
    EXPECT_NO_THROW(autoBuy.EnableAutoBuy("manually")) << "a card panel that asks never ends the screen";
    EXPECT_FALSE(autoBuy.IsAutoBuyActive());

    MockBadBingoPreventionService prevention;
    // An attempt is used although there are none; the count must stay at 0 and not fall to -1.
    prevention.UsePreventionAttempt();
    EXPECT_FALSE(prevention.IsPreventionAllowed());
    EXPECT_EQ(prevention.AvailablePreventionAttempts(), 0);
}

}  // namespace
}  // namespace Tovak::Mock
