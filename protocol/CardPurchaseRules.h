#pragma once

#include <cstdint>

namespace Tovak::Api {

class BingoBuddyConfig;
class CardPackage;
class MultiplierConfigItem;
class RoundRules;

// What a card purchase costs and which choices the player has: the bet multiplier and the bingo
// buddy, who plays extra cards for the player.
class CardPurchaseRules {
public:
    // Whether the buddy can be switched on in the round: the round allows it and the configuration
    // does not switch it off (no configuration allows it).
    static bool IsBuddyAvailable(const BingoBuddyConfig* config, const RoundRules& rules);
    // The factor by which the buddy multiplies a package's price and cards: `card_multiplier` + 1
    // while it is on (2 without a configuration), 1 while it is off.
    static std::int64_t GetBuddyCardFactor(const BingoBuddyConfig* config, bool buddyOn);
    // The bingo-credit price: `credits_cost` x the bet multiplier x the buddy's factor, held at the
    // ends of the 64-bit range rather than overflowing.
    static std::int64_t GetPrice(const CardPackage& package, std::int64_t multiplier,
                                 std::int64_t buddyFactor);
    // The number of cards shown for the package: `cards_count` x the buddy's factor, held likewise.
    static std::int64_t GetCardsShown(const CardPackage& package, std::int64_t buddyFactor);
    // Whether the multiplier can be chosen: the player's level is at least its `unlock_level` and the
    // round does not disable its value.
    static bool IsMultiplierAvailable(const MultiplierConfigItem& item, int playerLevel,
                                      const RoundRules& rules);
};

}  // namespace Tovak::Api
