#pragma once

#include <cstdint>
#include <optional>

namespace Tovak::Api {

class PlayerStats;
class PlayerWallet;
enum ItemId : int;

// Reading the player's inventory as the server reports it.
class PlayerInventoryExtensions {
public:
    // The player's level; an absent level (0) is level 1.
    static int GetLevel(const PlayerStats& stats);
    // The balance of one of the four currencies, each held as a signed 64-bit amount; the unsigned
    // slot-bucks field is held at the largest signed amount when it is above it. None for an item
    // that is no currency.
    static std::optional<std::int64_t> GetBalance(const PlayerWallet& wallet, ItemId currency);
};

}  // namespace Tovak::Api
