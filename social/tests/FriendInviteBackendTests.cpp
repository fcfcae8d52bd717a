// The friend invite service over the real REST session and HTTPS against the local back end's referral area.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "backend/areas/ReferralArea.h"
#include "protocol/FriendsLeaderboardWindow.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "social/tests/BackendSession.h"
#include "social/tests/FriendInviteFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;

// The base is built first, so driver exists when server takes it. On the way out this destructor
// body runs first, then server goes, then the base with the driver.
struct BackendFixture : FriendInviteFixture {
    BackendSession server{driver};
    Backend::LocalBackend& backend = server.backend;

    BackendFixture() {
        // Has to be set before Start, which chooses between realApi and the fake once, when it
        // fills the dependencies.
        realApi = server.session;
        backend.Area<Backend::ReferralArea>().SetReferralEnabled(true);
        Start();
    }
    ~BackendFixture() {
        // Ends the service while its session is still alive. The pointer is then reset, so the
        // base destructor finds null and doesn't dispose a second time.
        service->Dispose();
        service.reset();
    }

    // Pumps the driver until the stream completes or fails, and returns the last value it gave.
    // The result is empty when it ended without a value; an error looks the same, as its exception
    // is dropped.
    template <class T>
    std::optional<T> Await(Rx::Observable<T> stream) {
        std::optional<T> value;
        bool ended = false;
        auto subscription =
            stream.Subscribe([&value](const T& v) { value = v; },
                             [&ended](std::exception_ptr) { ended = true; }, [&ended] { ended = true; });
        EXPECT_TRUE(driver.PumpIoUntil([&ended] { return ended; }));
        return value;
    }
};

TEST(FriendInviteBackendTest, TheTrackFriendshipsAndLeaderboardWindowsComeFromTheBackEnd) {
    BackendFixture x;
    // Gives the result the fake track gives for 4 invites: the goals at 1 and 3 are reached, and
    // (4 - 3) / (5 - 3) = 0.5 of the way to 5.
    x.backend.Area<Backend::ReferralArea>().AddQualifiedInvites(4);
    ASSERT_TRUE(x.Await(x.service->UpdateInfo()).has_value()) << ::testing::PrintToString(x.log->Texts());
    const Api::InviteStageCompletedInfo progress = x.service->GetCurrentInviteProgress();
    EXPECT_EQ(progress.StageCompleted, 2);
    EXPECT_FLOAT_EQ(progress.CurrentStageProgress, 0.5F);
    EXPECT_EQ(x.service->FriendRequests().size(), 2U);
    EXPECT_EQ(x.service->SuggestedFriends().size(), 3U);

    const std::string request = Backend::ReferralArea::RequestIds()[0];
    EXPECT_EQ(x.Await(x.service->UpdateFriendshipStatus(request, Api::accept_request)), true);
    // The server refuses a repeated accept, which arrives as false and not as an error.
    EXPECT_EQ(x.Await(x.service->UpdateFriendshipStatus(request, Api::accept_request)), false);
    EXPECT_EQ(x.Await(x.service->UpdateFriendshipStatus("admin", Api::remove)), false);
    EXPECT_EQ(x.Await(x.service->GetFriendshipStatus(request)), Api::accepted);

    const auto first = x.Await(x.service->UpdateLeaderboards(0, 0));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ((*first)->friends_size(), 1);
    // The friend accepted ranks above the new player, by level.
    EXPECT_EQ((*first)->self_player().position(), Backend::ReferralArea::PlayerPosition + 1);
    const auto window = Api::FriendsLeaderboardWindow::After(100, (*first)->number_of_all_friends());
    ASSERT_TRUE(window.has_value());
    const auto last = x.Await(x.service->UpdateLeaderboards(window->StartPosition, window->EndPosition));
    ASSERT_TRUE(last.has_value());
    // The window's last entry stands at the total, so the window reaches the end of the list.
    EXPECT_EQ((*last)->friends((*last)->friends_size() - 1).position(), (*first)->number_of_all_friends());
    // Two records for three updates: the one for "admin" didn't get as far as the back end.
    EXPECT_THAT(x.backend.Area<Backend::ReferralArea>().Records(),
                ElementsAre("accept_request request-1", "accept_request request-1 refused"));
    EXPECT_TRUE(x.backend.UnknownRequests().empty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
