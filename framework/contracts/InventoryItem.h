#pragma once

#include <cstdint>
#include <optional>

#include "framework/contracts/ApiTypes.h"
#include "platform/core/DateTime.h"

namespace Tovak::Framework {

// An amount of one item of the player's inventory, or of a reward.
struct InventoryItem {
    InventoryItem() = default;
    InventoryItem(Api::ItemId itemId, std::int32_t amount, std::optional<Core::DateTime> expirationDate = {})
        : ItemId(itemId), Amount(amount), ExpirationDate(expirationDate) {}

    Api::ItemId ItemId{};
    std::int32_t Amount = 0;
    std::int32_t AmountIncremented = 0;
    // None for an item that does not expire.
    std::optional<Core::DateTime> ExpirationDate;

    // The bingo boosters: ids 6 to 10.
    bool IsBooster() const { return ItemId >= 6 && ItemId <= 10; }

    friend bool operator==(const InventoryItem&, const InventoryItem&) = default;
};

}  // namespace Tovak::Framework
