// The bingo room's slots on the local back end: the log-in's and the join's parts, and "minigame/spin" over
// HTTPS.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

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
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/SlotsConfig.pb.h"

namespace Tovak::Backend {
namespace {

struct SlotsBackend {
    std::int64_t Coins() const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::Coins);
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

}  // namespace
}  // namespace Tovak::Backend
