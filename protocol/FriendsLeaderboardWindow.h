#pragma once

#include <optional>

namespace Tovak::Api {

// One window of the friends leaderboard as the list asks for it: the start_position and
// end_position of a FriendsLeaderboardRequest.
struct FriendsLeaderboardWindow {
    // How far a window reaches past its start.
    static constexpr int Span = 49;

    int StartPosition = 0;
    int EndPosition = 0;

    // The first window, asked for while the list holds no entry: both bounds 0.
    static FriendsLeaderboardWindow First();

    // The window after the last entry held, at `lastHeldPosition`, on a board of
    // `numberOfAllFriends` entries (the latest reply's count): from that position (0 when it is
    // negative) to Span past it, but not beyond the count less one. None when that window would
    // not reach past its start.
    static std::optional<FriendsLeaderboardWindow> After(int lastHeldPosition, int numberOfAllFriends);

    // Whether the positions received, from `lowestPosition` to `highestPosition`, cover the whole
    // board, so that no further window is asked for.
    static bool IsComplete(int lowestPosition, int highestPosition, int numberOfAllFriends);
};

}  // namespace Tovak::Api
