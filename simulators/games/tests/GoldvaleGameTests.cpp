/*
 * Pins Goldvale's strips, canned spin and configuration to literal values. The first test fixes
 * the strip layout, the second reads that layout through the spin's stops, and the third checks
 * the amounts and the configuration. A strip and a stop that each look right alone still fail the
 * second test when they no longer fit together. The tests share no state: each works on responses
 * of its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "simulators/games/GoldvaleGame.h"

namespace Tovak::Slots {
namespace {

TEST(GoldvaleGameTest, ThreeEqualStripsOfBlockersMixedEntriesAndWilds) {
    const std::vector<std::vector<std::string>>& strips = GoldvaleGame::Strips();
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_EQ(strips[1], strips[0]);
    EXPECT_EQ(strips[2], strips[0]);
    const std::vector<std::string>& strip = strips[0];
    ASSERT_EQ(strip.size(), 264u);
    std::map<std::string, int> counts;
    int wildsBefore154 = 0;
    for (std::size_t at = 0; at < strip.size(); ++at) {
        ++counts[strip[at]];
        // Entry 59 is the one odd entry without a blocker, which is why 132 odd entries give 131
        // blockers; the entries around it are checked after the loop.
        if (at % 2 == 1 && at != 59) {
            EXPECT_EQ(strip[at], "Blocker") << at;
        } else if (at % 2 == 0) {
            EXPECT_NE(strip[at], "Blocker") << at;
            // The even entries from 154 to 262 are 55 wilds, which with the 22 counted below 154
            // make the 77 expected in the counts.
            if (at >= 154) {
                EXPECT_EQ(strip[at], "Wild") << at;
            } else {
                wildsBefore154 += strip[at] == "Wild";
            }
        }
    }
    // Comparing the whole map also fails on a code that is not listed here; the counts add up to
    // the 264 entries.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"Blocker", 131},
                                                  {"Wild", 77},
                                                  {"Low2", 12},
                                                  {"Low1", 10},
                                                  {"Low3", 8},
                                                  {"Low4", 8},
                                                  {"High1", 7},
                                                  {"High3", 5},
                                                  {"High2", 4},
                                                  {"WildX10", 2}}));
    EXPECT_EQ(wildsBefore154, 22);
    EXPECT_EQ((std::vector<std::string>(strip.begin() + 58, strip.begin() + 61)),
              (std::vector<std::string>{"Wild", "Low2", "WildX10"}));
    EXPECT_EQ(strip[18], "WildX10");
    const std::vector<std::string> opening{
        "High1", "Blocker", "Wild",  "Blocker", "Low3", "Blocker", "High2", "Blocker", "Low1",   "Blocker",
        "High3", "Blocker", "High2", "Blocker", "Low2", "Blocker", "Low4",  "Blocker", "WildX10"};
    EXPECT_EQ(std::vector<std::string>(strip.begin(), strip.begin() + 19), opening);
    // A blocker follows each symbol of the opening.
    EXPECT_EQ(strip[13], "Blocker");
    EXPECT_EQ(strip[12], "High2");
}

// A window cell (reel, row) shows entry stop + row: every cell the canned win pays must show the same
// symbol, never a blocker, on the line (row 2), and the landed reels' five rows alternate symbols and
// blockers around it as the strips do (rows 0, 2 and 4 symbols), the same on every reel.
TEST(GoldvaleGameTest, TheCannedSpinsStopsShowTheSymbolsItPays) {
    Api::SlotGameSpinResponse spin;
    GoldvaleGame::GenerateSpin(spin);
    const std::vector<std::vector<std::string>>& strips = GoldvaleGame::Strips();
    ASSERT_EQ(spin.reel_stops_size(), 3);
    // The row is added before the modulo, so a window that starts near the end of a strip goes on
    // at entry 0. The 264 is the strip length the test above asserts.
    const auto cell = [&](int reel, int row) {
        const int stop = spin.reel_stops(reel);
        return strips[static_cast<std::size_t>(reel)][static_cast<std::size_t>((stop + row) % 264)];
    };
    ASSERT_EQ(spin.outcomes_size(), 1);
    const Api::SlotOutcome& outcome = spin.outcomes(0);
    ASSERT_EQ(outcome.combination_size(), 3);
    std::vector<std::string> paid;
    for (const Api::SlotOutcomeSymbol& symbol : outcome.combination()) {
        // At stop 12, row 2 is entry 14, a Low2, so that is the code collected for each of the
        // three reels.
        paid.push_back(cell(symbol.reel_index(), symbol.reel_position()));
    }
    EXPECT_EQ(paid, (std::vector<std::string>(3, paid[0]))) << "one symbol on the line";
    EXPECT_NE(paid[0], "Blocker");
    for (const Api::SlotOutcomeSymbol& symbol : outcome.combination()) {
        EXPECT_EQ(symbol.reel_position(), 2) << "reel " << symbol.reel_index();
    }
    for (int reel = 0; reel < 3; ++reel) {
        for (int row = 0; row < 5; ++row) {
            // Symbols stand on even entries, so the stop's parity decides the pattern: stop 12
            // shows entries 12 to 16, with blockers at 13 and 15. An odd stop would turn the
            // pattern round and put a blocker on row 2, but for the exception at entry 59.
            EXPECT_EQ(cell(reel, row) == "Blocker", row % 2 == 1) << "reel " << reel << " row " << row;
            EXPECT_EQ(cell(reel, row), cell(0, row)) << "reel " << reel << " row " << row;
        }
    }
}

TEST(GoldvaleGameTest, EverySpinPaysTwentyTimesTheBetOnTheLineCells) {
    Api::SlotGameSpinResponse first;
    Api::SlotGameSpinResponse second;
    GoldvaleGame::GenerateSpin(first);
    GoldvaleGame::GenerateSpin(second);
    // Comparing the serialised bytes covers the fields that are not looked at one by one below.
    EXPECT_EQ(first.SerializeAsString(), second.SerializeAsString());
    EXPECT_EQ(std::vector<int>(first.reel_stops().begin(), first.reel_stops().end()),
              (std::vector<int>{12, 12, 12}));
    ASSERT_EQ(first.outcomes_size(), 1);
    const Api::SlotOutcome& outcome = first.outcomes(0);
    EXPECT_EQ(outcome.type(), Api::regular);
    // The win carries no payline cells, so its three cells can be read from the combination only.
    EXPECT_EQ(outcome.payline().coordinates_size(), 0);
    ASSERT_EQ(outcome.combination_size(), 3);
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(outcome.combination(reel).reel_index(), reel);
        EXPECT_EQ(outcome.combination(reel).reel_position(), 2);
    }
    const std::vector<int> bets = GoldvaleGame::BetsPerLine();
    // One multiplier serves both ends of the bet list, so the two products also fix their ratio:
    // the largest bet is 1000 times the smallest.
    EXPECT_EQ(bets.front() * outcome.multiplier(), 2000);
    EXPECT_EQ(bets.back() * outcome.multiplier(), 2000000);

    Api::SlotGameConfig config;
    GoldvaleGame::FillConfig(config);
    EXPECT_EQ(config.id(), Api::goldvale);
    EXPECT_EQ(config.reels_size(), 3);
    EXPECT_EQ(config.bets_per_line_size(), 9);
}

}  // namespace
}  // namespace Tovak::Slots
