/*
 * Works through tables of cases: first the percentage threshold, then the late-join and autoplay
 * answers that are compared with such thresholds, and last the rules for buying cards, ending a
 * round and choosing its winning shape. The functions under test take their whole input as
 * arguments, and RoundRules messages are built inside each test, so no state passes from one test
 * to another.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/RoundRulesExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

TEST(RoundRulesExtensionsTests, ThresholdsAreWholePercentagesOfThePoolRoundedUp) {
    struct Case {
        int pool;
        int percent;
        std::int64_t threshold;
    };
    // Rounding goes toward positive infinity, not away from zero: 50% of 15 is 7.5 and gives 8,
    // while -33% of 20 is -6.6 and gives -6. The INT_MAX row adds 99 before dividing to round up;
    // the INT_MIN row needs no such step because division of a negative number already truncates
    // upward. Both products need 64 bits.
    const std::vector<Case> cases = {
        {20, 30, 6},
        {20, 50, 10},
        {15, 50, 8},
        {7, 1, 1},
        {100, 33, 33},
        {0, 30, 0},
        {20, 0, 0},
        {-20, 30, -6},
        {20, -33, -6},
        {INT_MAX, INT_MAX, (std::int64_t{INT_MAX} * INT_MAX + 99) / 100},
        {INT_MIN, INT_MAX, std::int64_t{INT_MIN} * INT_MAX / 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pool) + " x " + std::to_string(c.percent) + "%");
        EXPECT_EQ(RoundRulesExtensions::GetBingoThreshold(c.pool, c.percent), c.threshold);
    }
}

TEST(RoundRulesExtensionsTests, LateJoinNeedsMoreBingosLeftAndAutoplayFewerThanTheThreshold) {
    RoundRules rules;
    rules.set_join_active_round_threshold(30);
    rules.set_autoplay_bingo_call_threshold(25);
    struct Case {
        int bingoLeft;
        bool lateJoin;
        bool autoplay;
    };
    // Pool 20: the late-join threshold is 6, the autoplay threshold 5.
    const std::vector<Case> cases = {
        {20, true, false}, {7, true, false}, {6, false, false},
        {5, false, false}, {4, false, true}, {0, false, true},
    };
    // Both comparisons are strict, so a count equal to a threshold fails it: 6 left refuses late
    // join and 5 left refuses autoplay. At 5 and 6 neither is on offer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bingoLeft);
        EXPECT_EQ(RoundRulesExtensions::IsLateJoinOffered(rules, 20, c.bingoLeft), c.lateJoin);
        EXPECT_EQ(RoundRulesExtensions::IsAutoplayBingoCallAllowed(rules, 20, c.bingoLeft), c.autoplay);
    }
}

TEST(RoundRulesExtensionsTests, EntryShapeAndTheEndOfARoundFollowTheRoundState) {
    // With false as the second argument the limit lies between 4 and 5; true lifts it, so even 40
    // passes.
    EXPECT_TRUE(RoundRulesExtensions::CanBuyCardsForRunningRound(0, false));
    EXPECT_TRUE(RoundRulesExtensions::CanBuyCardsForRunningRound(4, false));
    EXPECT_FALSE(RoundRulesExtensions::CanBuyCardsForRunningRound(5, false));
    EXPECT_TRUE(RoundRulesExtensions::CanBuyCardsForRunningRound(40, true));

    // One is already enough to end the round, so a test for zero alone would fail here.
    EXPECT_TRUE(RoundRulesExtensions::IsRoundOver(0));
    EXPECT_TRUE(RoundRulesExtensions::IsRoundOver(1));
    EXPECT_FALSE(RoundRulesExtensions::IsRoundOver(2));

    struct Case {
        std::string name;
        bool blackout;
        int patternCells;
        WinningShape shape;
    };
    const std::vector<Case> cases = {
        {"no pattern", false, 0, WinningShape::Standard},
        {"a custom pattern", false, 25, WinningShape::Custom},
        {"blackout wins over a custom pattern", true, 25, WinningShape::Blackout},
        {"blackout alone", true, 0, WinningShape::Blackout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoundRules rules;
        rules.set_blackout_mode_enabled(c.blackout);
        // With 25 cells this sets indexes 0, 6, 12, 18 and 24, the diagonal of a five by five
        // grid. With 0 cells the list stays empty, which is what makes the shape Standard.
        for (int i = 0; i < c.patternCells; ++i) {
            rules.add_custom_bingo_pattern(i % 6 == 0);
        }
        EXPECT_EQ(RoundRulesExtensions::GetWinningShape(rules), c.shape);
    }
}

}  // namespace
}  // namespace Tovak::Api
