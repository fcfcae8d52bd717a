/*
 * Checks the arithmetic and the conditions for buying bingo cards: the factor by which a buddy
 * raises price and card count, and when a buddy or a multiplier may be chosen. The factor is
 * worked out first and then handed to the price and the card count, so both must work with the
 * same one. Results are 64-bit because the products outgrow 32 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "protocol/CardPurchaseRules.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

TEST(CardPurchaseRulesTests, TheBuddyMultipliesPriceAndCardsByItsFactorWhileItIsOn) {
    BingoBuddyConfig one;
    one.set_enabled(true);
    one.set_card_multiplier(1);
    // This configuration is not marked as enabled, yet the case below expects its factor to apply:
    // GetBuddyCardFactor goes by the buddyOn argument and not by that flag.
    BingoBuddyConfig three;
    three.set_card_multiplier(3);
    BingoBuddyConfig largest;
    largest.set_card_multiplier(std::numeric_limits<std::int32_t>::max());

    CardPackage package;
    package.set_credits_cost(10);
    package.set_cards_count(2);

    struct Case {
        std::string name;
        const BingoBuddyConfig* config;
        bool buddyOn;
        std::int64_t factor;
        std::int64_t priceAtMultiplier3;
        std::int64_t cards;
    };
    // A buddy that is on gives 1 plus its card multiplier, and one that is off gives 1. With
    // multiplier 3 the factor is 4, so the price is 10 * 3 * 4 = 120 and the cards are 2 * 4 = 8.
    // A missing configuration counts as card multiplier 1. The largest one gives 2147483648, which
    // no longer fits a signed 32-bit integer.
    const std::vector<Case> cases = {
        {"on with card multiplier 1", &one, true, 2, 60, 4},
        {"off", &one, false, 1, 30, 2},
        {"on with card multiplier 3", &three, true, 4, 120, 8},
        {"on without a configuration", nullptr, true, 2, 60, 4},
        {"off without a configuration", nullptr, false, 1, 30, 2},
        {"on with the largest card multiplier", &largest, true, 2'147'483'648, 64'424'509'440, 4'294'967'296},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t factor = CardPurchaseRules::GetBuddyCardFactor(c.config, c.buddyOn);
        EXPECT_EQ(factor, c.factor);
        EXPECT_EQ(CardPurchaseRules::GetPrice(package, 3, factor), c.priceAtMultiplier3);
        EXPECT_EQ(CardPurchaseRules::GetCardsShown(package, factor), c.cards);
    }

    package.set_credits_cost(std::numeric_limits<std::int32_t>::max());
    // These products exceed 64 bits, so the price has to stop at the limit on its own side instead
    // of wrapping to the other sign.
    EXPECT_EQ(CardPurchaseRules::GetPrice(package, std::numeric_limits<std::int64_t>::max(), 2),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(CardPurchaseRules::GetPrice(package, std::numeric_limits<std::int64_t>::min(), 2),
              std::numeric_limits<std::int64_t>::min());
}

TEST(CardPurchaseRulesTests, TheBuddyNeedsTheRoundAndTheConfigurationAndAMultiplierTheLevelAndTheRound) {
    RoundRules buddyRound;
    buddyRound.set_is_buddy_enabled(true);
    const RoundRules plainRound;
    BingoBuddyConfig enabled;
    enabled.set_enabled(true);
    const BingoBuddyConfig disabled;

    // The round must allow the buddy in every case. A configuration can then still forbid it, but
    // a missing one does not.
    EXPECT_TRUE(CardPurchaseRules::IsBuddyAvailable(&enabled, buddyRound));
    EXPECT_TRUE(CardPurchaseRules::IsBuddyAvailable(nullptr, buddyRound));
    EXPECT_FALSE(CardPurchaseRules::IsBuddyAvailable(&disabled, buddyRound));
    EXPECT_FALSE(CardPurchaseRules::IsBuddyAvailable(&enabled, plainRound));
    EXPECT_FALSE(CardPurchaseRules::IsBuddyAvailable(nullptr, plainRound));

    RoundRules rules;
    rules.add_disabled_multipliers(5);
    rules.add_disabled_multipliers(10);
    struct Case {
        int multiplier;
        int unlockLevel;
        int playerLevel;
        bool available;
    };
    // Level 4 is enough for an unlock level of 4, and level 3 is not. The multipliers 5 and 10 are
    // refused although their unlock level is 0, because the round disables them.
    const std::vector<Case> cases = {
        {3, 4, 4, true},  {3, 4, 9, true},   {3, 4, 3, false},
        {5, 0, 9, false}, {10, 0, 9, false}, {1, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.multiplier) + " at level " + std::to_string(c.playerLevel));
        MultiplierConfigItem item;
        item.set_multiplier(c.multiplier);
        item.set_unlock_level(c.unlockLevel);
        EXPECT_EQ(CardPurchaseRules::IsMultiplierAvailable(item, c.playerLevel, rules), c.available);
    }
}

}  // namespace
}  // namespace Tovak::Api
