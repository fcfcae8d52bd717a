#pragma once

namespace Tovak::Application {

// The store pop-up's tabs.
enum class StoreType {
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

}  // namespace Tovak::Application
