/*
 * Drives the mock mini-game service and the reel tester on a scene fixture whose driver supplies
 * the time, so the waits are simulated. The first test collects what the service raises through
 * its configuration and state signals into vectors and compares them after the calls. The second
 * builds a reel from its template and spins it through the tester component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "mocks/scenes/minigame/MockMiniGameApiService.h"
#include "mocks/scenes/minigame/ReelViewTester.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"
#include "protocol/api/MiniGameResponse.pb.h"
#include "slots/minigame/MiniGameTemplates.h"
#include "slots/minigame/ReelView.h"

namespace Tovak::Mock {
namespace {

using Framework::MiniGameState;

TEST(MockMiniGameApiServiceTest, TheNextRoundIsAlwaysTwoMinutesAwayAndTheTesterPushesEveryState) {
    Engine::Testing::SceneFixture f;
    MockMiniGameApiService mock;
    mock.Initialize();
    std::vector<std::shared_ptr<const Net::MiniGameConfiguration>> configs;
    auto configured = mock.MiniGameConfigReceived().Connect(
        [&](const std::shared_ptr<const Net::MiniGameConfiguration>& config) { configs.push_back(config); });
    f.driver.Step();
    ASSERT_EQ(configs.size(), 1u) << "the canned configuration a frame after the start";
    EXPECT_EQ(configs[0]->Bet, 1250);

    const Core::DateTime first = mock.RoundStartTime();
    // The start time is worked out at each read: one second later it has moved on by one second
    // too, so the countdown stays at 120.
    EXPECT_EQ((first - f.driver.Clock().UtcNow()).TotalSeconds(), 120);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ((mock.RoundStartTime() - first).TotalSeconds(), 1);
    EXPECT_EQ(mock.BingoLeft().Value(), 100);

    std::vector<MiniGameState> states;
    auto pushed = mock.MiniGameStateChanged().Connect([&](MiniGameState state) { states.push_back(state); });
    mock.SetMiniGameState(MiniGameState::Disabled);
    // The repeat is deliberate: the signal passes on an unchanged state instead of dropping it.
    mock.SetMiniGameState(MiniGameState::Disabled);
    mock.ShowGetReadyPanel();
    EXPECT_EQ(states, (std::vector<MiniGameState>{MiniGameState::Disabled, MiniGameState::Disabled,
                                                  MiniGameState::GetReadyForBingo}));

    // Switching broken on sends a null configuration and switching it off sends the canned one
    // again, which takes the count from 1 to 3.
    mock.SetMiniGameBrokenActive(true);
    mock.SetMiniGameBrokenActive(false);
    ASSERT_EQ(configs.size(), 3u);
    EXPECT_EQ(configs[1], nullptr);
    EXPECT_EQ(configs[2], configs[0]) << "the same configuration object every time";

    const auto spin = mock.SpinMiniGame();
    EXPECT_LT(spin->multiplier_win_slot(), 10);
    EXPECT_LT(spin->reward_winning_slot(), 10);
    mock.Dispose();
}

TEST(ReelViewTesterTest, ATargetBeyondTheItemsWrapsAndStays) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& world = f.scene.CreateObject("World");
    MiniGame::ReelView& reel = MiniGame::MiniGameTemplates::BuildReel(world, "Reel", 0);
    auto& tester = world.AddComponent<ReelViewTester>();
    tester._reelView = &reel;
    tester._targetReelItemIndex = 13;
    f.driver.Step();
    EXPECT_EQ(reel.ReelItemsCount(), 10);
    tester.Spin();
    // Spin writes the wrapped index back to the field: with ten items, 13 becomes 13 - 10 = 3, and
    // the reel comes to rest there.
    EXPECT_EQ(tester._targetReelItemIndex, 3);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2.1));
    EXPECT_EQ(reel.ReelIndexPosition(), 3);
}

}  // namespace
}  // namespace Tovak::Mock
