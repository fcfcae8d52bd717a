/*
 * Defines how the cells of a square card are numbered, row by row from 0, and converts between
 * indexes, rows and columns, and between bit lists and masks. Only the two known card sizes are
 * accepted; any other size, count or position gives none, or false from IsCell.
 */
#include "protocol/CellOrder.h"

#include <cstddef>

namespace Tovak::Api {
namespace {

bool IsCardSize(int size) {
    return size == CellOrder::LargeCardSize || size == CellOrder::SmallCardSize;
}

// Every cell of a card as one mask bit; 25 cells fit well inside 32 bits.
std::uint32_t AllCells(int cellCount) {
    // The count must be below 32 for the shift to be defined, so callers check it with CardSize
    // first.
    return (std::uint32_t{1} << cellCount) - 1;
}

}  // namespace

std::optional<int> CellOrder::CardSize(int cellCount) {
    for (int size : {LargeCardSize, SmallCardSize}) {
        if (cellCount == size * size) {
            return size;
        }
    }
    return std::nullopt;
}

bool CellOrder::IsCell(int cellIndex, int cellCount) {
    return CardSize(cellCount).has_value() && cellIndex >= 0 && cellIndex < cellCount;
}

std::optional<int> CellOrder::CellIndex(int row, int column, int size) {
    if (!IsCardSize(size) || row < 0 || row >= size || column < 0 || column >= size) {
        return std::nullopt;
    }
    // On a card of size 5, row 2 and column 3 give 2 * 5 + 3 = 13; Row and Column undo this by 13
    // / 5 = 2 and 13 % 5 = 3.
    return row * size + column;
}

std::optional<int> CellOrder::Row(int cellIndex, int size) {
    // The size is checked first, so size * size is computed only for a card size and cannot
    // overflow.
    if (!IsCardSize(size) || !IsCell(cellIndex, size * size)) {
        return std::nullopt;
    }
    return cellIndex / size;
}

std::optional<int> CellOrder::Column(int cellIndex, int size) {
    if (!IsCardSize(size) || !IsCell(cellIndex, size * size)) {
        return std::nullopt;
    }
    return cellIndex % size;
}

std::optional<int> CellOrder::CentreCell(int cellCount) {
    if (!CardSize(cellCount)) {
        return std::nullopt;
    }
    // For 25 cells this is 12, which is row 2, column 2.
    return cellCount / 2;
}

std::optional<std::uint32_t> CellOrder::ToMask(const BitArray& cells) {
    // The length is bounded first, so that no huge length narrows to a card's cell count.
    if (cells.size() > static_cast<std::size_t>(LargeCardSize * LargeCardSize) ||
        !CardSize(static_cast<int>(cells.size()))) {
        return std::nullopt;
    }
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]) {
            // Cell i becomes bit i: cells 0 and 12 set give 1 + 4096 = 4097.
            mask |= std::uint32_t{1} << i;
        }
    }
    return mask;
}

std::optional<BitArray> CellOrder::FromMask(std::uint32_t mask, int cellCount) {
    // A bit beyond the card's last cell makes the whole mask invalid rather than being dropped.
    // The count is tested first because AllCells relies on it.
    if (!CardSize(cellCount) || (mask & ~AllCells(cellCount)) != 0) {
        return std::nullopt;
    }
    BitArray cells(static_cast<std::size_t>(cellCount));
    for (int i = 0; i < cellCount; ++i) {
        cells[static_cast<std::size_t>(i)] = (mask >> i & 1U) != 0;
    }
    return cells;
}

}  // namespace Tovak::Api
