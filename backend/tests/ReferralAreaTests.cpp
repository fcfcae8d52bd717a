// The referral programme's and the friends system's endpoints of the local back end over HTTPS, as the
// client's transport reaches them.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/ReferralArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/FriendsLeaderboardRequest.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusRequest.pb.h"

namespace Tovak::Backend {
namespace {

using Testing::GetFrom;
using Testing::PostTo;

// Exercises friend requests, the friends' leaderboard, referral goals and inviter links through
// the back end's endpoints. Get and Post are for calls that must succeed, as they check for status
// 200 and parse the reply; calls that may be refused go through Change or straight through PostTo.
// The tests script the server through Area and then read the effect back over the transport, in
// the track, the board or the pending rewards. The area also keeps a record of changes, refused
// ones included, which some tests compare in full and in order.
class ReferralAreaTest : public ::testing::Test {
protected:
    template <class Reply>
    Reply Get(const std::string& path) {
        const Net::HttpTransferOutcome outcome = GetFrom(driver, transport, backend, path);
        EXPECT_EQ(outcome.statusCode, 200) << outcome.body;
        Reply reply;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        return reply;
    }
    // Reply cannot be deduced from the arguments, so callers name it. The reply body is printed
    // when the status is wrong, which shows the server's reason in the test log.
    template <class Reply>
    Reply Post(const std::string& path, const google::protobuf::Message& body) {
        const Net::HttpTransferOutcome outcome =
            PostTo(driver, transport, backend, path, body.SerializeAsString());
        EXPECT_EQ(outcome.statusCode, 200) << outcome.body;
        Reply reply;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        return reply;
    }
    // Returns the bare status, so a test can expect a refusal as easily as a success.
    int Change(const std::string& id, Api::FriendshipOperation operation) {
        Api::UpdateFriendshipStatusRequest change;
        change.set_player_id(id);
        change.set_operation(operation);
        return PostTo(driver, transport, backend, "referral-code/update-friendship-status",
                      change.SerializeAsString())
            .statusCode;
    }
    // Both ends are zero-based and included, while the positions in the reply count from one: a
    // window of 100 to 119 gives twenty rows, at places 101 to 120.
    Api::FriendsLeaderboardResponse Window(int start, int end) {
        Api::FriendsLeaderboardRequest window;
        window.set_start_position(start);
        window.set_end_position(end);
        return Post<Api::FriendsLeaderboardResponse>("referral-code/get-friends-leaderboard", window);
    }
    ReferralArea& Area() { return backend.Area<ReferralArea>(); }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(ReferralAreaTest, TheLogInCarriesTheSwitchAndTheCodeAndTheTrackItsGoalsFriendsAndLink) {
    Api::AuthorizationResponseV2 first =
        Post<Api::AuthorizationResponseV2>("authorization/v2", Api::AuthorizationRequest());
    EXPECT_FALSE(first.authorization_response().configs().referral_config().is_enabled());
    // The code comes with the log-in even while the programme is switched off; the switch changes
    // the flag, not the code.
    EXPECT_EQ(first.authorization_response().ref_code(), ReferralArea::RefCode);
    Area().SetReferralEnabled(true);
    Api::AuthorizationResponseV2 second =
        Post<Api::AuthorizationResponseV2>("authorization/v2", Api::AuthorizationRequest());
    EXPECT_TRUE(second.authorization_response().configs().referral_config().is_enabled());
    EXPECT_EQ(second.authorization_response().configs().referral_config().eligibility_criteria_amount(), 3);

    const auto track = Get<Api::ReferralTrackResponse>("referral-code/player-referral-track");
    // Fatal, because the next lines read the fourth goal by index.
    ASSERT_EQ(track.goals_info_size(), 4);
    EXPECT_EQ(track.goals_info(3).goal_stage(), Api::major);
    EXPECT_EQ(track.goals_info(3).goal_target_invites_value(), 10);
    EXPECT_EQ(track.current_invites_counter(), 0);
    EXPECT_EQ(track.friend_requests_size(), 2);
    EXPECT_EQ(track.suggested_friends_size(), 3);
    EXPECT_TRUE(track.has_new_friends_opportunities());
    EXPECT_EQ(track.player_referral_link(), "https://corvel.example/invite/CORVEL7");
}

TEST_F(ReferralAreaTest, EachGoalPassedQueuesItsTrackRewardOnce) {
    // Four invites pass the first two goals. The call with 0 makes the area look at its goals
    // again without any progress, and must not queue those two rewards a second time.
    Area().AddQualifiedInvites(4);
    Area().AddQualifiedInvites(0);
    EXPECT_EQ(
        Get<Api::ReferralTrackResponse>("referral-code/player-referral-track").current_invites_counter(), 4);
    Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
    ASSERT_EQ(pending.bonus_rewards_size(), 2);
    EXPECT_EQ(pending.bonus_rewards(0).reward_id(), "referral-goal-0");
    EXPECT_EQ(pending.bonus_rewards(1).reward_id(), "referral-goal-1");
    EXPECT_EQ(pending.bonus_rewards(1).type(), Api::referral_track_reward);
    EXPECT_EQ(pending.bonus_rewards(1).referral_track_reward_data().goal_stage(), Api::mini_1);
    // Four and eight make twelve invites, past the last goal's ten, so the two goals left are
    // queued as well. The total is four and not six, since the first two are not queued again.
    Area().AddQualifiedInvites(8);
    EXPECT_EQ(backend.Area<RewardArea>().Pending().bonus_rewards_size(), 4);
}

TEST_F(ReferralAreaTest, FriendshipChangesRefuseAdminAndUnknownIdsAndTakeARequestOnce) {
    const std::string request = ReferralArea::RequestIds()[0];
    EXPECT_EQ(Change("admin", Api::add_from_chat), 400);
    EXPECT_EQ(Change("stranger", Api::remove), 400);
    EXPECT_EQ(Change(request, Api::accept_request), 200);
    // The first acceptance used the request up, so the same id is now refused.
    EXPECT_EQ(Change(request, Api::accept_request), 400);
    // The board starts with 120 friends, and the one accepted request adds one.
    EXPECT_EQ(Area().FriendsCount(), 121);
    // A suggestion that is added becomes an invitation waiting for its answer, which is why its
    // status is pending further down, while the accepted request's is accepted.
    EXPECT_EQ(Change(ReferralArea::SuggestionIds()[0], Api::add_from_suggestion), 200);
    EXPECT_EQ(Change(ReferralArea::FriendIdAt(3), Api::remove), 200);
    // Six changes were sent and six records are expected: a refusal is recorded too, with its
    // operation and id, in the order of arrival.
    EXPECT_EQ(Area().Records(),
              (std::vector<std::string>{"add_from_chat admin refused", "remove stranger refused",
                                        "accept_request request-1", "accept_request request-1 refused",
                                        "add_from_suggestion suggested-1", "remove friend-3"}));

    Api::FriendshipStatusRequest asked;
    asked.set_friend_id(request);
    EXPECT_EQ(Post<Api::FriendshipStatusResponse>("referral-code/check-friendship-status", asked).status(),
              Api::accepted);
    asked.set_friend_id(ReferralArea::SuggestionIds()[0]);
    EXPECT_EQ(Post<Api::FriendshipStatusResponse>("referral-code/check-friendship-status", asked).status(),
              Api::pending);
    const auto track = Get<Api::ReferralTrackResponse>("referral-code/player-referral-track");
    // Two requests were waiting at the start and one was accepted.
    EXPECT_EQ(track.friend_requests_size(), 1);
    EXPECT_TRUE(track.has_new_friends());
    // The request accepted (a higher level) moved the player down a place, the removal above it up one.
    EXPECT_EQ(Window(0, 0).self_player().position(), ReferralArea::PlayerPosition);
}

TEST_F(ReferralAreaTest, LeaderboardWindowsNameTheirPlacesAndPinThePlayer) {
    // A window from 0 to 0 is one row, the first place, not an empty range.
    const Api::FriendsLeaderboardResponse first = Window(0, 0);
    ASSERT_EQ(first.friends_size(), 1);
    EXPECT_EQ(first.friends(0).position(), 1);
    EXPECT_EQ(first.number_of_all_friends(), 120);
    // The player's own row comes along although place 57 lies outside the window asked for, so a
    // client can pin it under any part of the board.
    EXPECT_EQ(first.self_player().position(), 57);
    EXPECT_EQ(first.self_player().player_id(), "player-1");
    const Api::FriendsLeaderboardResponse last = Window(100, 119);
    ASSERT_EQ(last.friends_size(), 20);
    EXPECT_EQ(last.friends(0).position(), 101);
    EXPECT_EQ(last.friends(19).position(), 120);
    // A window wholly past the last place is answered with an empty list and status 200, not with
    // an error.
    EXPECT_EQ(Window(130, 140).friends_size(), 0);
}

// The invented friends read as people: each name once, none carrying a number, and no run down the board
// of the same first names in turn or of one surname's initial.
TEST_F(ReferralAreaTest, TheBoardsNamesAreDistinctAndCarryNoPlace) {
    // The end lies beyond the board, and the window is cut to the rows there are, so this fetches
    // the whole board.
    const Api::FriendsLeaderboardResponse board = Window(0, 200);
    std::set<std::string> names;
    std::vector<std::string> firsts;
    std::vector<std::string> initials;
    for (const Api::Friend& entry : board.friends()) {
        // The player's own name is not one of the invented ones, so it stays out of the checks.
        if (entry.player_id() == board.self_player().player_id()) {
            continue;
        }
        const std::string& name = entry.display_name();
        EXPECT_EQ(name.find_first_of("0123456789"), std::string::npos) << name;
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        // Splits at the last space, so what follows it is the surname's initial and the first name
        // may itself hold a space.
        const std::size_t space = name.rfind(' ');
        ASSERT_NE(space, std::string::npos) << name;
        firsts.push_back(name.substr(0, space));
        initials.push_back(name.substr(space + 1));
    }
    // Twenty rows running hold twenty first names, and any sixteen more than eight initials.
    constexpr std::size_t NameRun = 20;
    constexpr std::size_t Run = 16;
    // The bound uses the longer run, which keeps the shorter one inside the list as well. With 119
    // names the last start is 99, where the run of twenty ends exactly at the last name.
    for (std::size_t start = 0; start + NameRun <= firsts.size(); ++start) {
        const auto from = static_cast<std::ptrdiff_t>(start);
        EXPECT_EQ(std::set<std::string>(firsts.begin() + from, firsts.begin() + from + NameRun).size(),
                  NameRun)
            << "a first name twice from row " << start;
        // More than half of sixteen means at least nine different initials in the run.
        EXPECT_GT(std::set<std::string>(initials.begin() + from, initials.begin() + from + Run).size(),
                  Run / 2)
            << "one initial down the rows from " << start;
    }
}

// The board is the server's own state: the player's row at the player's level and name as they are now, a
// friend accepted ranked among the others by level, a level up moving the player up the board.
TEST_F(ReferralAreaTest, TheBoardRanksThePlayerAndTheAcceptedFriendsByTheirLevels) {
    // Gives the one-based place of an id, or 0 when it is not on the board, which cannot be
    // confused with a real place.
    const auto placeOf = [](const Api::FriendsLeaderboardResponse& board, const std::string& id) {
        for (const Api::Friend& entry : board.friends()) {
            if (entry.player_id() == id) {
                return entry.position();
            }
        }
        return 0;
    };
    Api::FriendsLeaderboardResponse board = Window(0, 200);
    const int level = backend.State().player.Level();
    EXPECT_EQ(board.self_player().level(), level);
    EXPECT_EQ(board.self_player().display_name(), backend.State().player.name);
    // The pinned row and the row in the list are separate parts of the reply and must name the
    // same place.
    EXPECT_EQ(placeOf(board, "player-1"), board.self_player().position());
    // Compares each row with the one above it. Equal levels are allowed, so ties do not fail the
    // test.
    for (int i = 1; i < board.friends_size(); ++i) {
        EXPECT_GE(board.friends(i - 1).level(), board.friends(i).level()) << "place " << i;
    }

    const std::string maya = ReferralArea::RequestIds()[0];
    EXPECT_EQ(Change(maya, Api::accept_request), 200);
    board = Window(0, 200);
    // Fatal, as the rows are read by index below. The accepted friend joins the board as one extra
    // row.
    ASSERT_EQ(board.friends_size(), ReferralArea::LeaderboardSize + 1);
    const int mayaPlace = placeOf(board, maya);
    ASSERT_GT(mayaPlace, 0);
    // Places count from one and rows from zero, so the friend's own row is at the place less one.
    EXPECT_EQ(board.friends(mayaPlace - 1).level(), 12);
    EXPECT_LT(mayaPlace, board.self_player().position()) << "level 12 ranks above a level " << level;
    // The row at index mayaPlace is the one just below hers. Together the two checks show that a
    // real row follows and that it does not outrank her level 12.
    EXPECT_GT(board.friends(mayaPlace).level(), 0);
    EXPECT_LE(board.friends(mayaPlace).level(), 12);

    const int before = board.self_player().position();
    // The level is changed directly in the server's state, so the next window can show it only if
    // the board is ranked anew from that state.
    backend.State().player.SetLevel(level + 5);
    board = Window(0, 200);
    EXPECT_EQ(board.self_player().level(), level + 5);
    EXPECT_LT(board.self_player().position(), before);
    // The pinned place must also lead to the player's row in the list after the move, not just
    // show a smaller number.
    EXPECT_EQ(board.friends(board.self_player().position() - 1).player_id(), "player-1");
}

TEST_F(ReferralAreaTest, TheInviterIsTheServersOwnRecordAndLinksAreRecorded) {
    Api::AssignInviterRequest assign;
    assign.set_inviter_player_id("p-7");
    assign.set_is_unique_player(true);
    // Sent with PostTo because a refusal is expected: the server has no inviter on record yet, so
    // the client's claim alone is not enough. The same request is accepted once SetInviter has
    // run.
    EXPECT_EQ(PostTo(driver, transport, backend, "referral-code/add-referral-link-inviter",
                     assign.SerializeAsString())
                  .statusCode,
              400);
    // With no inviter on record the endpoint still answers 200, with an empty name.
    EXPECT_EQ(Get<Api::InviterInfoResponse>("referral-code/inviter-info").player_name(), "");
    Area().SetInviter("p-7", "Rosa", "");
    Post<Api::AssignInviterResponse>("referral-code/add-referral-link-inviter", assign);
    EXPECT_EQ(Get<Api::InviterInfoResponse>("referral-code/inviter-info").player_name(), "Rosa");
    Api::AddReferralLinkRequest link;
    link.set_link("https://corvel.example/invite/CORVEL7");
    Post<Api::AddReferralLinkResponse>("referral-code/add-referral-link", link);
    // The refused first attempt stays in the records beside the accepted one.
    EXPECT_EQ(Area().Records(), (std::vector<std::string>{"inviter p-7 refused", "inviter p-7 unique true",
                                                          "link https://corvel.example/invite/CORVEL7"}));
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

}  // namespace
}  // namespace Tovak::Backend
