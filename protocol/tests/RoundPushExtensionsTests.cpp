/*
 * Checks how a ball push is merged into the balls a client already holds, and how round ids, round
 * ends and show states are judged. The merge is tested by a table that gives the held balls, the
 * push, the list afterwards and the balls reported as added. The other checks are short questions
 * on single values.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "protocol/RoundPushExtensions.h"
#include "protocol/api.pb.h"

namespace Tovak::Api {
namespace {

// The previous balls are given newest first, the same order as in the list of held balls.
BallCallNotification Push(int ball, const std::vector<int>& lastFive) {
    BallCallNotification push;
    push.set_ball_call(ball);
    for (int previous : lastFive) {
        push.add_last_5_balls(previous);
    }
    return push;
}

TEST(RoundPushExtensionsTests, MissedBallsAreFilledInFromTheLastFiveAndNoBallIsHeldTwice) {
    struct Case {
        std::string name;
        std::vector<int> called;
        BallCallNotification push;
        std::vector<int> result;
        // The missed balls in the order of the push, then the pushed ball itself at the end; empty
        // when nothing changes.
        std::vector<int> added;
    };
    // In the second row 33 and 21 are taken from the last five until 12, the newest held ball, is
    // met. They go in front of 12, and 40 goes in front of them. With no held ball there is
    // nothing to meet, so the fill-in is left out altogether and just the pushed ball is added.
    const std::vector<Case> cases = {
        {"one missed ball", {12, 7}, Push(41, {30, 12, 7}), {41, 30, 12, 7}, {30, 41}},
        {"two missed balls", {12, 7}, Push(40, {33, 21, 12, 7}), {40, 33, 21, 12, 7}, {33, 21, 40}},
        {"nothing missed", {12, 7}, Push(40, {12, 7}), {40, 12, 7}, {40}},
        {"no balls held: only the ball", {}, Push(41, {30, 12, 7}), {41}, {41}},
        {"no last five", {12}, Push(41, {}), {41, 12}, {41}},
        {"a ball held already changes nothing", {12, 7}, Push(7, {12}), {12, 7}, {}},
        {"the same push twice changes nothing", {41, 30, 12, 7}, Push(41, {30, 12, 7}), {41, 30, 12, 7}, {}},
        {"a held ball out of place is not inserted again",
         {12, 30, 7},
         Push(41, {30, 12, 7}),
         {41, 12, 30, 7},
         {41}},
        {"the pushed ball inside its own last five", {12}, Push(41, {41, 30, 12}), {41, 30, 12}, {30, 41}},
        {"the fill-in stops at the newest held ball", {5}, Push(41, {30, 5, 12}), {41, 30, 5}, {30, 41}},
        {"more than five missed: all five",
         {3},
         Push(41, {30, 25, 20, 15, 10}),
         {41, 30, 25, 20, 15, 10, 3},
         {30, 25, 20, 15, 10, 41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the call changes the list in place and the row is const.
        std::vector<int> called = c.called;
        EXPECT_EQ(RoundPushExtensions::FillInMissedBalls(called, c.push), c.added);
        EXPECT_EQ(called, c.result);
    }
}

TEST(RoundPushExtensionsTests, PushesOfAnotherRoundNoNextRoundAndTheShowsStatusAreTold) {
    // An empty first id accepts the push of a named round, but an empty second id does not match a
    // named first one, so the order of the arguments matters.
    EXPECT_TRUE(RoundPushExtensions::IsForRound("", "r-1"));
    EXPECT_TRUE(RoundPushExtensions::IsForRound("r-1", "r-1"));
    EXPECT_FALSE(RoundPushExtensions::IsForRound("r-2", "r-1"));
    EXPECT_FALSE(RoundPushExtensions::IsForRound("r-1", ""));

    RoundFinishedNotification roundEnd;
    EXPECT_FALSE(RoundPushExtensions::HasNextRound(roundEnd)) << "no next round";
    // This makes the next round present but leaves its id empty, so presence alone must not count.
    roundEnd.mutable_next_round();
    EXPECT_FALSE(RoundPushExtensions::HasNextRound(roundEnd)) << "a next round without an id";
    roundEnd.mutable_next_round()->set_round_id("r-2");
    EXPECT_TRUE(RoundPushExtensions::HasNextRound(roundEnd));

    struct Case {
        int status;
        // No value stands for a status number that is neither on air nor off, as for 4 and -1
        // below, so callers can tell it from false.
        std::optional<bool> onAir;
    };
    const std::vector<Case> cases = {
        {no_live_show, false}, {started, true},   {finished, false},
        {host_changed, true},  {4, std::nullopt}, {-1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(RoundPushExtensions::IsShowOnAir(static_cast<LiveShowStatus>(c.status)), c.onAir);
    }
}

}  // namespace
}  // namespace Tovak::Api
