/*
 * Merges a booster's effect into a card's features and reads back which cells are marked or carry
 * prizes. A cell is known by its index: the position in the extra daubs, or the cell_index of a
 * prize.
 */
#include "protocol/CardFeaturesExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api {

void CardFeaturesExtensions::Append(CardFeatures& features, const CardFeatures& effect) {
    if (&features == &effect) {
        // Appending to the list being read would read the new entries as well.
        const CardFeatures copy = effect;
        // The copy is a different object, so this call takes the normal path and goes no deeper.
        Append(features, copy);
        return;
    }
    auto& daubs = *features.mutable_extra_daubs();
    // Bounded by both lists, and entries are only set, never cleared: features 0,1,0 with effect
    // 1,0 become 1,1,0.
    for (int i = 0; i < daubs.size() && i < effect.extra_daubs_size(); ++i) {
        if (effect.extra_daubs(i)) {
            daubs.Set(i, true);
        }
    }
    for (const CellPrize& prize : effect.cell_prizes()) {
        *features.add_cell_prizes() = prize;
    }
}

std::vector<int> CardFeaturesExtensions::GetUpdatedCells(const CardFeatures& features) {
    std::vector<int> cells;
    for (int i = 0; i < features.extra_daubs_size(); ++i) {
        if (features.extra_daubs(i)) {
            cells.push_back(i);
        }
    }
    // A cell that is both daubed and given a prize appears twice: a daub and a prize on cell 3
    // give 3, 3.
    for (const CellPrize& prize : features.cell_prizes()) {
        cells.push_back(prize.cell_index());
    }
    return cells;
}

int CardFeaturesExtensions::GetFirstExtraDaub(const CardFeatures& features) {
    for (int i = 0; i < features.extra_daubs_size(); ++i) {
        if (features.extra_daubs(i)) {
            return i;
        }
    }
    return -1;
}

ItemId CardFeaturesExtensions::GetCellPowerup(const CardFeatures& features, int cellIndex) {
    for (const CellPrize& prize : features.cell_prizes()) {
        // Prizes of other items on the same cell are passed over, so a booster listed after them
        // is still found.
        if (prize.cell_index() == cellIndex &&
            (prize.item_id() == CoinBooster || prize.item_id() == InstantWinBooster)) {
            return prize.item_id();
        }
    }
    return None;
}

}  // namespace Tovak::Api
