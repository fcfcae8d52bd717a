// The session-wide services of the round engine: the lucky-daub offer and auto-daub.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/AutoDaubService.h"
#include "bingo/LuckyDaubService.h"
#include "bingo/testing/BingoServiceFixture.h"
#include "economy/contracts/testing/FakeCrmTriggerService.h"
#include "framework/Config.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Replaces the whole client configuration with one where the offer is enabled. The mutable_ calls
// whose result is ignored still count: they make those sub-messages present, though empty.
void SetLuckyRocketConfig(int countdown, int levelUnlock) {
    Api::ClientConfig config;
    config.mutable_ftue();
    config.mutable_slots_config();
    config.set_game_websocket_url("wss://localhost/room");
    config.mutable_lucky_rocket_config()->set_enabled(true);
    config.mutable_lucky_rocket_config()->set_countdown_duration(countdown);
    config.mutable_lucky_rocket_config()->set_level_unlock(levelUnlock);
    Framework::Config::SetClientConfig(&config);
}

class LuckyDaubServiceTest : public Testing::BingoServiceFixture {
protected:
    void SetUp() override {
        BingoServiceFixture::SetUp();
        // Init hands over the inventory and the multipliers that level and price are read from, so
        // it comes before Initialize.
        lucky->Init(inventory, std::static_pointer_cast<IMultiplierCardsService>(multipliers));
        lucky->Initialize();
        timer = lucky->TimerUpdated().Connect([this](int seconds) { raised.push_back(seconds); });
        flag =
            lucky->IsLuckyDaubRoutineInProgress().Subscribe([this](bool value) { flags.push_back(value); });
        // Subscribing delivers the current value straight away. Dropping it makes every recorded
        // list begin with what the test itself causes.
        flags.clear();
    }
    void TearDown() override {
        flag.Dispose();
        // One test has already disposed the service by the time this runs, so Dispose must
        // tolerate a second call.
        lucky->Dispose();
        BingoServiceFixture::TearDown();
    }

    std::shared_ptr<LuckyDaubService> lucky = std::make_shared<LuckyDaubService>();
    std::vector<int> raised;
    std::vector<bool> flags;
    Core::EventConnection timer;
    Rx::Disposable flag;
};

TEST_F(LuckyDaubServiceTest, WithoutConfigurationNothingIsOfferedAndTheDefaultsAnswer) {
    EXPECT_FALSE(lucky->IsLuckyDaubEnabled());
    EXPECT_FALSE(lucky->IsLuckyDaubAvailableForPlayer());
    EXPECT_EQ(lucky->LuckyDaubDurationSec(), 10);
    EXPECT_EQ(lucky->LevelRequired(), 1);
    // A multiplier of 0 must not make the daub free: the price falls back to 1.
    multipliers->currentMultiplier->set_multiplier(0);
    EXPECT_EQ(lucky->LuckyDaubPrice(), 1);
}

TEST_F(LuckyDaubServiceTest, TheOfferIsForPlayersFromTheUnlockLevelAtTheMultipliersPrice) {
    SetLuckyRocketConfig(3, 5);
    multipliers->currentMultiplier->set_multiplier(2);
    multipliers->currentMultiplier->set_lucky_rocket_price(6);
    // The unlock level is inclusive, so 4 is refused and 5 accepted. The price is the entry's own
    // 6, not something worked out from the multiplier 2.
    inventory->level.SetValue(4);
    EXPECT_FALSE(lucky->IsLuckyDaubAvailableForPlayer());
    inventory->level.SetValue(5);
    EXPECT_TRUE(lucky->IsLuckyDaubAvailableForPlayer());
    EXPECT_EQ(lucky->LuckyDaubPrice(), 6);
}

TEST_F(LuckyDaubServiceTest, TheCountdownRaisesEachSecondOfGameTimeThenEnds) {
    SetLuckyRocketConfig(3, 1);
    Tasks::Task<> shown = lucky->Show();

    EXPECT_THAT(raised, ElementsAre(3));
    // The 3 is raised by Show itself, 2 after one second and 1 after two. At 2.95 seconds the last
    // second is still running, and the next 0.1 carries the countdown past its end at 3.
    Advance(2.95);
    EXPECT_THAT(raised, ElementsAre(3, 2, 1));
    EXPECT_FALSE(shown.IsCompleted());
    Advance(0.1);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_THAT(flags, ElementsAre(true, false));
}

