// The leagues' endpoints of the local back end over HTTPS, as the client's transport reaches them.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/LeagueArea.h"
#include "net/HttpTransport.h"
#include "platform/core/DateTime.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"

namespace Tovak::Backend {
namespace {

// Checks the league tables, the week's state and the league rewards that the back end serves,
// against a clock fixed at this second. The fixture installs the clock before any request, so end
// dates can be compared exactly. Get does each HTTPS exchange and hands back the parsed reply,
// while Area and the locked state let a test script what the next reply must show. Rewards and
// tables are linked: listing the rewards is what moves the player's score.
constexpr std::int64_t Now = 1'900'000'000;

class LeagueAreaTest : public ::testing::Test {
protected:
    LeagueAreaTest() { Area().SetClock([] { return Now; }); }

    // Starts the request, pumps the driver until the callback has stored the outcome, then checks
    // the status. The callback writes to a local variable by reference, so the wait has to end
    // before this method returns. A reply is parsed for status 200 alone; for another expected
    // status the caller gets an empty message.
    template <class T>
    T Get(const std::string& path, int status = 200) {
        Net::HttpTransferRequest request;
        request.url = backend.Environment().ApiEndpointUri + path;
        request.method = "GET";
        request.headers = {"Content-Type: application/protobuf", "Authorization: Bearer " + backend.SessionToken()};
        std::optional<Net::HttpTransferOutcome> outcome;
        transport.Start(request, [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
        EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
        T reply;
        EXPECT_EQ(outcome->statusCode, status) << path << ": " << outcome->body;
        if (status == 200) {
            EXPECT_TRUE(Api::Parse(outcome->body, reply));
        }
        return reply;
    }
    // Keeps the order of the rows, so a comparison finds a wrong order as well as a missing place.
    static std::vector<int> Places(const Api::Leaderboard& board) {
        std::vector<int> places;
        for (const Api::LeaderboardItem& item : board.items()) {
            places.push_back(item.place());
        }
        return places;
    }
    LeagueArea& Area() { return backend.Area<LeagueArea>(); }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(LeagueAreaTest, ThePlayersLeagueIsGoldWithThePlayerAtTwelveAfterAGap) {
    // Taken by value because the reply it sits in is a temporary that ends with this statement; a
    // reference would dangle.
    const Api::Leaderboard board = Get<Api::LeaderboardResponse>("leaderboard").leaderboard();
    EXPECT_EQ(board.league(), Api::league_gold);
    // Ten places, then a jump over 11, then six more: 16 rows, the size the gold table has when
    // fetched by name below.
    EXPECT_EQ(Places(board), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17}));
    int players = 0;
    for (const Api::LeaderboardItem& item : board.items()) {
        players += item.is_current_user() ? 1 : 0;
        if (item.is_current_user()) {
            EXPECT_EQ(item.place(), LeagueArea::PlayerPlace);
        }
    }
    EXPECT_EQ(players, 1);
    // The player's own row shows the player's own picture, none before a profile is saved; the others theirs.
    for (const Api::LeaderboardItem& item : board.items()) {
        // Compares two flags, so it fails both for a player's row with a picture and for another's
        // row without one.
        EXPECT_EQ(item.profile_image().empty(), item.is_current_user()) << item.name();
    }
    {
        // The block ends the lock before the next request, whose handling needs the same state.
        const std::lock_guard lock(backend.State().mutex);
        backend.State().player.profileImage = "avatar://star";
    }
    const Api::LeaderboardResponse saved = Get<Api::LeaderboardResponse>("leaderboard");
    for (const Api::LeaderboardItem& item : saved.leaderboard().items()) {
        if (item.is_current_user()) {
            EXPECT_EQ(item.profile_image(), "avatar://star");
        }
    }
    EXPECT_EQ(board.start_score(), 1000);
    EXPECT_EQ(board.target_score(), 3000);
    // Two days of 86400 seconds after the fixed clock, so second 1'900'172'800.
    EXPECT_EQ(board.end_date(), Core::DateTime::FromUnixTimeSeconds(Now + 2 * 86400).ToIsoString());
    EXPECT_GT(board.league_reward_size(), 0);
}

TEST_F(LeagueAreaTest, EachLeagueByNameWithDiamondWithoutThePlayerAndBallerEmpty) {
    const Api::Leaderboard gold = Get<Api::LeaderboardResponse>("leaderboard/gold").leaderboard();
    EXPECT_EQ(gold.items_size(), 16);
    const Api::Leaderboard diamond = Get<Api::LeaderboardResponse>("leaderboard/diamond").leaderboard();
    EXPECT_EQ(diamond.league(), Api::league_diamond);
    EXPECT_GT(diamond.items_size(), 0);
    for (const Api::LeaderboardItem& item : diamond.items()) {
        EXPECT_FALSE(item.is_current_user());
    }
    const Api::Leaderboard baller = Get<Api::LeaderboardResponse>("leaderboard/baller").leaderboard();
    EXPECT_EQ(baller.league(), Api::league_baller);
    EXPECT_EQ(baller.items_size(), 0);
    // A name that is no league is refused with 404, and the empty message returned is dropped.
    Get<Api::LeaderboardResponse>("leaderboard/copper", 404);

    // The refused name is recorded like the others and is not among the unknown requests: the path
    // belongs to the leagues even when the league does not exist.
    EXPECT_EQ(Area().Requests(), (std::vector<std::string>{"/leaderboard/gold", "/leaderboard/diamond",
                                                           "/leaderboard/baller", "/leaderboard/copper"}));
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(LeagueAreaTest, TheInfoFollowsTheScriptedWeek) {
    struct Case {
        LeagueArea::Week week;
        std::int64_t end;
        bool rewarding;
    };
    // A week that ended 60 seconds ago is still giving out its rewards; one that ended 86400
    // seconds ago no longer is. The running week ends in the future and gives out none.
    const Case cases[] = {
        {LeagueArea::Week::Running, Now + 2 * 86400, false},
        {LeagueArea::Week::Rewarding, Now - 60, true},
        {LeagueArea::Week::LongOver, Now - 86400, false},
    };
    for (const Case& c : cases) {
        // The script changes on the same back end, so each fetch must follow the week set last.
        Area().SetWeek(c.week);
        const Api::LeaderboardInfo info = Get<Api::LeaderboardInfoResponse>("leaderboard/info").info();
        EXPECT_EQ(info.end_date(), Core::DateTime::FromUnixTimeSeconds(c.end).ToIsoString());
        EXPECT_EQ(info.is_rewarding(), c.rewarding);
        EXPECT_EQ(info.rewarding_duration(), LeagueArea::RewardingMinutes);
        EXPECT_TRUE(info.enabled());
        EXPECT_EQ(info.level_unlock(), LeagueArea::LevelUnlock);
    }
}

TEST_F(LeagueAreaTest, PendingLeagueRewardsAreListedByTheRewardHub) {
    // The area returns the id it gave the reward. The test compares that id with the list, which
    // must hold the rewards in the order they were added.
    const std::string change = Area().AddLeagueChangeReward(Api::league_silver, 2, 4500);
    const std::string complete = Area().AddLeagueCompleteReward(Api::league_tin, 21, 800);
    const Api::RewardsListResponse list = Get<Api::RewardsListResponse>("rewards/");
    ASSERT_EQ(list.bonus_rewards_size(), 2);
    EXPECT_EQ(list.bonus_rewards(0).reward_id(), change);
    EXPECT_EQ(list.bonus_rewards(0).type(), Api::league_change_reward);
    EXPECT_EQ(list.bonus_rewards(0).leaderboard_reward_data().league(), Api::league_silver);
    EXPECT_EQ(list.bonus_rewards(1).reward_id(), complete);
    EXPECT_EQ(list.bonus_rewards(1).type(), Api::league_complete_reward);
    EXPECT_EQ(list.bonus_rewards(1).leaderboard_reward_data().place(), 21);
}

// A round won adds its league points to the player's row as soon as its reward is listed.
TEST_F(LeagueAreaTest, ARoundWonAddsItsLeaguePointsToThePlayersRow) {
    const auto playerScore = [this] {
        const Api::LeaderboardResponse board = Get<Api::LeaderboardResponse>("leaderboard");
        for (const Api::LeaderboardItem& item : board.leaderboard().items()) {
            if (item.is_current_user()) {
                return item.score();
            }
        }
        // Stands for a table without the player's row.
        return -1;
    };
    const int before = playerScore();
    {
        const std::lock_guard lock(backend.State().mutex);
        // Two wins in the same round, which the reward hub must join into one round reward, as the
        // count below demands.
        backend.State().roundWins.push_back({"round-7", 1, 30, 100});
        backend.State().roundWins.push_back({"round-7", 2, 34, 50});
    }
    // This fetch has to come between the two score readings, since listing the reward is what adds
    // its points.
    const Api::RewardsListResponse list = Get<Api::RewardsListResponse>("rewards/");
    ASSERT_EQ(list.round_rewards_size(), 1);
    EXPECT_EQ(playerScore(), before + list.round_rewards(0).league_points());
    EXPECT_EQ(list.round_rewards(0).league_points(), 80);
    // Listing the rewards again adds nothing more.
    Get<Api::RewardsListResponse>("rewards/");
    // The score is measured against the one before the wins, so points added twice would show as
    // 160 in place of 80.
    EXPECT_EQ(playerScore(), before + 80);
}

}  // namespace
}  // namespace Tovak::Backend
