#pragma once

namespace Tovak::Application {

// Where the league views register the lobby's league icon and the league-point reward item, so that the
// lobby and the reward views load them by address without linking the league views.
inline constexpr const char* LeaderboardIconAddress = "Lobby/Icons/LeaderboardIcon";
inline constexpr const char* LeaderboardRewardItemAddress = "Rewards/LeaderboardRewardItem";

}  // namespace Tovak::Application
