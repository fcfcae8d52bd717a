#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Config.h"
#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/lobby/MockShowService.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "protocol/common.pb.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

// The lobby on the canned show: "The Show" waits for its host until 30 s after the scene opened, then goes
// live with the third host.
TEST(MockLobbySceneTest, TheShowGoesLiveAfterThirtySecondsOnTheLobbyScreen) {
    MockSceneFixture f;
    f.Open(MockLobbySceneName);
    auto show = f.SceneContainer().Resolve<Application::IShowViewModel>();
    ASSERT_NE(show, nullptr);
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    const auto before = show->GetRoom(MockShowService::ShowRoomId);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->GameState, Api::inactive);
    f.Shoot("MockLobbyStart.png");

    f.driver.RunFor(TimeSpan::FromSeconds(30));
    const auto after = show->GetRoom(MockShowService::ShowRoomId);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->GameState, Api::active);
    EXPECT_EQ(after->LiveHost, (*show->Hosts())[2]->Id());
    f.Shoot("MockLobbyAfter30s.png");
    for (const std::string& line : f.log->Texts()) {
        EXPECT_EQ(line.find("No network"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Tovak::Mock
