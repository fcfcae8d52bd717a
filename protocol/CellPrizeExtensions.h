#pragma once

namespace Tovak::Api {

class CellPrize;
enum ItemId : int;

// Questions asked of a prize that lies on a card cell.
class CellPrizeExtensions {
public:
    // How many entries of the prize's reward items name the item: a count of entries, not a sum of
    // amounts.
    static int GetRewardsCount(const CellPrize& prize, ItemId itemId);
    // Whether there is a prize and it carries a collection item.
    static bool HasCollection(const CellPrize* prize);
};

}  // namespace Tovak::Api
