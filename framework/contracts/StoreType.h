#pragma once

#include <string>

namespace Tovak::Framework {

// The store's tabs, as pop-ups and offers name them.
enum class StoreType : int {
    // No tab: what an identifier of no tab is classified as.
    Any = -1,
    Offers = 0,
    BingoCredits = 1,
    PowerUps = 2,
    Packs = 3,
    AutoDaubs = 4,
    Coins = 5,
    DiveVoded = 6,
    LuckyCoins = 7,
};

// The tab's name ("LuckyCoins"); its number for any other value.
std::string StoreTypeName(StoreType type);

}  // namespace Tovak::Framework
