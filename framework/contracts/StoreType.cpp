/*
 * Maps each store tab to its enumerator's name, and any other value to its number as text.
 */
#include "framework/contracts/StoreType.h"

namespace Tovak::Framework {

std::string StoreTypeName(StoreType type) {
    switch (type) {
        case StoreType::Any:
            return "Any";
        case StoreType::Offers:
            return "Offers";
        case StoreType::BingoCredits:
            return "BingoCredits";
        case StoreType::PowerUps:
            return "PowerUps";
        case StoreType::Packs:
            return "Packs";
        case StoreType::AutoDaubs:
            return "AutoDaubs";
        case StoreType::Coins:
            return "Coins";
        case StoreType::DiveVoded:
            return "DiveVoded";
        case StoreType::LuckyCoins:
            return "LuckyCoins";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer: 12 gives
    // "12".
    return std::to_string(static_cast<int>(type));
}

}  // namespace Tovak::Framework
