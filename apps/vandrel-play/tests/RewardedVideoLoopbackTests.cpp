// The lobby's free-credits icon on the local back end: offered while the back end has videos left for the
// player, paid by the back end when a video is watched, and gone once the last one is.
#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/BackendState.h"
#include "backend/areas/RewardedVideoArea.h"
#include "lobby/contracts/views/RewardedVideoView.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;

// Offered and tappable: the icon's button takes taps and its look is shown, not shrunk away.
bool Offered(Application::RewardedVideoView& icon) {
    return icon._iconButton->IsInteractable() && icon.Object().Transform().LocalScale().x > 0.5f;
}

TEST(RewardedVideoLoopbackTest, AWatchedVideoIsPaidByTheBackEndAndTheLastOneTakesTheIconAway) {
    Backend::LocalBackend backend;
    backend.Area<Backend::RewardedVideoArea>().SetVideosLeft(1);
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    const auto tail = [&] { return Testing::RoundLoopbackClient::Tail(log); };
    const auto credits = [&backend] {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::BingoCredits);
    };
    client.lobbyScreen = true;
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << tail();

    auto* icon = client.app.world.FindObjectOfType<Application::RewardedVideoView>();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(client.RunUntil([&] { return Offered(*icon); }, 600)) << "one video is left\n" << tail();
    client.Shoot("lobby-free-credits-offered", "lobby-loopback");
    const std::int64_t before = credits();

    icon->_iconButton->OnClick().Raise();
    ASSERT_TRUE(client.RunUntil([&] { return client.app.rewardedAds->Shows().size() == 1; }, 300)) << tail();
    // The player watches the video to its end.
    client.app.rewardedAds->GrantReward({"credits", 1});
    client.app.rewardedAds->Hide();
    ASSERT_TRUE(client.RunUntil([&] { return backend.Area<Backend::RewardedVideoArea>().Claims() == 1; }, 900))
        << tail();
    EXPECT_EQ(credits(), before + Backend::RewardedVideoArea::CreditsPerVideo);
    ASSERT_TRUE(client.RunUntil([&] { return !Offered(*icon); }, 900)) << "none is left\n" << tail();
    client.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_FALSE(Offered(*icon));
    EXPECT_EQ(backend.Area<Backend::RewardedVideoArea>().Claims(), 1) << "paid once";
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
