// The slot room's engine on the offline host: the engine's own test fixture, with the simulator in place of
// the room model.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/injection/SceneInjection.h"
#include "simulators/room/MockOrchardmaniaContainerService.h"
#include "slots/engine/tests/SlotEngineFixture.h"

namespace Tovak::SlotClient {
namespace {

using Testing::SlotEngineFixture;
using Testing::Symbol;
using Testing::TestSlotGame;

// Runs the engine through the simulator's first two canned spins and checks where the reels land,
// what is paid and that the game comes back to Idle.
TEST(EngineOnSimulatorTest, TheEngineLandsAndPaysTheJackpotSpinThenTheWildSpin) {
    SlotEngineFixture f;
    // The fixture's own symbols give way to the codes this game's strips use.
    f.symbols.clear();
    for (const char* code :
         {"H1", "H2", "H3", "H4", "H5", "L1", "L2", "L3", "L4", "L5", "Wild", "MinorJP", "MajorJP"}) {
        f.symbols.push_back(Symbol(code));
    }
    auto& room = f.scene.scene.CreateObject("Simulator").AddComponent<MockOrchardmaniaContainerService>();
    room.Init(f.collections, f.audio);
    room.Initialize();
    // One simulator fills two of the engine's parameters below, so both share its state.
    std::shared_ptr<MockOrchardmaniaContainerService> shared = Engine::Shared(&room);

    TestSlotGame& game = f.scene.scene.CreateObject("SlotGame").AddComponent<TestSlotGame>();
    game._symbolSettings = f.symbols;
    for (FakeReelView* reel : f.reels) {
        game._reelViews.emplace_back(reel);
    }
    game.calls = f.calls;
    game._flyEffects = f.flyEffects;
    game.Init(nullptr, shared, f.audio, f.rewards, f.collections, f.application, f.storage, shared, f.pools);
    game.Initialize();
    f.game = &game;
    // The game stays in Loading until the simulator raises Initialized; half a second covers that
    // wait.
    EXPECT_EQ(game.SlotGameState(), SlotGameState::Loading);
    f.Run(0.5);
    ASSERT_EQ(game.SlotGameState(), SlotGameState::Idle) << "Initialized came 0.3 s after the collections";
    EXPECT_TRUE(f.log.Errors().empty());

    struct Expected {
        std::vector<std::string> landings;
        std::int64_t payout;
        std::int64_t jackpot;
    };
    // The jackpot spin has no line wins, so its payout is 0. The wild spin's multipliers add up to
    // 23 and it has no jackpot, so the jackpot amount must fall back from 6405 to 0: neither
    // amount carries over.
    const Expected spins[] = {
        {{"LandToTarget(0, 30)", "LandToTarget(1, 3)", "LandToTarget(2, 106)", "LandToTarget(3, 3)",
          "LandToTarget(4, 30)"},
         0,
         6405},
        {{"LandToTarget(0, 47)", "LandToTarget(1, 105)", "LandToTarget(2, 46)", "LandToTarget(3, 103)",
          "LandToTarget(4, 92)"},
         10 * 23,
         0},
    };
    for (const Expected& spin : spins) {
        // Cleared before each spin, so the landings compared are this spin's alone.
        f.calls->clear();
        game.Spin(false);
        f.Run(40);
        EXPECT_EQ(f.CallsWith("LandToTarget"), spin.landings);
        EXPECT_EQ(game.Payout(), spin.payout);
        EXPECT_EQ(game.JackpotPayout(), spin.jackpot);
        EXPECT_EQ(game.SlotGameState(), SlotGameState::Idle);
    }
    // Progress starts at 50 and each spin adds 25: 50, 75, 100.
    EXPECT_EQ(room.BonusRoundQualificationProgress(), 100);
    room.Dispose();
}

}  // namespace
}  // namespace Tovak::SlotClient
