/*
 * Checks the cards that Bingo75Utils draws on the client. The utility keeps its variant and random
 * source as shared static state, so a test first picks the variant with a Setup call and then
 * installs a seeded generator before drawing. A card comes back as an Api::Card whose free cells
 * are the bits set in extra_daubs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "bingo/Bingo75Utils.h"
#include "bingo/testing/CardBuilders.h"
#include "platform/core/Random.h"
#include "protocol/RepeatedFieldsExtensions.h"

namespace Tovak::BingoClient {
namespace {

using Testing::Bits;

// Every column holds distinct numbers of its own range; returns the numbers in cell order.
void ExpectColumnsInRange(const Api::Card& card, int size, int step) {
    // Guards the indexing below: a card of the wrong size leaves this helper here, though not the
    // calling test.
    ASSERT_EQ(card.cells_size(), size * size);
    for (int column = 0; column < size; ++column) {
        std::set<int> seen;
        for (int row = 0; row < size; ++row) {
            // Cells run row by row: in a 5x5 card, row 2 and column 2 give 2 * 5 + 2 = 12, the
            // centre.
            const int cell = row * size + column;
            const int number = card.cells(cell);
            if (card.card_features().extra_daubs(cell)) {
                EXPECT_EQ(number, Bingo75Utils::StarCellNumber) << "cell " << cell;
                continue;
            }
            // With step 15, column 1 spans 16 to 30; with step 25 it spans 26 to 50.
            EXPECT_GE(number, column * step + 1) << "cell " << cell;
            EXPECT_LE(number, (column + 1) * step) << "cell " << cell;
            EXPECT_TRUE(seen.insert(number).second) << "repeated " << number;
        }
    }
}

TEST(ClientCards, FiveByFiveHasTheFreeCentrePreDaubed) {
    Bingo75Utils::SetupDefaultBingo();
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        Bingo75Utils::SetRandom(Core::Random(seed));
        const Api::Card card = Bingo75Utils::GenerateRandomCard();
        EXPECT_EQ(Api::RepeatedFieldsExtensions::ToBitArray(card.card_features().extra_daubs()),
                  Bits(25, {12}));
        EXPECT_EQ(card.cells(12), 0);
        EXPECT_EQ(card.card_features().cell_prizes_size(), 0);
        ExpectColumnsInRange(card, 5, 15);
    }
}

TEST(ClientCards, ThreeByThreeHasNoPreDaub) {
    Bingo75Utils::SetupSpeedBingo();
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        Bingo75Utils::SetRandom(Core::Random(seed));
        const Api::Card card = Bingo75Utils::GenerateRandomCard();
        EXPECT_EQ(Api::RepeatedFieldsExtensions::ToBitArray(card.card_features().extra_daubs()),
                  Api::BitArray(9));
        ExpectColumnsInRange(card, 3, 25);
    }
}

TEST(ClientCards, SeededRunsRepeatAndGivenCellsAndDaubsAreKept) {
    Bingo75Utils::SetupDefaultBingo();
    Bingo75Utils::SetRandom(Core::Random(42));
    const Api::Card first = Bingo75Utils::GenerateRandomCard();
    // Installing the same seed again rewinds the sequence; otherwise the second card would
    // continue where the first stopped.
    Bingo75Utils::SetRandom(Core::Random(42));
    const Api::Card second = Bingo75Utils::GenerateRandomCard();
    EXPECT_EQ(std::vector<int>(first.cells().begin(), first.cells().end()),
              std::vector<int>(second.cells().begin(), second.cells().end()));

    // Given pre-daubs become the free cells of the drawn numbers.
    const Api::Card preDaubed = Bingo75Utils::GenerateRandomCard(std::nullopt, Bits(25, {0, 24}));
    EXPECT_EQ(Api::RepeatedFieldsExtensions::ToBitArray(preDaubed.card_features().extra_daubs()),
              Bits(25, {0, 24}));
    EXPECT_EQ(preDaubed.cells(0), 0);
    EXPECT_EQ(preDaubed.cells(24), 0);
    // The given mask replaces the default one, so the centre gets a drawn number here.
    EXPECT_NE(preDaubed.cells(12), 0);
    ExpectColumnsInRange(preDaubed, 5, 15);

    // Twenty-five sevens break both the column ranges and the no-repeat rule, which shows that
    // given numbers are taken as they are. The centre keeps its 7 and is still pre-daubed.
    const std::vector<int> numbers(25, 7);
    const Api::Card given = Bingo75Utils::GenerateRandomCard(numbers);
    EXPECT_EQ(std::vector<int>(given.cells().begin(), given.cells().end()), numbers);
    EXPECT_EQ(Api::RepeatedFieldsExtensions::ToBitArray(given.card_features().extra_daubs()), Bits(25, {12}));
}

TEST(ClientCards, ColumnVariantHoldsTheColumnsNumbersOnce) {
    Bingo75Utils::SetupSpeedBingo();
    Bingo75Utils::SetRandom(Core::Random(3));
    // The argument is the column's first number: 26 yields 26 to 50, the middle column of a 3x3
    // card.
    const std::vector<int> variant = Bingo75Utils::GenerateColumnVariant(26);
    std::vector<int> sorted = variant;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(25);
    std::iota(expected.begin(), expected.end(), 26);
    EXPECT_EQ(sorted, expected);
    // The fixed seed makes this check repeatable, since a shuffle could by chance return the
    // sorted order.
    EXPECT_NE(variant, expected);
}

}  // namespace
}  // namespace Tovak::BingoClient
