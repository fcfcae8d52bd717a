/*
 * Builds every league reply from a fixed table of boards, the shared player in the state, and a
 * scripted clock and week. Requests go through the handlers set up in Install: they note the path,
 * make the board afresh with MakeBoard and stamp it with EndDate, so nothing of a board is kept
 * between requests. The log-in takes another way: its finished reply is opened, given the same
 * Info that "/leaderboard/info" sends, and packed again. The setters lock the state's mutex, while
 * the handlers and the private helpers take no lock and count on running under it.
 */
#include "backend/areas/LeagueArea.h"

#include <chrono>
#include <mutex>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/PlayerNames.h"
#include "backend/areas/RewardArea.h"
#include "platform/core/DateTime.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Backend {
namespace {

void AddItem(google::protobuf::RepeatedPtrField<Api::RewardItem>& items, Api::ItemId id, int amount) {
    Api::RewardItem& item = *items.Add();
    item.set_item_id(id);
    item.set_amount(amount);
}

struct Board {
    Api::LeaderboardLeagueType league;
    int startScore;
    int targetScore;
    // Players listed; the places skip after the tenth.
    int players;
    // Takes effect only on a board of at least eleven players, since place 12 belongs to index 10.
    bool withPlayer;
};

// The order matters: PlayerBoard takes the Gold row by its index, so a row put in before it would
// change the player's league.
constexpr Board Boards[] = {
    {Api::league_tin, 0, 500, 8, false},          {Api::league_bronze, 500, 1000, 8, false},
    {Api::league_silver, 700, 1500, 8, false},    {Api::league_gold, 1000, 3000, 16, true},
    {Api::league_diamond, 3000, 6000, 6, false},  {Api::league_master, 6000, 12000, 8, false},
    {Api::league_baller, 12000, 30000, 0, false},
};

// Places 1 to 10 in a row, then from 12 on, so a board of more than ten shows a gap; the player stands
// first after the gap, at PlayerPlace.
Api::Leaderboard MakeBoard(const Board& board, const std::string& endDate, const BackendPlayer& self,
                           const std::string& pictures) {
    Api::Leaderboard result;
    result.set_league(board.league);
    result.set_start_score(board.startScore);
    result.set_target_score(board.targetScore);
    result.set_end_date(endDate);
    // Both amounts grow with the league's enum number, so renumbering the enum changes the
    // rewards.
    AddItem(*result.mutable_league_reward(), Api::Coins, 1000 * static_cast<int>(board.league));
    AddItem(*result.mutable_league_reward(), Api::DoubleDaubBooster, static_cast<int>(board.league));
    for (int index = 0; index < board.players; ++index) {
        // Index 9 gives place 10 and index 10 gives place 12, so Gold's sixteen players stand at 1
        // to 10 and 12 to 17.
        const int place = index < 10 ? index + 1 : index + 2;
        Api::LeaderboardItem& item = *result.add_items();
        const bool player = board.withPlayer && place == LeagueArea::PlayerPlace;
        item.set_is_current_user(player);
        item.set_name(player ? self.name : PlayerName(static_cast<std::size_t>(index)));
        // The player's own row carries the player's own picture: none until a profile is saved.
        item.set_profile_image(player ? self.profileImage : pictures + (index % 2 == 0 ? "h1.png" : "h2.png"));
        item.set_place(place);
        // Other players' scores fall by 150 a place: on Gold, place 1 has 3000 * 2 - 150 = 5850
        // and place 17 has 3450. The player's score comes from the state as it is and does not
        // move the row, which stays at place 12.
        item.set_score(player ? self.leagueScore : board.targetScore * 2 - place * 150);
        // Coins by place: 3000, 2000 and 1000 for the first three, 500 for places 4 to 10. Rows
        // after the gap, the player's included, get no place reward.
        if (place <= 3) {
            AddItem(*item.mutable_place_reward(), Api::Coins, 3000 - 1000 * (place - 1));
        } else if (place <= 10) {
            AddItem(*item.mutable_place_reward(), Api::Coins, 500);
        }
    }
    return result;
}

// Matches the enum name without its "league_" prefix, so "league_tin" is found as "tin". The
// comparison is exact, and a name that fits no row gives null, which the caller must check.
const Board* FindBoard(const std::string& name) {
    for (const Board& board : Boards) {
        std::string lower = Api::LeaderboardLeagueType_Name(board.league).substr(std::string("league_").size());
        if (lower == name) {
            return &board;
        }
    }
    return nullptr;
}

const Board& PlayerBoard() {
    return Boards[3];
}

}  // namespace

LeagueArea::LeagueArea(BackendState& state, RewardArea& rewards) : state_(state), rewards_(rewards) {}

