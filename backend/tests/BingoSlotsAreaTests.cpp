// The bingo room's slots on the local back end: the log-in's and the join's parts, and "minigame/spin" over
// HTTPS.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/BingoSlotsArea.h"
#include "backend/tests/BackendPost.h"
#include "framework/storage/JsonSerializer.h"
#include "net/HttpTransport.h"
#include "net/MiniGameConfiguration.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/MiniGameResponse.pb.h"
#include "protocol/api/SlotGameSpinRequest.pb.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/PlayerInventory.pb.h"
#include "protocol/common/SlotFreeSpinsState.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotOutcome.pb.h"
#include "protocol/common/SlotsConfig.pb.h"

namespace Tovak::Backend {
namespace {

struct SlotsBackend {
    std::int64_t Coins() const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::Coins);
    }
    std::int64_t Xp() const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Inventory().stats().xp();
    }
    void SetCoins(std::int64_t coins) {
        std::lock_guard lock(backend.State().mutex);
        backend.State().player.Spend(Api::Coins, backend.State().player.Amount(Api::Coins));
        backend.State().player.Grant(Api::Coins, coins);
    }
    Net::HttpTransferOutcome Spin() {
        return Testing::PostTo(driver, transport, backend, "minigame/spin", std::string());
    }
    BingoSlotsArea& Area() { return backend.Area<BingoSlotsArea>(); }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST(BingoSlotsAreaTest, TheLogInEnablesTheSlotsAndTheJoinCarriesTheMiniGame) {
    SlotsBackend server;
    server.Area().SetForcedMiniGame(true);
    Api::ClientConfig configs;
    Api::JoinGameNotificationV2 join;
    {
        std::lock_guard lock(server.backend.State().mutex);
        server.backend.State().FillLogIn(configs);
        server.backend.State().FillJoin(join);
    }
    EXPECT_TRUE(configs.slots_config().enabled());
    EXPECT_TRUE(configs.slots_config().forced_minigame());
    const auto config =
        Framework::JsonSerializer().DeserializeFromJson<Net::MiniGameConfiguration>(join.minigame_config());
    EXPECT_EQ(config.Bet, 1250);
    EXPECT_EQ(config.AutoSpinCount, BingoSlotsArea::AutoSpinCount);
    ASSERT_EQ(config.MultiplierReelDatas.size(), 10u);
    EXPECT_EQ(config.MultiplierReelDatas[9].MultiplierRaw, "X3");
    ASSERT_EQ(config.RewardReelDatas.size(), 10u);
    EXPECT_EQ(config.RewardReelDatas[5].RewardRaw, "SingleDaubBooster");
}

