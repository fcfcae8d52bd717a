#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/ViewKit.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "slots/minigame/tests/MiniGameFixture.h"

namespace Tovak::MiniGame {
namespace {

using Framework::MiniGameState;

void Shoot(Testing::MiniGameFixture& game, const std::string& name) {
    auto target = Engine::HeadlessTarget::Create(1080, 1920);
    Engine::SceneRenderer renderer(game.f.world, *target, false);
    renderer.DrawFrame();
    EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
        game.f.world, *target, Engine::Testing::ScreenshotFolder("slots") / (name + ".png")));
}

TEST(MiniGameScreenshotTest, TheMiniGameOpenAndWinningAndBroken) {
    {
        Testing::MiniGameFixture game;
        game.container->roundStartTime = game.f.driver.Clock().UtcNow().AddSeconds(48);
        Testing::AddRoomChrome(game.canvas);
        game.Configure(std::make_shared<Net::MiniGameConfiguration>(CannedConfiguration()));
        game.State(MiniGameState::Forced);
        game.State(MiniGameState::Optional);
        game.Seconds(1.1);
        Shoot(game, "mini-game");
        game.inventory->coins.SetValue(5000);
        game.Press(0.2);
        game.api->Reply(9, 3);
        game.Seconds(3.3);
        Shoot(game, "mini-game-win");
    }
    Testing::MiniGameFixture broken;
    broken.container->roundStartTime = broken.f.driver.Clock().UtcNow().AddSeconds(48);
    Testing::AddRoomChrome(broken.canvas);
    broken.api->configReceived.Raise(nullptr);
    broken.State(MiniGameState::Forced);
    broken.Seconds(1.1);
    Shoot(broken, "mini-game-broken");
}

}  // namespace
}  // namespace Tovak::MiniGame
