/*
 * Tests how the inventory service keeps balances, items and unlocked frames, and what it reports
 * when they change. The first fixture feeds it messages directly and reads values, signals and
 * analytics events; the second logs in against a scripted server and checks the refresh requests.
 * State is applied from one inventory message, while reports depend on what the service remembers,
 * such as the lowest balance reported or the last booster count sent. Tests therefore clear the
 * log just before the step they measure.
 */
#include "app/inventory/InventoryService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/tests/ShellSessionTest.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The returned booster belongs to the inventory message and is valid as long as that message holds
// it.
Api::PlayerBooster* AddBooster(Api::PlayerInventory& inventory, Api::ItemId id, int uses,
                               std::string expiry = "") {
    Api::PlayerBooster* booster = inventory.add_boosters();
    booster->set_item_id(id);
    booster->set_remaining_uses(uses);
    booster->set_expiration(std::move(expiry));
    return booster;
}

class InventoryServiceTest : public Testing::ShellSessionTest {
protected:
    InventoryServiceTest() {
        // The events of the start are cleared so that tests see their own.
        inventory->Initialize();
        ClearLog();
    }
    ~InventoryServiceTest() override { inventory->Dispose(); }

    // Reaches a target by adding the difference: going from 5000 to 500 sources -4500, and setting
    // the current value sources 0.
    void SetCoins(std::int64_t value) {
        inventory->SourceCurrency(Api::Coins, value - inventory->Coins().Value());
    }

    std::shared_ptr<FakePlayerViewModel> playerViewModel = std::make_shared<FakePlayerViewModel>();
    // Declared after the player view model, which its constructor receives.
    std::shared_ptr<InventoryService> inventory = std::make_shared<InventoryService>(
        session, player, playerViewModel, storage, driver.Clock(), InventorySettings{"device-1", "Linux"});
};

// Entry i of events belongs to entry i of steps. An empty entry means that the step must neither
// report nor notify.
struct BalanceCase {
    const char* name;
    std::int64_t start;
    std::vector<std::int64_t> steps;
    // The events of each step, by name.
    std::vector<std::vector<std::string>> events;
};

// A fall reports the lowest mark it reaches. 5000 to 500 reports the 1000 mark and the next step
// the 0 mark, but 5000 straight to 0 reports 0 alone, and rising to 500 afterwards does not report
// 1000.
TEST_F(InventoryServiceTest, BalanceChangesReportLowBalancesOncePerRunNeverAboveALowerOne) {
    const std::vector<BalanceCase> cases{
        {"falling in two steps",
         5000,
         {500, 0},
         {{"low_balance_coins_1000", "coins_balance_changed"},
          {"low_balance", "low_balance_coins_0", "coins_balance_changed"}}},
        {"falling at once, then up to 500",
         5000,
         {0, 500},
         {{"low_balance", "low_balance_coins_0", "coins_balance_changed"}, {"coins_balance_changed"}}},
        {"an equal value", 5000, {5000}, {{}}},
        {"starting at 0", 0, {0, 500}, {{}, {"low_balance_coins_1000", "coins_balance_changed"}}},
    };
    for (const BalanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The marks already reported are remembered by the service, so each case needs a new one.
        inventory = std::make_shared<InventoryService>(session, player, playerViewModel, storage,
                                                       driver.Clock(), InventorySettings{});
        SetCoins(c.start);
        int notified = 0;
        auto watch = inventory->Coins().Subscribe([&](std::int64_t) { ++notified; });
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            ClearLog();
            // Drops what the subscription itself and the earlier steps have counted.
            notified = 0;
            SetCoins(c.steps[i]);
            EXPECT_EQ(Hooks(), c.events[i]) << "step " << i;
            EXPECT_EQ(notified, c.events[i].empty() ? 0 : 1) << "step " << i;
        }
        watch.Dispose();
    }
}

TEST_F(InventoryServiceTest, ABalanceChangeCarriesBothBalancesAndTheContext) {
    // Both balances stay above the 1000 mark, so the change brings no low-balance event.
    SetCoins(1200);
    ClearLog();
    SetCoins(1100);
    EXPECT_THAT(Analytics(),
                ElementsAre("coins_balance_changed, [[coins_previous_balance: 1200][coins_balance: 1100]]"));
    EXPECT_EQ(Logging::GlobalContext::Get("coins_balance"), Logging::PropertyValue(std::int64_t{1100}));
}

