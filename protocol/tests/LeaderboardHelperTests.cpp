/*
 * Runs one table of league numbers through ToLeagueName and ToBoardPath, so a league's display
 * name and its board path are checked as a pair. Rows beyond the named leagues, out to INT_MIN and
 * INT_MAX, expect plain decimal digits in both results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "protocol/LeaderboardHelper.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

TEST(LeaderboardHelperTests, LeaguesHaveTheirDisplayNamesAndBoardPaths) {
    struct Case {
        // Held as an int so that a row can carry a number without an enumerator, such as 8 or -1;
        // the loop casts it to the league type just before the two calls.
        int league;
        std::string name;
        std::string path;
    };
    const std::vector<Case> cases = {
        {league_none, "None", "/leaderboard"},
        {league_tin, "Tin", "/leaderboard/tin"},
        {league_bronze, "Bronze", "/leaderboard/bronze"},
        {league_silver, "Silver", "/leaderboard/silver"},
        {league_gold, "Gold", "/leaderboard/gold"},
        {league_diamond, "Diamond", "/leaderboard/diamond"},
        {league_master, "Master", "/leaderboard/master"},
        {league_baller, "Baller", "/leaderboard/baller"},
        // Numbers that the enumeration does not name go by their digits.
        {8, "8", "/leaderboard/8"},
        {9, "9", "/leaderboard/9"},
        {-1, "-1", "/leaderboard/-1"},
        {INT_MIN, "-2147483648", "/leaderboard/-2147483648"},
        {INT_MAX, "2147483647", "/leaderboard/2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        const auto league = static_cast<LeaderboardLeagueType>(c.league);
        EXPECT_EQ(LeaderboardHelper::ToLeagueName(league), c.name);
        EXPECT_EQ(LeaderboardHelper::ToBoardPath(league), c.path);
    }
}

}  // namespace
}  // namespace Tovak::Api
