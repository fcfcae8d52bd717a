// The mock host-mode scene: the scripted round under host mode's round service, with the streaming player's
// strip over the round screen; a tap on play counts down and asks the server for the stream slot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bingo/HostModeBingoService.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "host/HostModeService.h"
#include "host/contracts/IHostModeService.h"
#include "host/views/mode/HostModeHudView.h"
#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Mock {
namespace {

TEST(MockHostModeSceneTest, TheScriptedRoundRunsUnderHostModeWithTheStripOverTheRoundScreen) {
    MockSceneFixture f;
    f.Open(MockHostModeSceneName);
    auto round = f.SceneContainer().Resolve<BingoClient::IBingoViewModel>();
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::HostModeBingoService>(round), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::HostModeService>(
                  f.SceneContainer().Resolve<BingoClient::IHostModeService>()),
              nullptr);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_EQ(round->RoundId(), std::optional<std::string>("RoundId"));

    Engine::SceneObject* canvas = f.scene->FindRoot("Canvas_HostMode");
    ASSERT_NE(canvas, nullptr);
    auto* hud = canvas->GetComponentInChildren<BingoClient::HostModeHudView>();
    ASSERT_NE(hud, nullptr);
    hud->_playStopButton->OnClick().Raise();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_EQ(hud->_liveText->Text(), "3");
    f.Shoot("MockHostModeCountdown.png");
    EXPECT_TRUE(hud->IsActiveStream());
    // Every view of the round screen was made: none lacked a binding.
    for (const std::string& line : f.log->Texts()) {
        EXPECT_EQ(line.find("could not be made"), std::string::npos) << line;
        EXPECT_EQ(line.find("No binding"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Tovak::Mock