void LeagueArea::Install(BackendRoutes& routes) {
    const auto pictures = [](const BackendRequest& request) {
        // The picture links lead back to the host the client called, or to the local machine when
        // the request names none. The closing slash is needed because MakeBoard appends the bare
        // file name.
        return "https://" + request.recorded.Header("host").value_or("127.0.0.1") + "/hosts/";
    };
    routes.Answer("/leaderboard", [this, pictures](const BackendRequest& request) {
        requests_.push_back("/leaderboard");
        Api::LeaderboardResponse reply;
        *reply.mutable_leaderboard() = MakeBoard(PlayerBoard(), EndDate(), state_.player, pictures(request));
        return Reply(reply);
    });
    routes.Answer("/leaderboard/info", [this](const BackendRequest&) {
        requests_.push_back("/leaderboard/info");
        Api::LeaderboardInfoResponse reply;
        *reply.mutable_info() = Info();
        return Reply(reply);
    });
    routes.Answer("/leaderboard/{}", [this, pictures](const BackendRequest& request) {
        const std::string& name = request.segments.at(0);
        // Recorded before the lookup, so a request for an unknown league shows up in Requests too.
        requests_.push_back("/leaderboard/" + name);
        const Board* board = FindBoard(name);
        if (board == nullptr) {
            return Error(404, 3, "no such league");
        }
        Api::LeaderboardResponse reply;
        *reply.mutable_leaderboard() = MakeBoard(*board, EndDate(), state_.player, pictures(request));
        return Reply(reply);
    });
    routes.Complete("/authorization/v2", [this](const BackendRequest&, Net::Testing::ScriptStep& step) {
        Api::AuthorizationResponseV2 reply;
        // Only a successful log-in is completed. A ban also comes with status 200 but holds no
        // authorization response, so it passes through unchanged, as does a refusal.
        if (step.reply.status != 200 || !reply.ParseFromString(step.reply.body) ||
            !reply.has_authorization_response()) {
            return;
        }
        *reply.mutable_authorization_response()->mutable_configs()->mutable_current_league_info() = Info();
        step = Reply(reply);
    });
}

Api::LeaderboardInfo LeagueArea::Info() const {
    Api::LeaderboardInfo info;
    info.set_end_date(EndDate());
    info.set_is_rewarding(week_ == Week::Rewarding);
    info.set_rewarding_duration(RewardingMinutes);
    info.set_level_unlock(levelUnlock_);
    info.set_enabled(true);
    return info;
}

// An empty function brings back the wall clock, since NowSeconds tests it before each use.
void LeagueArea::SetClock(std::function<std::int64_t()> nowUnixSeconds) {
    const std::lock_guard lock(state_.mutex);
    now_ = std::move(nowUnixSeconds);
}

void LeagueArea::SetWeek(Week week) {
    const std::lock_guard lock(state_.mutex);
    week_ = week;
}

void LeagueArea::SetLevelUnlock(int level) {
    const std::lock_guard lock(state_.mutex);
    levelUnlock_ = level;
}

// The league number is cast without a range check, so the caller must pass a value of the enum.
// This touches no field of the area and takes no lock here; the pending reward is held by the
// reward area.
std::string LeagueArea::AddLeagueChangeReward(int league, int place, int score) {
    Api::BonusReward reward;
    reward.set_type(Api::league_change_reward);
    Api::LeaderboardRewardData& data = *reward.mutable_leaderboard_reward_data();
    data.set_league(static_cast<Api::LeaderboardLeagueType>(league));
    data.set_place(place);
    data.set_score(score);
    AddItem(*reward.mutable_payout(), Api::Coins, 2500);
    AddItem(*reward.mutable_payout(), Api::InstantWinBooster, 2);
    return rewards_.AddBonusReward(reward);
}

std::string LeagueArea::AddLeagueCompleteReward(int league, int place, int score) {
    Api::BonusReward reward;
    reward.set_type(Api::league_complete_reward);
    Api::LeaderboardRewardData& data = *reward.mutable_leaderboard_reward_data();
    data.set_league(static_cast<Api::LeaderboardLeagueType>(league));
    data.set_place(place);
    data.set_score(score);
    AddItem(*reward.mutable_payout(), Api::Coins, 500);
    AddItem(*reward.mutable_payout(), Api::BingoCredits, 20);
    return rewards_.AddBonusReward(reward);
}

std::vector<std::string> LeagueArea::Requests() const {
    const std::lock_guard lock(state_.mutex);
    return requests_;
}

std::int64_t LeagueArea::NowSeconds() const {
    if (now_) {
        return now_();
    }
    return WallClockSeconds();
}

std::string LeagueArea::EndDate() const {
    constexpr std::int64_t Minute = 60;
    constexpr std::int64_t Day = 24 * 60 * Minute;
    // Worked out anew for each reply, so the end moves along with the clock. With the clock at
    // 1000000, Running gives 1172800, Rewarding 999940 and LongOver 913600. Rewarding thus leaves
    // 29 of the 30 rewarding minutes, while LongOver is well past them.
    std::int64_t end = NowSeconds();
    switch (week_) {
        case Week::Running:
            end += 2 * Day;
            break;
        case Week::Rewarding:
            end -= Minute;
            break;
        case Week::LongOver:
            end -= Day;
            break;
    }
    return Core::DateTime::FromUnixTimeSeconds(end).ToIsoString();
}

}  // namespace Tovak::Backend
