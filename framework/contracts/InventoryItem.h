#pragma once

#include <cstdint>
#include <optional>

#include "framework/contracts/ApiTypes.h"
#include "platform/core/DateTime.h"

namespace Tovak::Api {
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Framework {

// An amount of one item of the player's inventory, or of a reward.
struct InventoryItem {
    InventoryItem() = default;
    // An absent amount or increment is 0.
    InventoryItem(Api::ItemId itemId, std::optional<std::int32_t> amount,
                  std::optional<std::int32_t> amountIncremented = {},
                  std::optional<Core::DateTime> expirationDate = {})
        : ItemId(itemId),
          Amount(amount.value_or(0)),
          AmountIncremented(amountIncremented.value_or(0)),
          ExpirationDate(expirationDate) {}

    Api::ItemId ItemId{};
    std::int32_t Amount = 0;
    // By how much a purchase raised the amount.
    std::int32_t AmountIncremented = 0;
    // None for an item that does not expire.
    std::optional<Core::DateTime> ExpirationDate;

    // The bingo boosters: ids 6 to 10.
    bool IsBooster() const { return ItemId >= 6 && ItemId <= 10; }
    // The expiry less the time given (negative once expired); without an expiry it counts from the minimum
    // date, a very large negative span, so a caller who cares reads ExpirationDate first.
    Core::TimeSpan ExpireTime(Core::DateTime utcNow) const {
        return ExpirationDate.value_or(Core::DateTime::MinValue()) - utcNow;
    }
    // The item as a reward: its increment when asked for, else its amount.
    Api::RewardItem ToRewardItem(bool useIncrement) const;

    friend bool operator==(const InventoryItem&, const InventoryItem&) = default;
};

}  // namespace Tovak::Framework
