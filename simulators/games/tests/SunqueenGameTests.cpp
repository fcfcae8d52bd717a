/*
 * Pins Sunqueen's ten strips, the windows its canned stops show, the order of its story and the
 * cells its wins name. Window reads five strips from a given first one, 0 for the base game and 5
 * for the free spins. The story depends on the number of spins already generated, so each test
 * that uses it builds its own SunqueenSpins and calls it from the start. The random source
 * outlives the spins object, which keeps a reference to it.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "simulators/games/SunqueenGame.h"

namespace Tovak::Slots {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The window of the stops on the strips from the first given, row 0 on top.
Rows Window(std::size_t firstStrip, const std::vector<int>& stops) {
    const std::vector<std::vector<std::string>>& strips = SunqueenGame::Strips();
    Rows rows(3);
    for (std::size_t reel = 0; reel < stops.size(); ++reel) {
        // The stop index counts reels, so the first strip is added: reel 2 reads strip 2 in the
        // base game and strip 7 in free spins.
        const std::vector<std::string>& strip = strips[firstStrip + reel];
        for (std::size_t row = 0; row < 3; ++row) {
            // The wrap is needed for random stops too: they go up to 98 while the longest strip
            // has 61 entries.
            rows[row].push_back(strip[(static_cast<std::size_t>(stops[reel]) + row) % strip.size()]);
        }
    }
    return rows;
}

bool IsBlockCode(const std::string& code) {
    // Scatter is not a block code, so it falls under the rule for single symbols below.
    return code == "High1" || code == "High2" || code == "High3" || code == "Wild";
}

TEST(SunqueenGameTest, TheStripsKeepCountsBlocksOfThreeAndScatterEntries) {
    const std::vector<std::vector<std::string>>& strips = SunqueenGame::Strips();
    ASSERT_EQ(strips.size(), 10u);
    const char* codes[] = {"Low1",  "Low2",  "Low3",  "Low4", "Low5",   "Low6",
                           "High1", "High2", "High3", "Wild", "Scatter"};
    // One strip's length, its counts in the order of the codes above, and its Scatter entries in
    // ascending order.
    struct Case {
        std::size_t length;
        std::array<int, 11> counts;
        std::vector<int> scatters;
    };
    const Case cases[] = {
        {59, {7, 3, 6, 3, 3, 8, 9, 6, 6, 6, 2}, {24, 52}},
        {61, {5, 3, 5, 5, 4, 4, 6, 6, 6, 15, 2}, {29, 57}},
        {47, {8, 5, 4, 2, 2, 2, 9, 6, 3, 3, 3}, {5, 42, 46}},
        {54, {7, 2, 4, 3, 4, 3, 15, 9, 3, 3, 1}, {18}},
        {45, {3, 3, 4, 1, 1, 1, 15, 12, 3, 0, 2}, {19, 41}},
        {32, {0, 0, 0, 0, 0, 0, 3, 6, 21, 0, 2}, {12, 28}},
        {38, {0, 0, 0, 0, 0, 0, 9, 12, 12, 3, 2}, {9, 25}},
        {35, {0, 0, 0, 0, 0, 0, 12, 9, 9, 3, 2}, {0, 16}},
        {22, {0, 0, 0, 0, 0, 0, 6, 6, 6, 3, 1}, {9}},
        {18, {0, 0, 0, 0, 0, 0, 6, 9, 3, 0, 0}, {}},
    };
    for (std::size_t index = 0; index < strips.size(); ++index) {
        SCOPED_TRACE(index);
        const std::vector<std::string>& strip = strips[index];
        const Case& c = cases[index];
        ASSERT_EQ(strip.size(), c.length);
        std::map<std::string, int> counts;
        std::vector<int> scatters;
        int lowPairs = 0;
        for (std::size_t at = 0; at < strip.size(); ++at) {
            ++counts[strip[at]];
            if (strip[at] == "Scatter") {
                scatters.push_back(static_cast<int>(at));
            }
            const std::string& next = strip[(at + 1) % strip.size()];
            // The next entry is taken across the wrap, so equal singles at the two ends count as a
            // pair. Two neighbouring Scatters would be caught here as well, since only Low3 is
            // accepted.
            if (!IsBlockCode(strip[at]) && strip[at] == next) {
                EXPECT_EQ(strip[at], "Low3") << at;
                ++lowPairs;
            }
        }
        EXPECT_EQ(lowPairs, index == 2 ? 1 : 0)
            << "one pair of Low3 on strip 2, every other single stands alone";
        for (std::size_t code = 0; code < 11; ++code) {
            // Looking up a code the strip lacks adds it to the map with 0, so the zeros in the
            // table, such as Wild on strip 4, need no special handling.
            EXPECT_EQ(counts[codes[code]], c.counts[code]) << codes[code];
        }
        EXPECT_EQ(scatters, c.scatters);
        // Runs of a block code are whole blocks: three, or six of two blocks that follow each other...
        for (std::size_t at = 0; at < strip.size();) {
            std::size_t end = at;
            // The run stops at the strip's end and does not wrap, so a block split between the
            // last and first entries would fail as two incomplete runs.
            while (end < strip.size() && strip[end] == strip[at]) {
                ++end;
            }
            if (IsBlockCode(strip[at])) {
                EXPECT_EQ((end - at) % 3, 0u) << "a run of " << strip[at] << " at " << at;
            }
            at = end;
        }
        // Strips 5 to 9, those of the free spins, carry no low symbols at all.
        if (index >= 5) {
            EXPECT_EQ(counts["Low1"] + counts["Low2"] + counts["Low3"] + counts["Low4"] + counts["Low5"] +
                          counts["Low6"],
                      0);
        }
    }
    EXPECT_EQ((std::vector<std::string>(strips[0].begin(), strips[0].begin() + 6)),
              (std::vector<std::string>{"Low1", "Low3", "Low2", "High1", "High1", "High1"}));
}

TEST(SunqueenGameTest, TheCannedSpinsLandOnTheirWindows) {
    // The three Scatters are entry 24 of strip 0, entry 5 of strip 2 and entry 19 of strip 4, seen
    // from stops 24, 4 and 18.
    EXPECT_EQ(Window(0, {24, 0, 4, 0, 18}), (Rows{{"Scatter", "Low1", "Low2", "Wild", "High2"},
                                                  {"Low6", "Low5", "Scatter", "Wild", "Scatter"},
                                                  {"Low3", "Low1", "High3", "Wild", "Low1"}}));
    // Stop 1 on strip 7 steps past the Scatter at entry 0. Stop 2 on strip 8 shows the last High3
    // of one block and two High2 of the next.
    EXPECT_EQ(Window(5, {0, 0, 1, 2, 3}), (Rows{{"High3", "High3", "High1", "High3", "High2"},
                                                {"High3", "High3", "High1", "High2", "High2"},
                                                {"High3", "High3", "High1", "High2", "High2"}}));
    EXPECT_EQ(Window(0, {0, 0, 9, 14, 19}), (Rows{{"Low1", "Low1", "Low1", "Low4", "Scatter"},
                                                  {"Low3", "Low5", "Low6", "Low5", "Low1"},
                                                  {"Low2", "Low1", "Low1", "Low1", "Low2"}}));
}

TEST(SunqueenGameTest, TheStoryTriggersFreeSpinsPlaysThemAndThenRepeatsOneWin) {
    Core::Random random(11);
    SunqueenSpins spins(random);
    // The counters, stops and payouts expected of one spin; the multipliers are summed over its
    // outcomes.
    struct Step {
        int left, done, winnings;
        std::vector<int> stops;  // empty: random
        int multipliers;
        int outcomes;
    };
    // The second free spin uses up the last one left and gains two, so left reads 2 again. The
    // count of those done includes the spin being answered, but the winnings trail by one: the
    // first paying spin reports 0, the second 200 and the blank one after it 400. The base-game
    // spin then sets all three back to 0.
    const Step steps[] = {
        {2, 0, 0, {24, 0, 4, 0, 18}, 0, 1},
        {1, 1, 0, {0, 0, 1, 2, 3}, 10, 5},
        {2, 2, 200, {0, 0, 1, 2, 3}, 10, 5},
        {1, 3, 400, {}, 0, 0},
        {0, 4, 400, {}, 0, 0},
        {0, 0, 0, {0, 0, 9, 14, 19}, 8, 3},
        {0, 0, 0, {0, 0, 9, 14, 19}, 8, 3},
    };
    for (std::size_t index = 0; index < std::size(steps); ++index) {
        SCOPED_TRACE(index);
        const Step& step = steps[index];
        Api::SlotGameSpinResponse response;
        spins.GenerateSpin(response);
        EXPECT_EQ(response.free_spins_state().free_spins_left(), step.left);
        EXPECT_EQ(response.free_spins_state().free_spins_done(), step.done);
        EXPECT_EQ(response.free_spins_state().free_spins_winnings(), step.winnings);
        const std::vector<int> stops(response.reel_stops().begin(), response.reel_stops().end());
        ASSERT_EQ(stops.size(), 5u);
        if (step.stops.empty()) {
            // Only the range is checked, so the test does not depend on the numbers this seed
            // yields.
            for (const int stop : stops) {
                EXPECT_GE(stop, 0);
                EXPECT_LE(stop, 98);
            }
        } else {
            EXPECT_EQ(stops, step.stops);
        }
        int multipliers = 0;
        // A blank spin has no outcomes and leaves the sum at 0.
        for (const Api::SlotOutcome& outcome : response.outcomes()) {
            multipliers += outcome.multiplier();
        }
        EXPECT_EQ(multipliers, step.multipliers);
        EXPECT_EQ(response.outcomes_size(), step.outcomes);
    }
    // Despite its name the index counts each generated spin, the trigger and the base-game ones
    // included.
    EXPECT_EQ(spins.FreeSpinIndex(), 7);
}

TEST(SunqueenGameTest, TheWinsNameTheirCells) {
    Core::Random random(3);
    SunqueenSpins spins(random);
    std::vector<Api::SlotGameSpinResponse> responses(6);
    for (Api::SlotGameSpinResponse& response : responses) {
        spins.GenerateSpin(response);
    }
    // Generic, so that it takes both a win's combination and a payline's coordinates; the cells
    // keep their order.
    auto cells = [](const auto& list) {
        std::vector<std::pair<int, int>> found;
        for (const Api::SlotOutcomeSymbol& cell : list) {
            found.emplace_back(cell.reel_index(), cell.reel_position());
        }
        return found;
    };
    const Api::SlotOutcome& trigger = responses[0].outcomes(0);
    EXPECT_EQ(trigger.type(), Api::free_spins);
    EXPECT_EQ(trigger.free_spins(), 2);
    EXPECT_EQ(cells(trigger.combination()), (std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {4, 1}}));
    // The trigger names its Scatters as cells only, as they do not lie on a payline.
    EXPECT_TRUE(trigger.payline().coordinates().empty());
    const Api::SlotOutcome& diagonal = responses[1].outcomes(3);
    EXPECT_EQ(diagonal.payline().index(), 3);
    EXPECT_EQ(cells(diagonal.payline().coordinates()),
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 0}}));
    // The payline lists all five cells and the combination just the paying ones. On this window
    // the line reads High3, High3 and then High1 on reel 2, so the match ends after two.
    EXPECT_EQ(cells(diagonal.combination()), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
    const Api::SlotOutcome& four = responses[5].outcomes(2);
    EXPECT_EQ(four.payline().index(), 19);
    EXPECT_EQ(cells(four.combination()), (std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {2, 2}, {3, 2}}));
    // The four Low1 of the outcome spin's window lie on those cells.
    const std::vector<std::vector<std::string>>& strips = SunqueenGame::Strips();
    const int stops[] = {0, 0, 9, 14, 19};
    for (const auto& [reel, row] : cells(four.combination())) {
        const std::vector<std::string>& strip = strips[static_cast<std::size_t>(reel)];
        // On reel 3, for instance, stop 14 and row 2 give entry 16.
        EXPECT_EQ(strip[static_cast<std::size_t>(stops[reel] + row) % strip.size()], "Low1");
    }
    Api::SlotGameConfig config;
    SunqueenGame::FillConfig(config);
    EXPECT_EQ(config.id(), Api::sunqueen);
    // The configuration carries the base-game and the free-spin strips together.
    EXPECT_EQ(config.reels_size(), 10);
    EXPECT_EQ(config.bets_per_line_size(), 8);
}

}  // namespace
}  // namespace Tovak::Slots
