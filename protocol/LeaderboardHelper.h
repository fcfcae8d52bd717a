#pragma once

#include <string>

namespace Tovak::Api {

enum LeaderboardLeagueType : int;

// Names and board paths of the leagues.
class LeaderboardHelper {
public:
    // The league's display name: its schema name without "league_", first letter capital
    // (league_gold gives "Gold", league_none "None"). A number that the enumeration does not name
    // gives its decimal digits.
    static std::string ToLeagueName(LeaderboardLeagueType league);

    // The path of the league's board: "/leaderboard" for league_none (the asking player's own
    // league), else "/leaderboard/" and the display name in lower case.
    static std::string ToBoardPath(LeaderboardLeagueType league);
};

}  // namespace Tovak::Api