TEST_F(InventoryServiceTest, FundsChecksAndCurrencyOperations) {
    SetCoins(30);
    std::vector<std::pair<int, std::int64_t>> missing;
    auto connection = inventory->NotEnoughFunds().Connect(
        [&](Api::ItemId item, std::int64_t amount) { missing.emplace_back(item, amount); });
    EXPECT_FALSE(inventory->IsEnoughCoins(100));
    EXPECT_TRUE(inventory->IsEnoughCoins(30));
    EXPECT_FALSE(inventory->IsEnoughDiveVoded(1));
    // One entry: 100 wanted with 30 owned is short by 70. Having exactly 30 is enough, and the
    // DiveVoded check fails without a signal.
    EXPECT_THAT(missing, ElementsAre(std::pair<int, std::int64_t>{Api::Coins, 70}));

    inventory->SourceCurrency(Api::DiveVoded, 700);
    EXPECT_EQ(inventory->DiveVoded().Value(), 700);
    // Slot bucks are a balance, not an item.
    EXPECT_EQ(inventory->GetQuantity(Api::DiveVoded), 0);
    ClearLog();
    inventory->SinkCurrency(Api::CoinBooster, 1);
    EXPECT_THAT(LogTexts(), ElementsAre("ERROR|Cannot sink CoinBooster - this is not a currency, ignored"));
}

TEST_F(InventoryServiceTest, TwoBoosterUsesWithinASecondMakeOneReportAgainstTheLastOne) {
    Api::PlayerInventory state;
    AddBooster(state, Api::CoinBooster, 5);
    AddBooster(state, Api::DoubleDaubBooster, 2);
    inventory->ApplyInventory(state);
    // Waits out the delay of the report; the filled inventory becomes the base for later ones and
    // is not reported itself.
    driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_THAT(Hooks(), ::testing::Not(::testing::Contains("power_up_balance_changed")));

    ClearLog();
    inventory->SinkItem(Api::CoinBooster, 1);
    driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    inventory->SinkItem(Api::CoinBooster, 1);
    // This is 1.4 s after the first use but 0.9 s after the second, and nothing is sent yet, so a
    // new use restarts the one-second wait. The next 0.2 s complete it, and one report covers 5 to
    // 3.
    driver.RunFor(Core::TimeSpan::FromSeconds(0.9));
    EXPECT_THAT(Hooks(), ::testing::Not(::testing::Contains("power_up_balance_changed")));
    driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    std::vector<std::string> reports;
    for (const std::string& event : Analytics()) {
        if (event.starts_with("power_up_balance_changed")) {
            reports.push_back(event);
        }
    }
    EXPECT_THAT(reports, ElementsAre("power_up_balance_changed, "
                                     "[[coin_booster_amount: 3][coins_booster_previous_amount: 5]]"));
}

TEST_F(InventoryServiceTest, AnUpdateAppliesWalletItemsAndStatisticsInOrder) {
    Api::PlayerInventory state;
    state.mutable_wallet()->set_co(1500);
    // Larger than a signed 64-bit balance can hold; the service must cap it at the signed maximum,
    // not wrap to a negative number.
    state.mutable_wallet()->set_sb(std::numeric_limits<std::uint64_t>::max());
    AddBooster(state, Api::AutoDaubBooster24, 2, "2026-12-29T10:00:00.000Z");
    AddBooster(state, Api::CoinBooster, 4);
    state.mutable_stats()->set_xp(40);
    state.mutable_stats()->set_xp_threshold(100);
    int levels = 0;
    auto watch = inventory->Level().Subscribe([&](int) { ++levels; });
    // Discards a notification made by the subscription itself.
    levels = 0;
    inventory->ApplyInventory(state);
    // The same state is applied twice to show that the level notifies even when it stays the same.
    inventory->ApplyInventory(state);

    EXPECT_EQ(inventory->Coins().Value(), 1500);
    EXPECT_EQ(inventory->DiveVoded().Value(), std::numeric_limits<std::int64_t>::max());
    // Level 0 from the server is level 1, and it notifies at every update.
    EXPECT_EQ(inventory->Level().Value(), 1);
    EXPECT_EQ(levels, 2);
    EXPECT_EQ(inventory->Xp().Value(), 40);
    EXPECT_EQ(inventory->XpThreshold(), 100);
    // Two uses of the 24 booster count as 48.
    EXPECT_EQ(inventory->GetAutoDaubQuantity(), 48);
    EXPECT_EQ(inventory->GetBoosterQuantity(), 4);
    EXPECT_EQ(inventory->GetAutoDaubExpirationTime(),
              Core::DateTime(2026, 12, 29, 10, 0, 0, Core::DateTimeKind::Utc));
    // An owned booster without an expiry gives a negative time, while one that is not owned gives
    // zero.
    EXPECT_EQ(inventory->GetItemExpireTime(Api::CoinBooster) < Core::TimeSpan(), true);
    EXPECT_EQ(inventory->GetItemExpireTime(Api::TripleDaubBooster), Core::TimeSpan());

    int changes = 0;
    auto connection = inventory->InventoryChanged().Connect([&] { ++changes; });
    AddBooster(state, Api::SingleDaubBooster, 1, "2026-12-29 10:00:00");
    // This expiry lacks the T and Z of the accepted form. The update throws before it replaces the
    // items or signals a change, so the two earlier boosters remain.
    EXPECT_THROW(inventory->ApplyInventory(state), std::exception);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(inventory->GetItemsList([](const Framework::InventoryItem&) { return true; }).size(), 2u);
    watch.Dispose();
}

