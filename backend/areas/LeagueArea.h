#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class LeaderboardInfo;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// The weekly leagues. "/leaderboard" is the player's own league, Gold, with the player at place 12 among
// others and a gap in the places; "/leaderboard/{tin..baller}" each league's board (Gold the same one,
// Diamond without the player, Baller empty; an unknown name 404); "/leaderboard/info" and the log-in's
// `current_league_info` the week's settings. The week's end comes from the area's clock and its script:
// running (ends in two days), rewarding (ended a minute ago, the rewarding phase still on) or long over
// (ended a day ago). Pending league rewards go to the reward area's "rewards/" (`league_change_reward`,
// `league_complete_reward`); every league request is recorded.
class LeagueArea : public BackendArea {
public:
    enum class Week { Running, Rewarding, LongOver };
    static constexpr int PlayerPlace = 12;
    static constexpr int LevelUnlock = 1;
    static constexpr int RewardingMinutes = 30;

    LeagueArea(BackendState& state, RewardArea& rewards);
    void Install(BackendRoutes& routes) override;

    // The back end's clock in Unix seconds (the system's unless a test sets one).
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    void SetWeek(Week week);
    // The unlock level the settings carry (1 at start).
    void SetLevelUnlock(int level);
    // A pending move from the league to the next, and a week's final place in the league; return their ids.
    std::string AddLeagueChangeReward(int league, int place, int score);
    std::string AddLeagueCompleteReward(int league, int place, int score);

    // The league paths asked, in order ("/leaderboard", "/leaderboard/diamond", "/leaderboard/info").
    std::vector<std::string> Requests() const;

private:
    // Under the state's lock.
    Api::LeaderboardInfo Info() const;
    std::string EndDate() const;
    std::int64_t NowSeconds() const;

    BackendState& state_;
    RewardArea& rewards_;
    std::function<std::int64_t()> now_;
    Week week_ = Week::Running;
    int levelUnlock_ = LevelUnlock;
    std::vector<std::string> requests_;
};

}  // namespace Tovak::Backend
