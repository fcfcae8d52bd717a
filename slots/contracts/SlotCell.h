#pragma once

namespace Tovak::SlotClient {

// The slot room's grid: 5 reels of 3 visible rows.
inline constexpr int ReelsCount = 5;
inline constexpr int VisibleRowsCount = 3;

// One cell of the grid, reel first: reel 0 to 4, row 0 to 2 as the reel view counts its visible rows.
struct SlotCell {
    int Reel = 0;
    int Row = 0;

    // row × 5 + reel, 0 to 14: the server's cell of a collection item.
    constexpr int FlatIndex() const { return Row * ReelsCount + Reel; }
    static constexpr SlotCell FromFlatIndex(int index) {
        return SlotCell{index % ReelsCount, index / ReelsCount};
    }
    // Visit i of a walk over the visible cells, reel by reel.
    static constexpr SlotCell Visit(int i) { return SlotCell{i / VisibleRowsCount, i % VisibleRowsCount}; }

    friend constexpr bool operator==(const SlotCell&, const SlotCell&) = default;
};

}  // namespace Tovak::SlotClient