TEST_F(InventoryServiceTest, LevelUpReportSendsTheMilestoneFirst) {
    Api::BonusReward reward;
    Api::RewardItem* autoDaub = reward.add_payout();
    autoDaub->set_item_id(Api::AutoDaubBooster24);
    autoDaub->set_amount(2);
    reward.add_pack_rewards()->set_pack_id("p1");
    // Level 5 is a milestone with its own event, level 6 is not. The reward of two 24 boosters is
    // reported as 48.
    inventory->SendLevelUpAnalytics(5, reward);
    EXPECT_THAT(Hooks(), ElementsAre("level_up_5", "level_up"));
    EXPECT_NE(Analytics()[1].find("[auto_daub_booster_amount: 48]"), std::string::npos);
    EXPECT_NE(Analytics()[1].find("[unlocked_item: None][pack_ids: p1][packs_amount: 1]"), std::string::npos);
    ClearLog();
    inventory->SendLevelUpAnalytics(6, reward);
    EXPECT_THAT(Hooks(), ElementsAre("level_up"));
}

TEST_F(InventoryServiceTest, OwnedFramesAndTheWhiteFrameFallback) {
    Api::PlayerUnlockables owned;
    owned.set_frames(std::numeric_limits<std::int64_t>::min() | 4);  // bits 63 and 2
    EXPECT_FALSE(inventory->IsUnlocked(Api::frame, 2));
    playerViewModel->profileFrame = Api::Frame;
    playerViewModel->unlockableProfileFrame = 2;
    inventory->ApplyUnlockables(owned);
    // Frame numbers are bit positions. Bit 63 is the sign bit and must still count as owned, while
    // 64 and -1 lie outside the mask and give false.
    EXPECT_TRUE(inventory->IsUnlocked(Api::frame, 63));
    EXPECT_TRUE(inventory->IsUnlocked(Api::frame, 2));
    EXPECT_FALSE(inventory->IsUnlocked(Api::frame, 64));
    EXPECT_FALSE(inventory->IsUnlocked(Api::frame, -1));
    EXPECT_THAT(player->calls, IsEmpty());

    // Frame 2 was owned and stayed. Frame 7 is not in the mask, so player 1001 is put back to
    // frame 0.
    playerViewModel->unlockableProfileFrame = 7;
    inventory->ApplyUnlockables(owned);
    EXPECT_THAT(player->calls, ElementsAre("UpdateProfileFrameImage(1001, 0)"));
}

class LoggedInInventoryTest : public InventoryServiceTest {
protected:
    void LogIn(Api::AuthorizationResponseV2 reply) {
        // The answer has to be scripted before the log-in asks for it.
        AnswerLogIn(server, std::move(reply));
        LogInAsGuest();
    }
    void AnswerInventory(const std::string& path, std::int64_t coins, bool unlockables = false) {
        Api::PlayerInventoryResponse reply;
        reply.mutable_inventory()->mutable_wallet()->set_co(coins);
        if (unlockables) {
            // The value 8 sets bit 3, so this unlocks frame 3.
            reply.mutable_unlockables()->set_frames(8);
        }
        server.Script(path, {Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply::Protobuf(reply))});
    }
    Rx::Testing::Recorder<Rx::Unit> Refresh(Rx::Observable<Rx::Unit> refresh) {
        Rx::Testing::Recorder<Rx::Unit> recorder;
        recorder.Watch(std::move(refresh));
        // The answer comes through real I/O, so the driver is pumped until the stream has ended,
        // with an error or without.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
        return recorder;
    }

    Api::AuthorizationResponseV2 reply =
        Net::Testing::Authorized("t", "p1", Now() + Core::TimeSpan::FromDays(1));
};

