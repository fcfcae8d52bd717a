#pragma once

#include <cstdint>
#include <optional>

#include "protocol/BitArray.h"

namespace Tovak::Api {

// The cells of a bingo card: a square of 5 x 5 cells (the regular game) or 3 x 3 (speed bingo),
// numbered row by row, index = row x size + column. Every per-cell list of the protocol (numbers,
// daubs, extra daubs, patterns) holds one entry per cell in this order. Every function checks its
// arguments against the sizes that cards have and gives no value for anything else.
class CellOrder {
public:
    static constexpr int LargeCardSize = 5;
    static constexpr int SmallCardSize = 3;

    // The size of a card with that many cells: 5 for 25, 3 for 9.
    static std::optional<int> CardSize(int cellCount);
    // Whether the index names a cell of a card with that many cells.
    static bool IsCell(int cellIndex, int cellCount);

    static std::optional<int> CellIndex(int row, int column, int size);
    static std::optional<int> Row(int cellIndex, int size);
    static std::optional<int> Column(int cellIndex, int size);
    // The centre cell: 12 on a 5 x 5 card (its free cell), 4 on a 3 x 3 card.
    static std::optional<int> CentreCell(int cellCount);

    // A card's per-cell list as a 32-bit mask in which cell i is the bit of value 2 to the power i
    // (the first row of a 5 x 5 card is 31, its centre 4096, all cells of a 3 x 3 card 511). No value
    // when the list is not one entry per cell of a card.
    static std::optional<std::uint32_t> ToMask(const BitArray& cells);
    // The per-cell list of a mask; no value for a cell count that no card has, or for a mask with bits
    // beyond the card's cells.
    static std::optional<BitArray> FromMask(std::uint32_t mask, int cellCount);
};

}  // namespace Tovak::Api
