#pragma once

#include <cstdint>

#include "framework/contracts/ApiTypes.h"

namespace Tovak::Framework {

// An amount of one item of the player's inventory, or of a reward.
struct InventoryItem {
    Api::ItemId ItemId{};
    std::int32_t Amount = 0;

    // The bingo boosters: ids 6 to 10.
    bool IsBooster() const { return ItemId >= 6 && ItemId <= 10; }

    friend bool operator==(const InventoryItem&, const InventoryItem&) = default;
};

}  // namespace Tovak::Framework
