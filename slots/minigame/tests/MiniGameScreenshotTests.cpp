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

namespace Kit = Framework::ViewKit;
using Framework::MiniGameState;

// The round screen's top bar and chat band around the cards' place, for the pictures.
void AddRoomChrome(Engine::SceneObject& canvas) {
    Kit::AddImage(Kit::PlaceFromTop(canvas, "TopBar", {0, 0}, {1080, 160}), "UI/Panel", Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "TMP_Room", {0, 50}, {900, 70}), "BINGO ROOM", 52,
                  Kit::Palette::Gold);
    Kit::AddImage(Kit::PlaceFromTop(canvas, "ChatBand", {0, 1600}, {1080, 120}), "UI/Panel",
                  Kit::Palette::Purple);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "TMP_Chat", {0, 1635}, {900, 50}), "Chat: good luck everyone!",
                  36, Kit::Palette::Soft);
}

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
        AddRoomChrome(game.canvas);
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
    AddRoomChrome(broken.canvas);
    broken.api->configReceived.Raise(nullptr);
    broken.State(MiniGameState::Forced);
    broken.Seconds(1.1);
    Shoot(broken, "mini-game-broken");
}

}  // namespace
}  // namespace Tovak::MiniGame
