// The friendship half of the friend invite service: the chat's bots on the device, refused ids, changes and
// leaderboard windows at the server, and the loader around each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/api/FriendsLeaderboardRequest.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusRequest.pb.h"
#include "social/tests/FriendInviteFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Collects what the stream gives while Subscribe runs, which is enough because the fakes answer at
// once. The list also shows how many values came: ElementsAre(true) fails on an empty stream and
// on a second value.
std::vector<bool> Values(Rx::Observable<bool> stream) {
    std::vector<bool> values;
    (void)stream.Subscribe([&values](bool value) { values.push_back(value); });
    return values;
}

// Adding a bot from the chat is handled on the device: it succeeds without a request, and the id
// is kept in the save data.
TEST(FriendshipsTest, ABotAddedFromTheChatIsKeptOnTheDeviceOnceAndReadsPending) {
    FriendInviteFixture f;
    f.Start();
    EXPECT_THAT(Values(f.service->UpdateFriendshipStatus("bot-7Kim", Api::add_from_chat)), ElementsAre(true));
    // Adding the same bot again also yields true, though the list doesn't grow, so the caller sees
    // no difference.
    EXPECT_THAT(Values(f.service->UpdateFriendshipStatus("bot-7Kim", Api::add_from_chat)), ElementsAre(true));
    std::vector<Api::FriendshipStatus> statuses;
    (void)f.service->GetFriendshipStatus("bot-7Kim").Subscribe([&](Api::FriendshipStatus s) {
        statuses.push_back(s);
    });
    (void)f.service->GetFriendshipStatus("bot-8Ann").Subscribe([&](Api::FriendshipStatus s) {
        statuses.push_back(s);
    });
    // A bot that was never added reads absent, also without asking the server.
    EXPECT_THAT(statuses, ElementsAre(Api::pending, Api::absent));
    EXPECT_THAT(f.api->requests, IsEmpty());
    // Another operation on a bot goes to the server.
    EXPECT_THAT(Values(f.service->UpdateFriendshipStatus("bot-7Kim", Api::remove)), ElementsAre(true));
    // The only request so far, so neither the adds nor the status reads before it reached the
    // server.
    EXPECT_THAT(f.Paths(), ElementsAre(FriendInviteService::UpdateFriendshipPath));

    // The record outlives the service: one entry.
    f.service->Dispose();
    f.Start();
    statuses.clear();
    (void)f.service->GetFriendshipStatus("bot-7Kim").Subscribe([&](Api::FriendshipStatus s) {
        statuses.push_back(s);
    });
    // Still pending after the remove above: that operation went to the server and left the
    // device's list as it was.
    EXPECT_THAT(statuses, ElementsAre(Api::pending));
}

// Works on the save data alone, without a service. The list is kept in the order of adding, so the
// oldest entry is at the front.
TEST(FriendshipsTest, TheBotListHoldsAtMost51AndDropsTheOldestFirst) {
    FriendSystemSaveData save;
    // Fills the list exactly to its limit with bot-0 to bot-50, so the next new id has to push one
    // out.
    for (int i = 0; i < 51; ++i) {
        save.AddInvite("bot-" + std::to_string(i));
    }
    EXPECT_EQ(save.InvitedPlayers.size(), 51U);
    // A known id is refused before anything is dropped, so a duplicate costs no entry.
    EXPECT_FALSE(save.AddInvite("bot-3"));
    EXPECT_TRUE(save.AddInvite("bot-new"));
    EXPECT_EQ(save.InvitedPlayers.size(), 51U);
    // bot-0 made room for bot-new, which went to the back; the size stays at 51.
    EXPECT_EQ(save.InvitedPlayers.front(), "bot-1");
    EXPECT_EQ(save.InvitedPlayers.back(), "bot-new");
}

// The id is checked ahead of the operation, so even the add from the chat, which for a bot is kept
// on the device, yields false here. The loader stays untouched because the refusal comes before it
// is shown.
TEST(FriendshipsTest, AdminIsRefusedForEveryOperationWithoutARequest) {
    FriendInviteFixture f;
    f.Start();
    for (Api::FriendshipOperation operation : {Api::add_from_suggestion, Api::hide_suggestion, Api::remove,
                                               Api::accept_request, Api::deny_request, Api::add_from_chat}) {
        EXPECT_THAT(Values(f.service->UpdateFriendshipStatus("admin", operation)), ElementsAre(false));
    }
    EXPECT_THAT(f.api->requests, IsEmpty());
    EXPECT_THAT(f.loading->loadingCalls, IsEmpty());
}

TEST(FriendshipsTest, ServerChangesYieldTheirOutcomeAndHideTheLoaderEitherWay) {
    FriendInviteFixture f;
    f.Start();
    // No reply is queued for this one; the fake's own answer counts as a success.
    EXPECT_THAT(Values(f.service->UpdateFriendshipStatus("p-2", Api::accept_request)), ElementsAre(true));
    const auto& sent = static_cast<const Api::UpdateFriendshipStatusRequest&>(*f.api->requests[0].body);
    EXPECT_EQ(sent.player_id(), "p-2");
    EXPECT_EQ(sent.operation(), Api::accept_request);
    f.Fail(std::make_exception_ptr(std::runtime_error("time-out")));
    // A failed request becomes the value false. The stream doesn't fail, so callers needn't handle
    // an error, and the reason is found only in the log.
    EXPECT_THAT(Values(f.service->UpdateFriendshipStatus("p-3", Api::deny_request)), ElementsAre(false));
    EXPECT_TRUE(f.Logged("UpdateFriendshipStatus: time-out"));
    // One pair for each change, so the failure hid the loader just as the success did.
    EXPECT_THAT(f.loading->loadingCalls, ElementsAre(true, false, true, false));
}

// The positions go to the server as they are given, with no shift: 100 to 119 arrive as 100 and
// 119.
TEST(FriendshipsTest, ALeaderboardWindowIsAskedForByItsPositionsAndAFailureEndsWithoutAValue) {
    FriendInviteFixture f;
    f.Start();
    auto window = std::make_shared<Api::FriendsLeaderboardResponse>();
    window->set_number_of_all_friends(120);
    f.Reply(window);
    // Counts only a reply that carries the 120 set above, so it also shows that the server's
    // answer is passed through.
    int replies = 0;
    (void)f.service->UpdateLeaderboards(100, 119).Subscribe(
        [&](const auto& reply) { replies += reply->number_of_all_friends() == 120 ? 1 : 0; });
    const auto& sent = static_cast<const Api::FriendsLeaderboardRequest&>(*f.api->requests[0].body);
    EXPECT_EQ(sent.start_position(), 100);
    EXPECT_EQ(sent.end_position(), 119);
    EXPECT_TRUE(f.Logged("UpdateLeaderboards(100, 119)"));
    f.Fail(std::make_exception_ptr(std::runtime_error("gone")));
    bool ended = false;
    (void)f.service->UpdateLeaderboards(0, 0).Subscribe([&](const auto&) { ++replies; },
                                                        [&](std::exception_ptr) {}, [&] { ended = true; });
    // Still 1, so the failed request gave no value. The stream completed instead of failing, which
    // is what sets ended below.
    EXPECT_EQ(replies, 1);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(f.Logged("GetFriendsLeaderboard: gone"));
    EXPECT_THAT(f.loading->loadingCalls, ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace Tovak::Application::Testing
