/*
 * Checks how cells of a bingo card are numbered and packed into bit masks. Cards of 25 and 9 cells
 * are the sizes accepted, and other counts or side lengths give no value. Positions, indices and
 * masks are converted both ways, so a change to the numbering in one direction shows up in the
 * other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/CellOrder.h"

namespace Tovak::Api {
namespace {

// Builds a list of count cells with the given ones set. Each index must be below count.
BitArray Cells(int count, const std::vector<int>& set) {
    BitArray cells(static_cast<std::size_t>(count));
    for (int i : set) {
        cells[static_cast<std::size_t>(i)] = true;
    }
    return cells;
}

TEST(CellOrderTests, CellsAreNumberedRowByRowOnBothCardSizesAndNothingElse) {
    EXPECT_EQ(CellOrder::CardSize(25), 5);
    EXPECT_EQ(CellOrder::CardSize(9), 3);
    EXPECT_EQ(CellOrder::CentreCell(25), 12);
    EXPECT_EQ(CellOrder::CentreCell(9), 4);

    struct Case {
        int row;
        int column;
        int size;
        std::optional<int> index;
    };
    // The index is row * size + column, so row 2, column 2 on side 5 gives 12. Column 5 on that
    // side would give 5, the first cell of the next row, which is why the column needs its own
    // range check. The size is the side length: 25 is refused here although it is a valid cell
    // count.
    const std::vector<Case> cases = {
        {0, 0, 5, 0},  {0, 4, 5, 4},  {2, 2, 5, 12},  {4, 4, 5, 24},  {1, 0, 3, 3},
        {2, 2, 3, 8},  {0, 5, 5, {}}, {5, 0, 5, {}},  {-1, 0, 5, {}}, {0, 3, 3, {}},
        {0, 0, 4, {}}, {0, 0, 0, {}}, {1, 1, 25, {}}, {0, 0, -5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column) + " of " +
                     std::to_string(c.size));
        EXPECT_EQ(CellOrder::CellIndex(c.row, c.column, c.size), c.index);
        // An index that exists must lead back to the same row and column.
        if (c.index) {
            EXPECT_EQ(CellOrder::Row(*c.index, c.size), c.row);
            EXPECT_EQ(CellOrder::Column(*c.index, c.size), c.column);
        }
    }

    // 16 is a square number and still no card. For such counts even cell 0 does not exist.
    for (int count : {0, 1, 8, 10, 16, 24, 26, -9}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(CellOrder::CardSize(count), std::nullopt);
        EXPECT_EQ(CellOrder::CentreCell(count), std::nullopt);
        EXPECT_FALSE(CellOrder::IsCell(0, count));
    }
    EXPECT_TRUE(CellOrder::IsCell(24, 25));
    EXPECT_FALSE(CellOrder::IsCell(25, 25));
    EXPECT_TRUE(CellOrder::IsCell(8, 9));
    EXPECT_FALSE(CellOrder::IsCell(9, 9));
    EXPECT_FALSE(CellOrder::IsCell(-1, 9));
    EXPECT_EQ(CellOrder::Row(9, 3), std::nullopt);
    EXPECT_EQ(CellOrder::Column(-1, 5), std::nullopt);
    EXPECT_EQ(CellOrder::Row(12, 4), std::nullopt);
}

TEST(CellOrderTests, APerCellListReadsAsAMaskWithCellIAtBitI) {
    struct Case {
        std::string name;
        BitArray cells;
        std::optional<std::uint32_t> mask;
    };
    // Cell i adds 2 to the power i: the first row of five gives 1 + 2 + 4 + 8 + 16 = 31, the
    // centre cell 12 gives 4096, and both together 4127. The first column of a 3 x 3 card gives 1
    // + 8 + 64 = 73.
    const std::vector<Case> cases = {
        {"the first row of a 5 x 5 card", Cells(25, {0, 1, 2, 3, 4}), 31},
        {"its centre cell", Cells(25, {12}), 4096},
        {"the first row and the centre", Cells(25, {0, 1, 2, 3, 4, 12}), 4127},
        {"the last cell of a 5 x 5 card", Cells(25, {24}), 1U << 24},
        {"an empty 5 x 5 card", Cells(25, {}), 0},
        {"all cells of a 3 x 3 card", Cells(9, {0, 1, 2, 3, 4, 5, 6, 7, 8}), 511},
        {"the first column of a 3 x 3 card", Cells(9, {0, 3, 6}), 73},
        {"a list of no card", Cells(24, {0}), std::nullopt},
        {"an empty list", BitArray(), std::nullopt},
        {"a list longer than 32 cells", Cells(40, {0, 39}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellOrder::ToMask(c.cells), c.mask);
        if (c.mask) {
            // A mask does not tell how long its list was, so the cell count has to be passed along
            // for the way back.
            EXPECT_EQ(CellOrder::FromMask(*c.mask, static_cast<int>(c.cells.size())), c.cells);
        }
    }
    // Bits past the last cell make the whole mask invalid; they are not dropped.
    EXPECT_EQ(CellOrder::FromMask(1U << 9, 9), std::nullopt) << "a bit beyond the 3 x 3 card";
    EXPECT_EQ(CellOrder::FromMask(1U << 31, 25), std::nullopt) << "a bit beyond the 5 x 5 card";
    EXPECT_EQ(CellOrder::FromMask(0, 32), std::nullopt) << "a cell count of no card";
}

}  // namespace
}  // namespace Tovak::Api
