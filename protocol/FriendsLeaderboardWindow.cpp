/*
 * Works out which stretch of the friends leaderboard to request next and when the whole board is
 * held.
 */
#include "protocol/FriendsLeaderboardWindow.h"

#include <algorithm>
#include <cstdint>

namespace Tovak::Api {

FriendsLeaderboardWindow FriendsLeaderboardWindow::First() {
    return FriendsLeaderboardWindow{};
}

std::optional<FriendsLeaderboardWindow> FriendsLeaderboardWindow::After(int lastHeldPosition,
                                                                        int numberOfAllFriends) {
    // 64-bit arithmetic: server-given positions and counts may sit at the ends of the int range.
    const std::int64_t start = std::max(lastHeldPosition, 0);
    // With 100 held of 120 entries, start is 100 and end is min(149, 119) = 119; with 20 held, end
    // is 69.
    const std::int64_t end = std::min(start + Span, std::int64_t{numberOfAllFriends} - 1);
    // Also covers an empty board, where end is -1, and a held position past the count.
    if (end <= start) {
        return std::nullopt;
    }
    FriendsLeaderboardWindow window;
    window.StartPosition = static_cast<int>(start);
    window.EndPosition = static_cast<int>(end);
    return window;
}

bool FriendsLeaderboardWindow::IsComplete(int lowestPosition, int highestPosition, int numberOfAllFriends) {
    return lowestPosition == 1 && highestPosition == numberOfAllFriends;
}

}  // namespace Tovak::Api