TEST(BingoSlotsAreaTest, ASpinTakesTheBetAndCreditsTheRewardTimesTheMultiplier) {
    SlotsBackend server;
    server.SetCoins(10'000);
    for (int spin = 0; spin < 3; ++spin) {
        const Net::HttpTransferOutcome answered = server.Spin();
        ASSERT_EQ(answered.statusCode, 200) << answered.body;
        Api::MiniGameResponse reply;
        ASSERT_TRUE(Api::Parse(answered.body, reply));
        EXPECT_GE(reply.multiplier_win_slot(), 0);
        EXPECT_LT(reply.multiplier_win_slot(), 10);
        EXPECT_GE(reply.reward_winning_slot(), 0);
        EXPECT_LT(reply.reward_winning_slot(), 10);
    }
    EXPECT_EQ(server.Area().MiniGameSpinsCharged(), 3);
    EXPECT_EQ(server.Area().MiniGameSlots().size(), 3u);
    // Coins won are credited; boosters and credits go to their own balances.
    EXPECT_GE(server.Coins(), 10'000 - 3 * 1250);
    EXPECT_GT(server.Area().MiniGameCredited(), 0);
}

TEST(BingoSlotsAreaTest, FaultsAnswerWithoutChargingOrCredit) {
    SlotsBackend server;
    server.SetCoins(1000);
    const Net::HttpTransferOutcome shortOfCoins = server.Spin();
    EXPECT_EQ(shortOfCoins.statusCode, 400);
    EXPECT_NE(shortOfCoins.body.find("\"code\":10"), std::string::npos) << shortOfCoins.body;
    server.SetCoins(5000);
    server.Area().FailNextMiniGameSpins({503, 429});
    EXPECT_EQ(server.Spin().statusCode, 503);
    EXPECT_EQ(server.Spin().statusCode, 429);
    EXPECT_EQ(server.Coins(), 5000);
    server.Area().SendNextSlotOffReel();
    const Net::HttpTransferOutcome offReel = server.Spin();
    Api::MiniGameResponse reply;
    ASSERT_TRUE(Api::Parse(offReel.body, reply));
    EXPECT_EQ(reply.reward_winning_slot(), 10);
    EXPECT_EQ(server.Coins(), 5000 - 1250);
    EXPECT_EQ(server.Area().MiniGameCredited(), 0);
}

Net::HttpTransferOutcome SlotSpin(SlotsBackend& server, Api::SlotGameId id, int bet) {
    Api::SlotGameSpinRequest request;
    request.set_slot_game_id(id);
    request.set_bet_per_line(bet);
    return Testing::PostTo(server.driver, server.transport, server.backend, "slots/spin",
                           request.SerializeAsString());
}

TEST(BingoSlotsAreaTest, GoldvaleChargesItsOneLineAndCreditsItsCannedWin) {
    SlotsBackend server;
    server.SetCoins(1000);
    const std::int64_t xpBefore = server.Xp();
    const Net::HttpTransferOutcome answered = SlotSpin(server, Api::goldvale, 100);
    ASSERT_EQ(answered.statusCode, 200) << answered.body;
    Api::SlotGameSpinResponse reply;
    ASSERT_TRUE(Api::Parse(answered.body, reply));
    ASSERT_EQ(reply.outcomes_size(), 1);
    EXPECT_EQ(reply.outcomes(0).multiplier(), 20);
    EXPECT_EQ(server.Coins(), 1000 - 100 + 20 * 100);
    EXPECT_EQ(server.Area().SlotSpinsCharged(), 1);
    EXPECT_EQ(reply.xp(), BingoSlotsArea::SpinXp) << "the spin button's badge";
    EXPECT_EQ(server.Xp(), xpBefore + BingoSlotsArea::SpinXp);
    server.SetCoins(50);
    const Net::HttpTransferOutcome refused = SlotSpin(server, Api::goldvale, 100);
    EXPECT_EQ(refused.statusCode, 400);
    EXPECT_NE(refused.body.find("\"code\":10"), std::string::npos) << refused.body;
    EXPECT_EQ(SlotSpin(server, Api::goldvale, 7).statusCode, 400) << "a bet the game does not offer";
}

TEST(BingoSlotsAreaTest, SunqueensFreeSpinsCostNothingAndTheLogInKeepsTheirState) {
    SlotsBackend server;
    server.SetCoins(10'000);
    std::vector<int> left;
    for (int spin = 0; spin < 6; ++spin) {
        const Net::HttpTransferOutcome answered = SlotSpin(server, Api::sunqueen, 10);
        ASSERT_EQ(answered.statusCode, 200) << answered.body;
        Api::SlotGameSpinResponse reply;
        ASSERT_TRUE(Api::Parse(answered.body, reply));
        left.push_back(reply.free_spins_state().free_spins_left());
        EXPECT_EQ(reply.xp(), BingoSlotsArea::SpinXp) << "free spins earn experience too";
        if (spin == 0) {
            Api::ClientConfig configs;
            std::lock_guard lock(server.backend.State().mutex);
            server.backend.State().FillLogIn(configs);
            ASSERT_EQ(configs.slots_config().slot_game_configs_size(), 2);
            EXPECT_EQ(configs.slots_config().slot_game_configs(1).free_spins_state().free_spins_left(), 2);
            EXPECT_EQ(configs.slots_config().slot_game_configs(1).prefab_bundle_url(), "Slot_Sunqueen");
        }
    }
    EXPECT_EQ(left.front(), 2) << "the trigger";
    EXPECT_EQ(left.back(), 0);
    // The trigger and the base-game spin after the series are paid; the series' spins are free.
    EXPECT_EQ(server.Area().SlotSpinsCharged(), 2);
}

}  // namespace
}  // namespace Tovak::Backend