TEST_F(LoggedInInventoryTest, TheLogInFillsTheInventoryAndSendsThePlayerCreatedEventOnce) {
    Api::AuthorizationResponse* response = reply.mutable_authorization_response();
    response->mutable_player_inventory()->mutable_wallet()->set_bc(25);
    AddBooster(*response->mutable_player_inventory(), Api::CoinBooster, 3);
    // The value 2 sets bit 1, which unlocks frame 1.
    response->mutable_unlockables()->set_frames(2);
    LogIn(reply);
    EXPECT_EQ(inventory->BingoCredits().Value(), 25);
    EXPECT_EQ(inventory->GetBoosterQuantity(), 3);
    EXPECT_TRUE(inventory->IsUnlocked(Api::frame, 1));
    EXPECT_THAT(Analytics(),
                ::testing::Contains("custom_player_created, [[device_id: device-1][platform: Linux]]"));
    // The stored flag is what keeps the second log-in from sending the event again.
    EXPECT_EQ(storage->GetInt("PlayerCreatedEventSent", 0), 1);

    ClearLog();
    LogIn(reply);
    EXPECT_THAT(Hooks(), ::testing::Not(::testing::Contains("custom_player_created")));
}

// The two addresses answer with different balances, which shows where a refresh went. Under hold
// it asks the first and discards the 700; without hold it asks v2 and applies the 900.
TEST_F(LoggedInInventoryTest, ARefreshUnderHoldChangesNothingAndTheHoldCountNeverGoesNegative) {
    LogIn(reply);
    AnswerInventory("/inventory/", 700);
    AnswerInventory("/inventory/v2", 900, true);
    int changes = 0;
    auto connection = inventory->InventoryChanged().Connect([&] { ++changes; });

    inventory->UpdateHoldStateChange(true);
    EXPECT_EQ(Refresh(inventory->UpdateInventoryWithHoldUpdate()).values.size(), 1u);
    EXPECT_EQ(server.RequestsTo("/inventory/").size(), 1u);
    EXPECT_EQ(inventory->Coins().Value(), 0);
    EXPECT_EQ(changes, 0);

    inventory->UpdateHoldStateChange(false);
    // One release more than there were holds. The count stays at 0, so the single hold taken later
    // takes effect; from -1 it would only get back to 0.
    inventory->UpdateHoldStateChange(false);
    Refresh(inventory->UpdateInventoryWithHoldUpdate());
    EXPECT_EQ(inventory->Coins().Value(), 900);
    EXPECT_EQ(changes, 1);
    // Without unlockables the owned set stays as it was.
    EXPECT_FALSE(inventory->IsUnlocked(Api::frame, 3));
    Refresh(inventory->UpdateInventory(true));
    EXPECT_TRUE(inventory->IsUnlocked(Api::frame, 3));

    inventory->UpdateHoldStateChange(true);
    server.Script("/inventory/", {Net::Testing::ScriptStep::Answer(400)});
    // Under hold a failed request reaches the caller as an error.
    EXPECT_EQ(Refresh(inventory->UpdateInventoryWithHoldUpdate()).errors.size(), 1u);
}

TEST_F(LoggedInInventoryTest, AFailedRefreshIsLoggedAndCompletesEmpty) {
    LogIn(reply);
    SetCoins(40);
    Api::PlayerInventoryResponse bad;
    bad.mutable_inventory()->mutable_wallet()->set_co(40);
    // The reply arrives intact, but its expiry cannot be read, so the failure happens while the
    // inventory is applied.
    AddBooster(*bad.mutable_inventory(), Api::CoinBooster, 1, "tomorrow");
    server.Script("/inventory/v2",
                  {Net::Testing::ScriptStep::Answer(Net::Testing::ScriptedReply::Protobuf(bad))});
    const auto recorder = Refresh(inventory->UpdateInventory(false));
    // The caller gets a completion with neither a value nor an error, and the booster of the bad
    // reply is not kept.
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(inventory->GetBoosterQuantity(), 0);
}

}  // namespace
}  // namespace Tovak::Application
