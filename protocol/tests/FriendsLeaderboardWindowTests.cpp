/*
 * Checks the arithmetic that pages through a leaderboard: the first window, the window that
 * follows the last position held, and the test for a complete list. The cases are plain numbers,
 * with no messages or shared state. Several sit right at a limit, where an off-by-one or an
 * overflow would show.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "protocol/FriendsLeaderboardWindow.h"

namespace Tovak::Api {
namespace {

TEST(FriendsLeaderboardWindowTests, TheFirstWindowHasBothBoundsZero) {
    const FriendsLeaderboardWindow first = FriendsLeaderboardWindow::First();
    EXPECT_EQ(first.StartPosition, 0);
    EXPECT_EQ(first.EndPosition, 0);
}

TEST(FriendsLeaderboardWindowTests, TheNextWindowStartsAtTheLastEntryHeldAndStopsBeforeTheCount) {
    struct Case {
        std::string name;
        int lastHeld;
        int count;
        std::optional<std::pair<int, int>> window;
    };
    // Both ends are inclusive and a window spans at most 50 positions: from 50 the end is 50 + 49
    // = 99. From 100 it would be 149, but the count of 120 caps it at 119. From 119 the capped end
    // equals the start, so there is no window. Near INT_MAX adding 49 would overflow, as would
    // taking one from INT_MIN.
    const std::vector<Case> cases = {
        {"a full window", 50, 120, std::pair{50, 99}},
        {"a window cut at the count less one", 100, 120, std::pair{100, 119}},
        {"nothing when the window would end at its start", 119, 120, std::nullopt},
        {"nothing past the end of the board", 120, 120, std::nullopt},
        {"nothing when the reply counted no entry", 1, 0, std::nullopt},
        {"a negative last position starts at 0", -5, 120, std::pair{0, 49}},
        {"the first entry of a small board", 1, 3, std::pair{1, 2}},
        {"no overflow at the top of the range", INT_MAX - 10, INT_MAX, std::pair{INT_MAX - 10, INT_MAX - 1}},
        {"no overflow of a negative count", 5, INT_MIN, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FriendsLeaderboardWindow> window =
            FriendsLeaderboardWindow::After(c.lastHeld, c.count);
        // Presence must agree before the values are read, since c.window is dereferenced below on
        // the strength of window alone.
        ASSERT_EQ(window.has_value(), c.window.has_value());
        if (window) {
            EXPECT_EQ(window->StartPosition, c.window->first);
            EXPECT_EQ(window->EndPosition, c.window->second);
        }
    }
}

TEST(FriendsLeaderboardWindowTests, TheListIsCompleteWhenItHoldsPositionsOneToTheCount) {
    struct Case {
        std::string name;
        int lowest;
        int highest;
        int count;
        bool complete;
    };
    // Positions count from 1, so 1 to 119 out of 120 is incomplete, and so is 2 to 120. Only the
    // two ends and the count are passed, so a gap in between cannot be noticed.
    const std::vector<Case> cases = {
        {"every position held", 1, 120, 120, true},
        {"a board of the player alone", 1, 1, 1, true},
        {"the last positions missing", 1, 119, 120, false},
        {"the first position missing", 2, 120, 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FriendsLeaderboardWindow::IsComplete(c.lowest, c.highest, c.count), c.complete);
    }
}

}  // namespace
}  // namespace Tovak::Api
