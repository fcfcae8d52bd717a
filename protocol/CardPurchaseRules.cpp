/*
 * Works out the price and card count of a package and which extras the player may choose.
 * GetBuddyCardFactor supplies the factor that GetPrice and GetCardsShown take, so both should be
 * given the same one for a purchase.
 */
#include "protocol/CardPurchaseRules.h"

#include <algorithm>
#include <limits>

#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        // An overflow means neither factor is 0, so equal signs would have given a positive
        // product and the upper limit applies.
        return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max()
                                  : std::numeric_limits<std::int64_t>::min();
    }
    return product;
}

}  // namespace

bool CardPurchaseRules::IsBuddyAvailable(const BingoBuddyConfig* config, const RoundRules& rules) {
    return rules.is_buddy_enabled() && (config == nullptr || config->enabled());
}

std::int64_t CardPurchaseRules::GetBuddyCardFactor(const BingoBuddyConfig* config, bool buddyOn) {
    if (!buddyOn) {
        return 1;
    }
    // Widened to 64 bits before the + 1, so the largest 32-bit multiplier does not overflow. A
    // multiplier of 3 gives 4.
    return config == nullptr ? 2 : std::int64_t{config->card_multiplier()} + 1;
}

std::int64_t CardPurchaseRules::GetPrice(const CardPackage& package, std::int64_t multiplier,
                                         std::int64_t buddyFactor) {
    // A cost of 50 with multiplier 2 and factor 3 gives 300. A first product held at the maximum
    // stays there for any factor of 1 or more.
    return SaturatingProduct(SaturatingProduct(package.credits_cost(), multiplier), buddyFactor);
}

std::int64_t CardPurchaseRules::GetCardsShown(const CardPackage& package, std::int64_t buddyFactor) {
    return SaturatingProduct(package.cards_count(), buddyFactor);
}

bool CardPurchaseRules::IsMultiplierAvailable(const MultiplierConfigItem& item, int playerLevel,
                                              const RoundRules& rules) {
    const auto& disabled = rules.disabled_multipliers();
    return playerLevel >= item.unlock_level() &&
           std::find(disabled.begin(), disabled.end(), item.multiplier()) == disabled.end();
}

}  // namespace Tovak::Api