TEST_F(LuckyDaubServiceTest, APausedCountdownStandsUntilHideEndsItNormally) {
    Tasks::Task<> shown = lucky->Show();
    Advance(1.05);
    lucky->PauseCooldown();
    Advance(3);

    // No configuration is set, so the countdown starts from the default 10. Pausing freezes the
    // number but not the ticking: the first second gives 9, and the three paused ones repeat it.
    EXPECT_THAT(raised, ElementsAre(10, 9, 9, 9, 9));
    lucky->Hide();
    // The waiting task completes on the next step rather than inside Hide. It ends as completed,
    // not cancelled, so a caller awaiting Show carries on as after a full countdown.
    driver.Step();
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_THAT(flags, ElementsAre(true, false));
    lucky->Hide();  // nothing runs: nothing happens
    EXPECT_THAT(flags, SizeIs(2));
}

TEST_F(LuckyDaubServiceTest, TheServicesEndEndsTheCountdown) {
    Tasks::Task<> shown = lucky->Show();
    // Disposing while the countdown runs must still finish the task and lower the flag, or whoever
    // awaits Show would wait forever.
    lucky->Dispose();
    driver.Step();

    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_THAT(flags, ElementsAre(true, false));
}

class AutoDaubServiceTest : public Testing::BingoServiceFixture {
protected:
    // Not part of SetUp, because the start already reads the inventory and the stored expiry,
    // which a test has to prepare first.
    void Start() {
        autoDaub = std::make_shared<AutoDaubService>(inventory, triggers, Preferences());
        autoDaub->Initialize();
        // Connected after Initialize, so states holds later changes only. A service that is active
        // from the start leaves it empty.
        changes = autoDaub->AutoDaubStateChanged().Connect([this](bool on) { states.push_back(on); });
    }
    void TearDown() override {
        if (autoDaub) {
            autoDaub->Dispose();
        }
        BingoServiceFixture::TearDown();
    }
    std::shared_ptr<Engine::PreferencesStore> Preferences() {
        // The fixture keeps ownership of the store, so the deleter does nothing. A normal one
        // would delete the store a second time, and the fixture's store has to outlive the
        // service.
        return std::shared_ptr<Engine::PreferencesStore>(preferences.get(), [](Engine::PreferencesStore*) {});
    }
    // The fallback text tells a key that was never written from one that was cleared to an empty
    // string.
    std::string Stored() const { return preferences->GetString("autoDaubExpirationTime", "<none>"); }
    Core::DateTime Now() { return driver.Clock().UtcNow(); }

    std::shared_ptr<Application::FakeCrmTriggerService> triggers =
        std::make_shared<Application::FakeCrmTriggerService>();
    std::shared_ptr<AutoDaubService> autoDaub;
    std::vector<bool> states;
    Core::EventConnection changes;
};

TEST_F(AutoDaubServiceTest, BelowTheFreeLevelItHighlightsWithoutItems) {
    inventory->freeAutoDaubLevel = 5;
    inventory->level.SetValue(3);
    Start();
    inventory->inventoryChanged.Raise();

    EXPECT_TRUE(autoDaub->IsActive());
    EXPECT_THAT(states, IsEmpty());
    EXPECT_THAT(*triggers->calls, IsEmpty());
}

TEST_F(AutoDaubServiceTest, LeavingTheFreeLevelsWithoutItemsTurnsItOffOnceWithoutTheCrm) {
    inventory->freeAutoDaubLevel = 5;
    inventory->level.SetValue(4);
    Start();
    // Auto-daub is free below level 5, so reaching 5 ends it. Two inventory changes follow, and
    // the second must not report the same state again.
    inventory->level.SetValue(5);
    inventory->inventoryChanged.Raise();
    inventory->inventoryChanged.Raise();

    EXPECT_FALSE(autoDaub->IsActive());
    EXPECT_THAT(states, ElementsAre(false));
    EXPECT_THAT(*triggers->calls, IsEmpty());
    // The check stops at its first tick after one refresh.
    Advance(1.05);
    Advance(2);
    EXPECT_THAT(inventory->updates, ElementsAre(false));
}

