#pragma once

#include <vector>

namespace Tovak::Api {

class CardFeatures;
enum ItemId : int;

// Card features serve twice: as a card's accumulated marks and prizes, and as the effect of one
// booster or lucky rocket on one card. These merge an effect into a card and read what it touched.
class CardFeaturesExtensions {
public:
    // Merges an effect into the card's features: each extra daub of the features becomes true where
    // the effect's entry at the same index is true (the features' list keeps its length; an entry
    // the effect lacks counts as false), the effect's cell prizes are appended as copies in their
    // order, nothing deduplicated, and the egg stays. The effect may be the features themselves.
    static void Append(CardFeatures& features, const CardFeatures& effect);
    // The cells that the features touch: the indexes of the true extra daubs in ascending order, then
    // the cell of every prize in list order, nothing deduplicated. Prize cells come as the server
    // sent them; check them against the card before indexing it.
    static std::vector<int> GetUpdatedCells(const CardFeatures& features);

    // The first cell that the features daub, -1 when they daub none: the cell that a lucky rocket's
    // effect hit.
    static int GetFirstExtraDaub(const CardFeatures& features);
    // The item of the first coin-booster or instant-win-booster prize on the cell, `None` when the
    // cell carries neither.
    static ItemId GetCellPowerup(const CardFeatures& features, int cellIndex);
};

}  // namespace Tovak::Api
