/*
 * Reads level and currency balances out of the player's messages, putting missing or oversized
 * values into the range callers expect.
 */
#include "protocol/PlayerInventoryExtensions.h"

#include <algorithm>
#include <limits>

#include "protocol/common.pb.h"

namespace Tovak::Api {

int PlayerInventoryExtensions::GetLevel(const PlayerStats& stats) {
    return stats.level() == 0 ? 1 : stats.level();
}

std::optional<std::int64_t> PlayerInventoryExtensions::GetBalance(const PlayerWallet& wallet,
                                                                  ItemId currency) {
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // Switching on the plain number lets item ids other than the four currencies fall to the
    // default.
    switch (static_cast<int>(currency)) {
        case BingoCredits:
            return wallet.bc();
        case Coins:
            return wallet.co();
        case DiveVoded:
            // Capped before the cast: 2^63 becomes 2^63 - 1 instead of a negative balance.
            return static_cast<std::int64_t>(std::min(wallet.sb(), largest));
        case LuckyCoins:
            return wallet.lc();
        default:
            return std::nullopt;
    }
}

}  // namespace Tovak::Api