TEST_F(AutoDaubServiceTest, AnItemRunsUntilItExpiresWhileTheAppRuns) {
    Start();
    EXPECT_FALSE(autoDaub->IsActive());
    const Core::DateTime expiry = Now() + Core::TimeSpan::FromHours(1);
    inventory->autoDaubQuantity = 1;
    inventory->autoDaubExpirationTime = expiry;
    // The time left and the expiry date are separate values in the fake. The date, an hour ahead,
    // is what gets stored, while the two seconds are what AutoDaubTimeToExpire reports.
    inventory->autoDaubExpireTime = Core::TimeSpan::FromSeconds(2);
    inventory->inventoryChanged.Raise();

    EXPECT_TRUE(autoDaub->IsActive());
    EXPECT_THAT(states, ElementsAre(true));
    EXPECT_THAT(Sent(Framework::AnalyticsHook::daub_hint_start), SizeIs(1));
    EXPECT_EQ(Stored(), std::to_string(expiry.Ticks()));
    Advance(1.05);
    EXPECT_EQ(autoDaub->AutoDaubTimeToExpire().Value(), Core::TimeSpan::FromSeconds(2));
    // With no time left, the next tick asks the inventory for a refresh. The service turns off
    // later, when the inventory reports that the item is gone.
    inventory->autoDaubExpireTime = Core::TimeSpan();
    Advance(1);
    EXPECT_THAT(inventory->updates, ElementsAre(false));

    inventory->autoDaubQuantity = 0;
    inventory->inventoryChanged.Raise();
    EXPECT_FALSE(autoDaub->IsActive());
    EXPECT_THAT(states, ElementsAre(true, false));
    // Unlike leaving the free levels, losing an item that was running does trigger the CRM pop-up.
    EXPECT_THAT(*triggers->calls, ElementsAre("TriggerCrmPopup(9)"));
    EXPECT_THAT(Sent(Framework::AnalyticsHook::daub_hint_expire), SizeIs(1));
    EXPECT_EQ(Stored(), "");
}

TEST_F(AutoDaubServiceTest, AStartWithoutItemsReadsTheStoredExpiry) {
    struct Case {
        std::string stored;
        bool expired;
    };
    const Core::DateTime past = Now() - Core::TimeSpan::FromMinutes(1);
    const Core::DateTime future = Now() + Core::TimeSpan::FromMinutes(1);
    // A past expiry alone counts as expired. "12x" has to be rejected as a whole: read as 12 ticks
    // it would be a moment far in the past and set off the expiry.
    for (const Case& c :
         {Case{std::to_string(past.Ticks()), true}, Case{std::to_string(future.Ticks()), false},
          Case{"", false}, Case{"soon", false}, Case{"12x", false}}) {
        preferences->SetString("autoDaubExpirationTime", c.stored);
        triggers->calls->clear();
        memory->Clear();
        Start();
        EXPECT_THAT(*triggers->calls, SizeIs(c.expired ? 1 : 0)) << c.stored;
        EXPECT_THAT(Sent(Framework::AnalyticsHook::daub_hint_expire_on_game_start), SizeIs(c.expired ? 1 : 0))
            << c.stored;
        // The start leaves the stored text as it found it, even when it has expired or cannot be
        // read.
        EXPECT_EQ(Stored(), c.stored);
        autoDaub->Dispose();
    }
}

TEST_F(AutoDaubServiceTest, AStartWithItemsStoresTheTicksOfTheExpiry) {
    const Core::DateTime expiry(2027, 1, 2, Core::DateTimeKind::Utc);
    inventory->autoDaubQuantity = 24;
    inventory->autoDaubExpirationTime = expiry;
    Start();

    EXPECT_TRUE(autoDaub->IsActive());
    // Ticks are 100-nanosecond units since the start of year 1. 2 January 2027 is 739982 days
    // later, and 739982 times 864000000000 ticks a day gives this number.
    EXPECT_EQ(Stored(), "639344448000000000");
    EXPECT_EQ(AutoDaubService::ParseExpirationTime(Stored()), expiry);
}

}  // namespace
}  // namespace Tovak::BingoClient
