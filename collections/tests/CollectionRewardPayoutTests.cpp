/*
 * Checks that a reward list with the round's multipliers already applied is turned back into the
 * amounts to show before multiplying.
 */
#include "collections/CollectionRewardPayout.h"

#include <gtest/gtest.h>

#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application {
namespace {

Api::RewardItem Line(Api::ItemId item, int amount) {
    Api::RewardItem line;
    line.set_item_id(item);
    line.set_amount(amount);
    return line;
}

TEST(CollectionRewardPayoutTest, TheShownPayoutBeforeTheMultipliers) {
    struct Case {
        Api::ItemId item;
        int amount;
        int multiplier;
        float xpMultiplier;
        int shown;
    };
    // Experience is divided by its own multiplier, 50 / 2.5 = 20, and halves go to the even
    // number: 2.5 gives 2 and 3.5 gives 4. Credits drop the fraction, so 7 / 2 gives 3, and the
    // booster is not divided. With a multiplier of 1 even the experience stays whole, whatever its
    // own multiplier says.
    const Case cases[] = {
        {Api::Coins, 300, 2, 2.5f, 150},
        {Api::Xp, 50, 2, 2.5f, 20},
        {Api::Xp, 5, 2, 2.0f, 2},
        {Api::Xp, 7, 2, 2.0f, 4},
        {Api::BingoCredits, 7, 2, 2.0f, 3},
        {Api::DoubleDaubBooster, 3, 2, 2.0f, 3},
        {Api::Xp, 50, 1, 2.5f, 50},
        {Api::Coins, 300, 1, 2.5f, 300},
        // An absent XP multiplier reads as 0: the experience stays as given.
        {Api::Xp, 50, 2, 0.0f, 50},
        {Api::Xp, 50, 2, -1.0f, 50},
    };
    for (const Case& c : cases) {
        const std::vector<Api::RewardItem> shown =
            CollectionRewardPayout::BeforeMultiplying({Line(c.item, c.amount)}, c.multiplier, c.xpMultiplier);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].amount(), c.shown)
            << c.item << " " << c.amount << " x" << c.multiplier << " xp x" << c.xpMultiplier;
    }
}

}  // namespace
}  // namespace Tovak::Application
