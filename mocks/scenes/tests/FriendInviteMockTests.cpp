// The friend-invite mock: the test scenes that have no friends back end bind it, one instance under both of
// its interfaces, and it answers as a player with the referral programme off.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/noops/MockFriendInviteService.h"
#include "mocks/scenes/partners/PartnersScene.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "platform/rx/Disposable.h"
#include "protocol/common/Friend.pb.h"
#include "protocol/common/ReferralTrackGoalInfo.pb.h"
#include "protocol/common/enums.pb.h"
#include "social/contracts/IFriendInviteService.h"
#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Mock {
namespace {

TEST(FriendInviteMockTest, TheMockGameLobbyAndPartnersScenesBindOneMockUnderBothContracts) {
    for (const std::string_view scene : {MockGameSceneName, MockLobbySceneName, PartnersSceneName}) {
        MockSceneFixture f;
        f.Open(scene);
        Di::Container& container = f.SceneContainer();
        const auto service = container.Resolve<Application::IFriendInviteService>();
        const auto model = container.Resolve<Application::IFriendInviteViewModel>();
        EXPECT_NE(std::dynamic_pointer_cast<MockFriendInviteService>(service), nullptr) << scene;
        EXPECT_EQ(std::dynamic_pointer_cast<MockFriendInviteService>(model),
                  std::dynamic_pointer_cast<MockFriendInviteService>(service))
            << scene << ": one instance";
    }
}

// A caller that waits for a first value of the leaderboard, the inviter or a friendship sees the stream end
// without one; a change (an accepted request too) delivers false and leaves the lists empty.
TEST(FriendInviteMockTest, RepliesCompleteAtOnceAndAChangeChangesNothing) {
    MockFriendInviteService mock;
    EXPECT_FALSE(mock.IsReferralSystemEnabled());
    int values = 0;
    int completions = 0;
    const auto count = [&](const auto&) { ++values; };
    const auto done = [&] { ++completions; };
    const auto ignore = [](std::exception_ptr) {};
    std::vector<Rx::Disposable> subscriptions;
    subscriptions.push_back(mock.UpdateLeaderboards(0, 0).Subscribe(count, ignore, done));
    subscriptions.push_back(mock.GetInviterInfo().Subscribe(count, ignore, done));
    subscriptions.push_back(mock.GetFriendshipStatus("bot-1").Subscribe(count, ignore, done));
    EXPECT_EQ(values, 0);
    EXPECT_EQ(completions, 3);

    bool changed = true;
    completions = 0;
    subscriptions.push_back(mock.UpdateFriendshipStatus("bot-1", Api::accept_request)
                                .Subscribe([&](bool value) { changed = value; }, ignore, done));
    EXPECT_FALSE(changed);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(mock.FriendRequests().empty());
    EXPECT_TRUE(mock.SuggestedFriends().empty());
    EXPECT_TRUE(mock.ReferralTrackGoalInfos().empty());

    int units = 0;
    subscriptions.push_back(
        mock.ShowFriendsPopUp(Application::InvitePopupShowTrigger::FRIEND_ICON, true, true)
            .Subscribe([&](const Rx::Unit&) { ++units; }));
    subscriptions.push_back(mock.UpdateInfo().Subscribe([&](const Rx::Unit&) { ++units; }));
    EXPECT_EQ(units, 2) << "pop-ups and the track give one value at once";
}

}  // namespace
}  // namespace Tovak::Mock
