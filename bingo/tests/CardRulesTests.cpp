/*
 * Covers the card rules behind a win: geometry, winning patterns, valid daubs and the cells still
 * missing. A card is handled as an integer mask in which bit i stands for cell i, counted row by
 * row, and a pattern wins when all its bits are daubed. The chosen geometry is shared static
 * state, so a test that depends on it calls SetupDefaultBingo or SetupSpeedBingo first and reads
 * the patterns afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bingo/Bingo75Utils.h"
#include "bingo/testing/CardBuilders.h"
#include "platform/core/Random.h"

namespace Tovak::BingoClient {
namespace {

using Testing::Bits;
using Testing::Mask;

// Read while the program's statics are made, before any test can have chosen a geometry.
struct GeometryBeforeSetUp {
    int columns = Bingo75Utils::ColumnsCount();
    int cells = Bingo75Utils::CellsCount();
    // Both this and the column lookup divide by the column count, which is still 0 here.
    int step = Bingo75Utils::GetColumnStep(75);
    int column = Bingo75Utils::GetColumnByCell(7);
    int randomCell = Bingo75Utils::GetRandomCardCell();
    int blackout = Bingo75Utils::GetBlackoutPattern();
    std::size_t patterns = Bingo75Utils::BinaryWinningPatterns().size();
};
// Its member initialisers make the calls, and the results are kept because later tests change the
// geometry and the unset state could not be read again.
const GeometryBeforeSetUp beforeSetUp;

TEST(CardRulesGeometry, BeforeAnySetUpThereAreNoColumnsAndNothingDividesByZero) {
    EXPECT_EQ(beforeSetUp.columns, 0);
    EXPECT_EQ(beforeSetUp.cells, 0);
    EXPECT_EQ(beforeSetUp.step, 0);
    EXPECT_EQ(beforeSetUp.column, 0);
    EXPECT_EQ(beforeSetUp.randomCell, 0);
    EXPECT_EQ(beforeSetUp.blackout, 0);
    EXPECT_EQ(beforeSetUp.patterns, 0u);
}

// One geometry with the values it must produce. The step is the number of balls per column out of
// 75: 75 / 5 = 15 and 75 / 3 = 25.
struct GeometryCase {
    std::string name;
    // Selects the geometry; it has to run before any of the values below are compared.
    std::function<void()> setUp;
    int columns;
    int step;
    bool preDaubs;
    // The order matters, since the whole vector is compared. Row 0 of the large card is 1 + 2 + 4
    // + 8 + 16 = 31, and column 0 is 1 + 32 + 1024 + 32768 + 1048576 = 1082401.
    std::vector<int> patterns;
    // One bit for every cell: 2^25 - 1 = 33554431 or 2^9 - 1 = 511.
    int blackout;
};

std::vector<GeometryCase> GeometryCases() {
    return {
        {"five by five",
         Bingo75Utils::SetupDefaultBingo,
         5,
         15,
         true,
         // Row i then column i, then the two diagonals.
         {31, 1082401, 992, 2164802, 31744, 4329604, 1015808, 8659208, 32505856, 17318416, 17043521, 1118480},
         33554431},
        {"three by three",
         Bingo75Utils::SetupSpeedBingo,
         3,
         25,
         false,
         {7, 73, 56, 146, 448, 292, 273, 84},
         511},
    };
}

TEST(CardRulesGeometry, EachSetUpRebuildsTheGeometryAndItsPatterns) {
    // Speed bingo first, so that the 5 x 5 patterns are rebuilt from another geometry, and back.
    for (const auto& order : {std::vector<int>{1, 0}, std::vector<int>{0, 1}}) {
        for (int index : order) {
            const GeometryCase test = GeometryCases()[static_cast<std::size_t>(index)];
            SCOPED_TRACE(test.name);
            // The two orders run as 3 x 3, 5 x 5, 5 x 5, 3 x 3, so one set-up also follows itself;
            // patterns must be replaced then, not appended.
            test.setUp();
            EXPECT_EQ(Bingo75Utils::ColumnsCount(), test.columns);
            EXPECT_EQ(Bingo75Utils::CellsCount(), test.columns * test.columns);
            EXPECT_EQ(Bingo75Utils::CellsPerColumn(), test.columns);
            EXPECT_EQ(Bingo75Utils::BallVariantsPerColumn(), test.step);
            EXPECT_EQ(Bingo75Utils::GetColumnStep(75), test.step);
            EXPECT_EQ(Bingo75Utils::SupportPreDaubs(), test.preDaubs);
            EXPECT_EQ(Bingo75Utils::BinaryWinningPatterns(), test.patterns);
            EXPECT_EQ(Bingo75Utils::GetBlackoutPattern(), test.blackout);
        }
    }
}

TEST(CardRulesGeometry, CellsColumnsAndNumbers) {
    Bingo75Utils::SetupDefaultBingo();
    // The column is the cell index modulo the column count: 12 % 5 = 2, and on the small card 6 %
    // 3 = 0 starts a new row.
    EXPECT_EQ(Bingo75Utils::GetColumnByCell(12), 2);
    EXPECT_EQ(Bingo75Utils::GetColumnByCell(24), 4);
    // The step follows the ball count passed in: 90 / 5 = 18.
    EXPECT_EQ(Bingo75Utils::GetColumnStep(90), 18);
    Bingo75Utils::SetupSpeedBingo();
    EXPECT_EQ(Bingo75Utils::GetColumnByCell(5), 2);
    EXPECT_EQ(Bingo75Utils::GetColumnByCell(6), 0);

    const std::vector<int> cells = {4, 0, 9, 4};
    // The number 4 appears twice and the first position is returned; a number not on the card
    // gives -1.
    EXPECT_EQ(Bingo75Utils::FindCellIndexInCard(cells, 4), 0);
    EXPECT_EQ(Bingo75Utils::FindCellIndexInCard(cells, 9), 2);
    EXPECT_EQ(Bingo75Utils::FindCellIndexInCard(cells, 75), -1);

    Bingo75Utils::SetRandom(Core::Random(5));
    for (int i = 0; i < 50; ++i) {
        const int cell = Bingo75Utils::GetRandomCardCell();
        EXPECT_GE(cell, 0);
        // The upper limit follows the current geometry, so on the small card a cell from 9 to 24
        // would be out of range.
        EXPECT_LT(cell, 9);
    }
}

// A daub mask, the patterns it is held against, and whether at least one of them is complete.
struct MatchCase {
    std::string name;
    int daubs;
    std::vector<int> patterns;
    bool matches;
};

void ExpectMatches(const std::vector<MatchCase>& cases) {
    for (const MatchCase& test : cases) {
        EXPECT_EQ(Bingo75Utils::MatchBingoAgainstPatterns(test.daubs, test.patterns), test.matches)
            << test.name;
    }
}

TEST(CardRulesPatterns, FiveByFive) {
    Bingo75Utils::SetupDefaultBingo();
    const std::vector<int> standard = Bingo75Utils::BinaryWinningPatterns();
    const int all = Bingo75Utils::GetBlackoutPattern();
    const int corners = Mask({0, 4, 20, 24});
    // Extra daubs never spoil a match, only a missing bit does. Row 1 is 992; cells 5 to 8 give
    // 480, and 480 & 992 is 480, not 992. An empty pattern list matches nothing, even on a full
    // card.
    ExpectMatches({
        {"the centre alone", Mask({12}), standard, false},
        {"every cell", all, standard, true},
        {"row 1", Mask({5, 6, 7, 8, 9}), standard, true},
        {"row 1 one cell short", Mask({5, 6, 7, 8}), standard, false},
        {"the anti-diagonal through the centre", Mask({4, 8, 12, 16, 20}), standard, true},
        {"no patterns", all, {}, false},
        {"the custom corners", corners | Mask({12}), {corners}, true},
        {"the custom corners one short", Mask({0, 4, 20}), {corners}, false},
        {"the blackout", all, {Bingo75Utils::GetBlackoutPattern()}, true},
        {"the blackout one short", all & ~Mask({24}), {Bingo75Utils::GetBlackoutPattern()}, false},
        {"cells 0 to 8 are no blackout", 511, {Bingo75Utils::GetBlackoutPattern()}, false},
    });
    for (int pattern : standard) {
        EXPECT_TRUE(Bingo75Utils::MatchBingoAgainstPattern(all, pattern)) << pattern;
        // The centre lies on row 2, column 2 and both diagonals: those four alone need it.
        const bool throughCentre = (pattern & Mask({12})) != 0;
        // With only the centre open, a pattern fails exactly when it contains bit 12.
        EXPECT_EQ(Bingo75Utils::MatchBingoAgainstPattern(all & ~Mask({12}), pattern), !throughCentre)
            << pattern;
    }
    int throughCentre = 0;
    for (int pattern : standard) {
        throughCentre += (pattern & Mask({12})) != 0 ? 1 : 0;
    }
    // Guards the loop above: if no pattern held the centre, its comparison would pass without
    // testing the failing side.
    EXPECT_EQ(throughCentre, 4);
}

TEST(CardRulesPatterns, ThreeByThree) {
    Bingo75Utils::SetupSpeedBingo();
    const std::vector<int> standard = Bingo75Utils::BinaryWinningPatterns();
    // The same rules on nine cells. The full card is 511, and 255 lacks only cell 8, which is
    // enough to fail the blackout.
    ExpectMatches({
        {"the centre alone", Mask({4}), standard, false},
        {"every cell", 511, standard, true},
        {"column 2", Mask({2, 5, 8}), standard, true},
        {"the diagonal one short", Mask({0, 4}), standard, false},
        {"no patterns", 511, {}, false},
        {"the custom middle row and column", Mask({1, 3, 4, 5, 7}), {Mask({1, 3, 4, 5, 7})}, true},
        {"the custom shape one short", Mask({1, 3, 4, 5}), {Mask({1, 3, 4, 5, 7})}, false},
        {"the blackout", 511, {Bingo75Utils::GetBlackoutPattern()}, true},
        {"the blackout one short", 255, {Bingo75Utils::GetBlackoutPattern()}, false},
    });
    for (int pattern : standard) {
        EXPECT_TRUE(Bingo75Utils::MatchBingoAgainstPattern(511, pattern)) << pattern;
    }
}

TEST(CardRulesDaubs, ValidDaubsAreExtraDaubsAndDaubsOnCalledNumbers) {
    Bingo75Utils::SetupSpeedBingo();
    const std::vector<int> cells = {1, 26, 51, 2, 27, 52, 3, 28, 53};
    Api::CardFeatures features;
    for (bool extra : Bits(9, {4, 8})) {
        features.add_extra_daubs(extra);
    }
    const Api::BitArray daubs = Bits(9, {0, 1, 4});
    // Ball 75 is not on this card and must have no effect.
    const BallCallsMap called = {1, 27, 53, 75};

    // A cell is valid if it is extra, or if it is daubed and its number has been called.
    const Api::BitArray valid = Bingo75Utils::CalculateValidDaubs(cells, daubs, features, called);

    // Cell 0: daubed and called. Cell 1: daubed, never called. Cell 4: extra, called but also daubed.
    // Cell 8: extra, called, not daubed. Cell 5's number 52 is not called.
    EXPECT_EQ(valid, Bits(9, {0, 4, 8}));
    EXPECT_EQ(daubs, Bits(9, {0, 1, 4}));
    // A daub on a number that was never called is no valid daub even with every other ball called.
    EXPECT_FALSE(Bingo75Utils::CalculateValidDaubs(cells, Bits(9, {1}), Api::CardFeatures(), {1, 2, 3})[1]);
}

TEST(CardRulesDaubs, CellsMissingForPatterns) {
    Bingo75Utils::SetupDefaultBingo();
    const std::vector<int>& standard = Bingo75Utils::BinaryWinningPatterns();
    struct Case {
        std::string name;
        int daubs;
        Api::BitArray expected;
    };
    // A cell is reported only when it alone completes a pattern. Row 0 is 31: daubs of 15 leave
    // 16, one bit, so cell 4 is missing; daubs of 7 leave 24, two bits, so nothing is reported.
    const std::vector<Case> cases = {
        {"row 0 one short", Mask({0, 1, 2, 3}), Bits(25, {4})},
        {"row 0 two short", Mask({0, 1, 2}), Bits(25, {})},
        {"row 0 complete", Mask({0, 1, 2, 3, 4}), Bits(25, {})},
        // Column 0 lacks cell 20 and the diagonal lacks cell 24; the anti-diagonal needs 4 and 20 both.
        {"two patterns one short", Mask({0, 5, 10, 15, 6, 12, 18, 8, 16}), Bits(25, {20, 24})},
        {"nothing daubed", 0, Bits(25, {})},
    };
    for (const Case& test : cases) {
        // The call only adds flags to this array, so each case needs a fresh one.
        Api::BitArray missing(25);
        Bingo75Utils::FindNumbersMissingForPatterns(test.daubs, standard, missing);
        EXPECT_EQ(missing, test.expected) << test.name;
    }
    // Bits already set stay set.
    Api::BitArray missing = Bits(25, {7});
    Bingo75Utils::FindNumbersMissingForPatterns(Mask({0, 1, 2, 3}), standard, missing);
    EXPECT_EQ(missing, Bits(25, {4, 7}));
}

TEST(CardRulesDaubs, Counts) {
    EXPECT_EQ(Bingo75Utils::GetDaubsCount(Bits(25, {0, 12, 24})), 3);
    // Counts cells set in the third array but in neither of the first two: 3 and 12 are covered,
    // 20 and 21 are missed.
    EXPECT_EQ(Bingo75Utils::GetMissedDaubsCount(Bits(25, {12}), Bits(25, {3}), Bits(25, {3, 12, 20, 21})), 2);
    // Arrays of unequal length give -1, which cannot be mistaken for a count.
    EXPECT_EQ(Bingo75Utils::GetMissedDaubsCount(Api::BitArray(25), Api::BitArray(24), Api::BitArray(25)), -1);
    EXPECT_EQ(Bingo75Utils::GetMissedDaubsCount(Api::BitArray(25), Api::BitArray(25), Api::BitArray(9)), -1);
    // Negative numbers count as 0 bits, whatever their binary form holds; 33554431 is the full
    // large card with 25.
    const std::vector<std::pair<int, int>> setBits = {{0, 0}, {-1, 0},        {-512, 0},
                                                      {7, 3}, {33554431, 25}, {4096, 1}};
    for (const auto& [number, count] : setBits) {
        EXPECT_EQ(Bingo75Utils::CountSetBits(number), count) << number;
    }
}

TEST(CardRulesDaubs, SetDaubsFromInt32ReadsBitIModulo32) {
    // Starts all true so that cells whose bit is 0 are seen to be cleared.
    Api::BitArray daubs(40, true);
    // Bit 31 makes the mask negative and must still be read as a plain bit. Cell 35 is set as well
    // because 35 % 32 = 3.
    Bingo75Utils::SetDaubsFromInt32(daubs, Mask({3}) | static_cast<int>(0x80000000U));
    EXPECT_EQ(daubs, Bits(40, {3, 31, 35}));
}

}  // namespace
}  // namespace Tovak::BingoClient
