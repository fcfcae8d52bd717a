// A won round's reward end to end: the round reward pop-up opened by the round's end, collected once at the
// loopback back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/BackendState.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RoomArea.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "framework/contracts/IApplicationService.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/RewardsListResponse.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
using Popup = Application::Views::RoundRewardPopupView;

TEST(RoundRewardLoopbackTests, AWonRoundOpensItsRewardPopUpWhoseCollectPaysOnce) {
    // The client and the environment scope are built from the back end and the log from the
    // client's clock, so this order matters: locals are destroyed in reverse, and the back end
    // goes last.
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    // Counts from the client's clock at the moment of the call, so in(40) below starts after the
    // round is won, not at the test's start.
    const auto in = [&client](double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    };
    const auto tail = [&log] { return Testing::RoundLoopbackClient::Tail(log); };
    backend.Room().ScheduleRound(in(30));
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << tail();
    // A fatal assertion inside the helper only leaves the helper; the wrapper makes it end this
    // test too.
    ASSERT_NO_FATAL_FAILURE(client.PlayAndWinARound()) << tail();
    // Read before FinishRound, so it names the round just won whatever RoundId() gives later.
    const std::string rewardId = "round-reward-" + backend.Room().RoundId();
    backend.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}}, in(40));

    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<Popup>() != nullptr; }, 1200)) << tail();
    Popup& popUp = *client.OpenPopUp<Popup>();
    ASSERT_EQ(popUp.RewardItems().size(), 1u);
    EXPECT_EQ(popUp.RewardItems()[0].place(), 1);
    // The pop-up can be open before its button is active, so the click waits for both.
    ASSERT_TRUE(client.RunUntil([&] { return popUp._confirmButton->Object().ActiveSelf(); }, 300)) << tail();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("round-reward-popup", "economy");

    const auto collects = [&backend, &rewardId] {
        return backend.RequestsTo("/rewards/" + rewardId + "/collect").size();
    };
    // Opening the pop-up alone must not collect.
    EXPECT_EQ(collects(), 0u);
    // Raises the click directly, without a pointer, so this doesn't show that a tap would reach
    // the button.
    popUp._confirmButton->OnClick().Raise();
    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<Popup>() == nullptr; }, 600)) << tail();
    // Leaves time for a second collect request to show up before the count is checked.
    client.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_EQ(collects(), 1u);
    // Compares the whole list, so a duplicate or another reward's id fails too.
    EXPECT_EQ(backend.Area<Backend::RewardArea>().Collected(), std::vector<std::string>{rewardId});
    const Api::RewardsListResponse next = backend.Area<Backend::RewardArea>().Pending();
    // An empty list passes: only this reward must be gone.
    for (const Api::RoundReward& pending : next.round_rewards()) {
        EXPECT_NE(pending.reward_id(), rewardId);
    }
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
