/*
 * Pins Orchardmania's five strips, its two alternating canned spins and its configuration to
 * literal values, and checks which plans the strip builder refuses. The spin tests read the strips
 * through the spins' stops with Window, so strips, stops and named cells have to agree with each
 * other. A spin depends on how many the same OrchardmaniaSpins has generated before, so each test
 * makes its own object and takes the jackpot spin first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/common/SlotRoomGameConfig.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "simulators/games/OrchardmaniaGame.h"
#include "simulators/games/StripBuilder.h"

namespace Tovak::SlotClient {
namespace {

using Strips = std::vector<std::vector<std::string>>;

// The codes a window shows, row by row (row 0 on top), reels left to right.
std::vector<std::vector<std::string>> Window(const Strips& strips, const std::vector<int>& stops) {
    // The result is indexed by row and then reel, the reverse of the strips and of the (reel, row)
    // pairs used below. It has one column for each stop given, so a single stop yields rows of one
    // code. The modulo carries a window past the strip's end back to entry 0.
    std::vector<std::vector<std::string>> rows(3);
    for (std::size_t reel = 0; reel < stops.size(); ++reel) {
        const std::vector<std::string>& strip = strips[reel];
        for (std::size_t row = 0; row < 3; ++row) {
            rows[row].push_back(strip[(static_cast<std::size_t>(stops[reel]) + row) % strip.size()]);
        }
    }
    return rows;
}

std::vector<int> Stops(const Api::SlotRoomGameSpinResponse& response) {
    // Copied into a plain vector so that the stops can be compared with a literal list and passed
    // to Window.
    return {response.reel_stops().begin(), response.reel_stops().end()};
}

std::vector<int> PositionsOf(const std::vector<std::string>& strip, const std::string& code) {
    // Positions come out in ascending order, and the list is empty for a code the strip lacks, so
    // one comparison checks both the number of entries and their places.
    std::vector<int> found;
    for (std::size_t at = 0; at < strip.size(); ++at) {
        if (strip[at] == code) {
            found.push_back(static_cast<int>(at));
        }
    }
    return found;
}

TEST(OrchardmaniaGameTest, TheStripsKeepTheirCountsSpecialPositionsAndNeighbourRules) {
    const Strips& strips = OrchardmaniaGame::Strips();
    ASSERT_EQ(strips.size(), 5u);
    EXPECT_EQ(strips[2], strips[0]);
    EXPECT_EQ(strips[3], strips[1]);
    // Strips 0 and 4 part only at entry 128, where strip 4 has a MajorJP; that makes it 132
    // entries long against 131.
    EXPECT_TRUE(std::equal(strips[0].begin(), strips[0].begin() + 128, strips[4].begin()));

    // What one strip must hold: its length, the count of each code, the entries of the three
    // special codes and its first twelve codes.
    struct Case {
        std::size_t strip;
        std::size_t length;
        std::map<std::string, int> counts;
        std::vector<int> wild, minor, major;
        std::vector<std::string> opening;
    };
    const std::vector<std::string> oddOpening{"H3", "L5", "H5", "L1", "H3", "L2",
                                              "L3", "H2", "L4", "H3", "L3", "H1"};
    const std::vector<std::string> evenOpening{"L1", "H1", "L4", "MajorJP", "L5", "H4",
                                               "L1", "H2", "L3", "H3",      "L1", "H5"};
    const std::map<std::string, int> odd{{"H1", 9},   {"H2", 10},     {"H3", 11},    {"H4", 12}, {"H5", 12},
                                         {"L1", 13},  {"L2", 14},     {"L3", 14},    {"L4", 14}, {"L5", 14},
                                         {"Wild", 1}, {"MinorJP", 3}, {"MajorJP", 4}};
    // Derived from the 131 entries of strip 0: one H2 fewer, one Wild more and one MajorJP more
    // give 132.
    std::map<std::string, int> even = odd;
    even["H2"] = 9;
    even["Wild"] = 2;
    even["MajorJP"] = 5;
    std::map<std::string, int> last = odd;
    last["MajorJP"] = 5;
    const std::vector<Case> cases = {
        {0, 131, odd, {46}, {16, 62, 108}, {30, 42, 76, 88}, oddOpening},
        {1, 132, even, {51, 97}, {23, 69, 115}, {3, 43, 55, 89, 101}, evenOpening},
        {4, 132, last, {46}, {16, 62, 108}, {30, 42, 76, 88, 128}, oddOpening},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        const std::vector<std::string>& strip = strips[c.strip];
        // The length is asserted first because the comparison of the opening reads twelve entries
        // without checking the strip's end.
        ASSERT_EQ(strip.size(), c.length);
        std::map<std::string, int> counts;
        for (const std::string& code : strip) {
            ++counts[code];
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(PositionsOf(strip, "Wild"), c.wild);
        EXPECT_EQ(PositionsOf(strip, "MinorJP"), c.minor);
        EXPECT_EQ(PositionsOf(strip, "MajorJP"), c.major);
        EXPECT_TRUE(std::equal(c.opening.begin(), c.opening.end(), strip.begin()));
        auto rare = [](const std::string& code) {
            return code == "Wild" || code == "MinorJP" || code == "MajorJP";
        };
        for (std::size_t at = 0; at < strip.size(); ++at) {
            // The modulo makes the strip a ring, so the last entry is also compared with the
            // first, as a window across the wrap shows them side by side.
            const std::string& next = strip[(at + 1) % strip.size()];
            EXPECT_NE(strip[at], next) << "entries " << at << " and the next, across the wrap";
            // At most one special code in any three entries in a row means that a reel's three
            // visible rows never show two of them. Strip 0 keeps this with MajorJP at 42 and Wild
            // at 46, for instance.
            const int rares = rare(strip[at]) + rare(next) + rare(strip[(at + 2) % strip.size()]);
            EXPECT_LE(rares, 1) << "three entries from " << at;
        }
    }
    EXPECT_EQ((std::vector<std::string>(strips[4].end() - 4, strips[4].end())),
              (std::vector<std::string>{"MajorJP", "L4", "H1", "L1"}));
    EXPECT_EQ((std::vector<std::string>(strips[0].end() - 3, strips[0].end())),
              (std::vector<std::string>{"H1", "L4", "L1"}));
}

TEST(OrchardmaniaGameTest, StopsWrapAndTheCannedSpinsLandOnTheirWindows) {
    const Strips& strips = OrchardmaniaGame::Strips();
    // Strip 0 has 131 entries, so stop 130 shows its last entry on row 0 and entries 0 and 1 on
    // the rows below.
    EXPECT_EQ(Window(strips, {130})[0][0], "L1");
    EXPECT_EQ(Window(strips, {130})[1][0], "H3");
    EXPECT_EQ(Window(strips, {130})[2][0], "L5");
    EXPECT_EQ(Window(strips, {0, 131})[1][1], strips[1][0]) << "stop 131 of strip 2 wraps the same way";

    // The order of the two calls matters: the first spin of a new object is the jackpot one, the
    // second the one with random wilds.
    OrchardmaniaSpins spins;
    Api::SlotRoomGameSpinResponse jackpot;
    spins.GenerateSpin(jackpot);
    // The top row shows MajorJP on four reels. Reel 2 stops at 106, so its MinorJP, entry 108,
    // lies on row 2.
    EXPECT_EQ(Window(strips, Stops(jackpot)),
              (std::vector<std::vector<std::string>>{{"MajorJP", "MajorJP", "L4", "MajorJP", "MajorJP"},
                                                     {"L2", "L5", "L2", "L5", "L2"},
                                                     {"H3", "H4", "MinorJP", "H4", "H3"}}));
    Api::SlotRoomGameSpinResponse wild;
    spins.GenerateSpin(wild);
    // This is the window before the random wilds are put in; the Wild on reel 2 is the strip's
    // own, entry 46.
    EXPECT_EQ(Window(strips, Stops(wild)),
              (std::vector<std::vector<std::string>>{{"L5", "H1", "Wild", "H5", "H4"},
                                                     {"H5", "L2", "L5", "L3", "L5"},
                                                     {"L1", "H3", "H5", "H1", "H5"}}));
}

// A balance the spin names is what the room's panel rolls to: none falls under the room's own balance.
TEST(OrchardmaniaGameTest, NoJackpotBalanceOfTheJackpotSpinFallsUnderTheRoomsOwn) {
    OrchardmaniaSpins spins;
    Api::SlotRoomGameSpinResponse jackpot;
    spins.GenerateSpin(jackpot);
    ASSERT_EQ(jackpot.jackpot_updates_size(), 3);
    for (const Api::SlotRoomJackpotBalance& balance : jackpot.jackpot_updates()) {
        EXPECT_GE(balance.current_balance(), OrchardmaniaGame::JackpotStartBalance(balance.type()))
            << Api::SlotRoomJackpotType_Name(balance.type());
        // A start balance above zero keeps the comparison before it from holding merely because
        // there was nothing to compare with.
        EXPECT_GT(OrchardmaniaGame::JackpotStartBalance(balance.type()), 0);
    }
}

TEST(OrchardmaniaGameTest, TheSpinsTakeTurnsJackpotThenWild) {
    OrchardmaniaSpins spins;
    std::vector<Api::SlotRoomGameSpinResponse> responses(3);
    for (Api::SlotRoomGameSpinResponse& response : responses) {
        spins.GenerateSpin(response);
    }
    // The index counts the spins generated and does not go back to 0 when the pair of spins starts
    // again.
    EXPECT_EQ(spins.SpinIndex(), 3);

    const Api::SlotRoomGameSpinResponse& jackpot = responses[0];
    EXPECT_EQ(Stops(jackpot), (std::vector<int>{30, 3, 106, 3, 30}));
    EXPECT_EQ(jackpot.outcomes_size(), 0);
    EXPECT_EQ(jackpot.random_wilds_size(), 0);
    ASSERT_EQ(jackpot.collected_jackpots_size(), 1);
    EXPECT_EQ(jackpot.collected_jackpots(0).type(), Api::major_jackpot);
    EXPECT_EQ(jackpot.collected_jackpots(0).current_balance(), 6405);
    ASSERT_EQ(jackpot.jackpot_updates_size(), 3);
    EXPECT_EQ(jackpot.jackpot_updates(1).current_balance(), 2660);
    EXPECT_EQ(jackpot.jackpot_updates(2).current_balance(), 10675);
    // Presence is checked apart from the value, because a message that was never set would also
    // read as 0 free spins left.
    EXPECT_TRUE(jackpot.has_free_spins_state());
    EXPECT_EQ(jackpot.free_spins_state().free_spins_left(), 0);
    // Equal bytes mean that nothing in the answer, balances included, moves on from one round of
    // the two spins to the next.
    EXPECT_EQ(responses[2].SerializeAsString(), jackpot.SerializeAsString())
        << "the third spin repeats the first";

    const Api::SlotRoomGameSpinResponse& wild = responses[1];
    EXPECT_EQ(Stops(wild), (std::vector<int>{47, 105, 46, 103, 92}));
    EXPECT_EQ(wild.collected_jackpots_size(), 0);
    std::vector<std::pair<int, int>> wilds;
    for (const Api::SlotRoomOutcomeSymbol& cell : wild.random_wilds()) {
        wilds.emplace_back(cell.reel(), cell.row());
    }
    // The order of the cells is part of the expectation: reel 0 gets its row 2 before its row 0.
    EXPECT_EQ(wilds, (std::vector<std::pair<int, int>>{{0, 2}, {0, 0}, {3, 2}}));
    // The window with the random wilds in: each win's three cells show Wild, then the line's symbol, then
    // Wild.
    std::vector<std::vector<std::string>> window = Window(OrchardmaniaGame::Strips(), Stops(wild));
    for (const auto& [reel, row] : wilds) {
        // The pairs hold reel and then row, while the window is indexed by row first.
        window[static_cast<std::size_t>(row)][static_cast<std::size_t>(reel)] = "Wild";
    }
    int sum = 0;
    std::vector<int> lines;
    std::vector<std::string> middles;
    for (const Api::SlotRoomOutcome& outcome : wild.outcomes()) {
        sum += outcome.multiplier();
        lines.push_back(outcome.payline().index());
        EXPECT_EQ(outcome.type(), Api::regular);
        ASSERT_EQ(outcome.payline().coordinates_size(), 5);
        ASSERT_EQ(outcome.combination_size(), 3);
        std::vector<std::string> shown;
        for (int at = 0; at < 3; ++at) {
            const Api::SlotRoomOutcomeSymbol& cell = outcome.combination(at);
            // The winning cells are the first three of the line's five, in the same order, so a
            // win runs from the line's start.
            EXPECT_EQ(cell.SerializeAsString(), outcome.payline().coordinates(at).SerializeAsString());
            EXPECT_LE(cell.row(), 2) << "outcomes carry rows";
            shown.push_back(
                window[static_cast<std::size_t>(cell.row())][static_cast<std::size_t>(cell.reel())]);
        }
        // The first Wild of a win is one of the random ones on reel 0, while the last is the
        // strip's own on reel 2. Without the random wilds put in above, the first would read L5 or
        // L1.
        EXPECT_EQ(shown[0], "Wild");
        EXPECT_EQ(shown[2], "Wild");
        middles.push_back(shown[1]);
    }
    EXPECT_EQ(sum, 23);
    EXPECT_EQ(lines, (std::vector<int>{1, 4, 7, 15, 19, 28, 29}));
    // The middle codes follow the row in which a line crosses reel 1: H1 on row 0, L2 on row 1 and
    // H3 on row 2.
    EXPECT_EQ(middles, (std::vector<std::string>{"H1", "L2", "L2", "H3", "H3", "L2", "H1"}));
}

TEST(OrchardmaniaGameTest, TheConfigurationCarriesPaylinesPayRulesBetsAndLeastBets) {
    Api::SlotRoomGameConfig config;
    OrchardmaniaGame::FillConfig(config);
    EXPECT_EQ(config.id(), Api::orchardmania);
    ASSERT_EQ(config.reels_size(), 5);
    EXPECT_EQ(config.reels(4).reel_symbols_size(), 132);
    EXPECT_EQ(std::vector<int>(config.bets_per_line().begin(), config.bets_per_line().end()),
              (std::vector<int>{10, 50, 100, 250, 500, 1000, 1500, 3000}));
    ASSERT_EQ(config.paylines_size(), 35);
    for (int reel = 0; reel < 5; ++reel) {
        // The configuration numbers the cells row by row, as row * 5 + reel, so the middle row is
        // 5 to 9. The spins' outcomes carry plain rows from 0 to 2 in the same kind of field.
        EXPECT_EQ(config.paylines(0).coordinates(reel).row(), 5 + reel) << "the middle row";
        EXPECT_EQ(config.paylines(0).coordinates(reel).reel(), reel);
    }
    // Row 2 on reel 4 gives 2 * 5 + 4 = 14, the last cell of the window.
    EXPECT_EQ(config.paylines(2).coordinates(4).row(), 14) << "a coordinate's row holds the cell index";
    EXPECT_EQ(config.paylines(34).index(), 34);
    ASSERT_EQ(config.pay_rules_size(), 10);
    EXPECT_EQ(config.pay_rules(0).symbol(), "H1");
    // The pays of a symbol begin with the longest match, five of a kind.
    EXPECT_EQ(config.pay_rules(0).match_count_pay(0).match_count(), 5);
    EXPECT_EQ(config.pay_rules(0).match_count_pay(0).pay_value(), 105);
    EXPECT_EQ(config.pay_rules(9).symbol(), "L5");
    EXPECT_EQ(config.pay_rules(9).match_count_pay(2).pay_value(), 5);
    EXPECT_EQ(config.bonus_round_config().minimum_bet_per_line(), 100);
    std::vector<int> least;
    for (const Api::SlotRoomJackpotConfig& jackpot : config.jackpots_config()) {
        least.push_back(jackpot.minimum_bet_per_line());
    }
    EXPECT_EQ(least, (std::vector<int>{10, 100, 500, 0}));
    // A type outside the enumeration yields 0, the same value as the grand jackpot, so 0 alone
    // does not tell the two apart.
    EXPECT_EQ(OrchardmaniaGame::JackpotEligibleBetPerLine(-1), 0);
    EXPECT_EQ(OrchardmaniaGame::JackpotEligibleBetPerLine(Api::grand_jackpot), 0);
    // The paylines are numbered 0 to 34, so 35 is the first index past them.
    EXPECT_TRUE(OrchardmaniaGame::PaylineCells(35).empty());
}

TEST(StripBuilderTest, RefusesPlansThatCannotBeMetAndBuildsTheSameStripTwice) {
    Simulators::StripPlan plan;
    plan.length = 6;
    plan.counts = {{"A", 3}, {"B", 3}};
    // With three of each code and no equal neighbours, only two strips are possible: this one and
    // the one starting with B. Fixing entry 0 to B therefore selects the other.
    EXPECT_EQ(Simulators::BuildStrip(plan), (std::vector<std::string>{"A", "B", "A", "B", "A", "B"}));
    plan.fixed[0] = "B";
    EXPECT_EQ(Simulators::BuildStrip(plan), Simulators::BuildStrip(plan));
    EXPECT_EQ(Simulators::BuildStrip(plan)[0], "B");

    struct Case {
        const char* name;
        Simulators::StripPlan plan;
    };
    // The plans' fields are length, counts, fixed entries, rare codes and block codes. Four A
    // cannot stand apart on a ring of six, which has room for three. Four rare entries cannot
    // either when any three in a row may hold just one, as that leaves room for two. Four H do not
    // divide into blocks of three.
    const std::vector<Case> cases = {
        {"counts short of the length", {6, {{"A", 3}, {"B", 2}}, {}, {}, {}}},
        {"more A than can stand apart", {6, {{"A", 4}, {"B", 2}}, {}, {}, {}}},
        {"a fixed code the plan lacks", {6, {{"A", 3}, {"B", 3}}, {{2, "C"}}, {}, {}}},
        {"more fixed than counted",
         {6, {{"A", 3}, {"B", 3}}, {{0, "A"}, {2, "A"}, {4, "A"}, {1, "A"}}, {}, {}}},
        {"rare codes too close", {6, {{"A", 2}, {"B", 2}, {"W", 2}}, {}, {"A", "W"}, {}}},
        {"a block count not of three", {6, {{"A", 2}, {"H", 4}}, {}, {}, {"H"}}},
        {"a fixed block entry with no room for its block", {6, {{"A", 3}, {"H", 3}}, {{5, "H"}}, {}, {"H"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A plan that cannot be met has to end in an exception; a strip that breaks some of the
        // rules would not do.
        EXPECT_THROW(Simulators::BuildStrip(c.plan), std::invalid_argument);
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
