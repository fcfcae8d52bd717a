/*
 * Plays the mini game through its visible stages on the fixture's clock and writes a picture at
 * each stop, for a person to look at. Each picture shows whatever the earlier states, replies and
 * elapsed seconds have left on screen, so the order and length of the steps decide what it holds.
 * The assertions cover little: that each picture was written and that closing hides the panel and
 * a reel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "slots/minigame/ReelView.h"
#include "slots/minigame/tests/MiniGameFixture.h"

namespace Tovak::MiniGame {
namespace {

using Framework::MiniGameState;

void Shoot(Testing::MiniGameFixture& game, const std::string& name) {
    EXPECT_TRUE(Engine::Testing::HeadlessScreen(game.f.world)
                    .Shoot(Engine::Testing::ScreenshotFolder("slots") / (name + ".png")));
}

TEST(MiniGameScreenshotTest, TheMiniGameOpenAndWinningAndBroken) {
    {
        Testing::MiniGameFixture game;
        // Far enough ahead that the roughly nine seconds played before the last picture never use
        // up the countdown.
        game.container->roundStartTime = game.f.driver.Clock().UtcNow().AddSeconds(48);
        Testing::AddRoomChrome(game.canvas);
        game.Configure(std::make_shared<Net::MiniGameConfiguration>(CannedConfiguration()));
        game.State(MiniGameState::Forced);
        game.State(MiniGameState::Optional);
        game.Seconds(1.1);
        Shoot(game, "mini-game");
        game.inventory->coins.SetValue(5000);
        game.Press(0.2);
        // The first number picks the multiplier entry, the second the reward entry.
        game.api->Reply(9, 3);
        // In motion, the cells passing the window's edges are cut at the edge.
        game.Seconds(0.5);
        Shoot(game, "mini-game-spinning-masked");
        game.Seconds(2.8);
        Shoot(game, "mini-game-win");
        game.Seconds(4);
        game.State(MiniGameState::GetReadyForBingo);
        game.Seconds(0.5);
        Shoot(game, "mini-game-get-ready");
        // Closed once the get-ready panel is over, the game's face and reels leave the cards' place.
        game.State(MiniGameState::Disabled);
        game.Seconds(MiniGameService::GetReadyDuration + 0.2);
        EXPECT_FALSE(game.service->Object().Find("Panel")->ActiveSelf());
        EXPECT_FALSE(game.service->_multiplierReelView->Object().ActiveInHierarchy());
    }
    // The block above has already destroyed the first fixture, so the two games never live side by
    // side.
    Testing::MiniGameFixture broken;
    broken.container->roundStartTime = broken.f.driver.Clock().UtcNow().AddSeconds(48);
    Testing::AddRoomChrome(broken.canvas);
    // A null configuration, raised before the game opens, is what brings up the broken panel.
    broken.api->configReceived.Raise(nullptr);
    broken.State(MiniGameState::Forced);
    broken.Seconds(1.1);
    Shoot(broken, "mini-game-broken");
}

}  // namespace
}  // namespace Tovak::MiniGame
