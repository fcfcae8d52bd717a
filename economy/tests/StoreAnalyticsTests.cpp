#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/tests/StoreFixture.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application::Testing {
namespace {

using Strings = std::vector<std::string>;

class StoreAnalyticsTest : public StoreFixture {
protected:
    std::string Context(const char* key) const {
        const auto value = Logging::GlobalContext::Get(key);
        return value ? Logging::PropertyText(*value) : "(unset)";
    }
    // The analytics lines that begin with the hook.
    Strings Events(const std::string& hook) const {
        Strings events;
        for (const std::string& line : log.Lines()) {
            if (line.starts_with("ANALYTICS|" + hook + ",")) {
                events.push_back(line);
            }
        }
        return events;
    }
};

TEST_F(StoreAnalyticsTest, ThePayoutOfTheItemStaysTheContextOfARealMoneyPurchase) {
    LogIn();
    api->validation = [] { return FakeStoreApi::Answer(Granted("DoubleDaubBooster", 3, 3)); };
    PurchaseLog seen;
    Buy("com.tovak.coins.1", seen);
    EXPECT_EQ(Context("coins_amount"), "5000");
    Deliver("com.tovak.coins.1", "GPA.1");
    Settle();
    EXPECT_EQ(Context("coins_amount"), "5000") << "the result's boosters do not overwrite it";
    EXPECT_EQ(Context("double_booster_amount"), "0");
    EXPECT_EQ(Events("first_real_money_purchase").size(), 1u);
    EXPECT_EQ(Events("store_playfab_transaction_confirmed").size(), 1u);
    EXPECT_TRUE(player->record->IsFirstRealMoneyPurchaseMade);
    EXPECT_EQ(Events("store_platform_transaction_start").size(), 1u);
    EXPECT_EQ(Events("store_playfab_transaction_start").size(), 1u);

    // The second purchase of the player: the confirmed event alone.
    Buy("com.tovak.luckycoins.1", seen);
    Deliver("com.tovak.luckycoins.1", "GPA.2");
    Settle();
    EXPECT_EQ(Events("first_real_money_purchase").size(), 1u);
    const Strings confirmed = Events("store_playfab_transaction_confirmed");
    ASSERT_EQ(confirmed.size(), 2u);
    EXPECT_NE(confirmed[1].find("usd_price: 0.99"), std::string::npos) << confirmed[1];
    EXPECT_NE(confirmed[1].find("currency: EUR"), std::string::npos) << confirmed[1];
}

TEST_F(StoreAnalyticsTest, AFailedValidationReportsItsResolutionWithoutAPrice) {
    LogIn();
    api->validation = [] { return FakeStoreApi::Fail<Api::PurchaseValidationResponse>(HttpError(400)); };
    PurchaseLog seen;
    Buy("com.tovak.coins.1", seen);
    Deliver("com.tovak.coins.1", "GPA.1");
    Settle();
    const Strings confirmed = Events("store_playfab_transaction_confirmed");
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_NE(confirmed[0].find("resolution: "), std::string::npos);
    EXPECT_EQ(confirmed[0].find("price"), std::string::npos) << confirmed[0];
    EXPECT_EQ(confirmed[0].find("currency"), std::string::npos) << confirmed[0];
    EXPECT_EQ(Events("store_support_button_pressed").size(), 1u) << "the error pop-up closed";
}

TEST_F(StoreAnalyticsTest, ACoinPurchaseOfNothingCountedSendsNoCoinEvent) {
    LogIn();
    Logging::GlobalContext::Set("current_token_balance_source", std::string("earlier"));
    api->softReply = [] { return FakeStoreApi::Answer(Granted("AutoDaubBooster", 5, 2)); };
    PurchaseLog seen;
    Buy("com.tovak.powerups.5", seen, true);
    EXPECT_EQ(seen.lines, Strings{"callback true result"});
    EXPECT_TRUE(Events("store_coin_transaction_confirmed").empty());
    EXPECT_FALSE(store->Analytics().IsPayoutAnalyticsSet());
    EXPECT_EQ(Context("current_token_balance_source"), "earlier") << "no pull tokens leave it";
    EXPECT_EQ(Context("store_purchase"), "True");
}

}  // namespace
}  // namespace Tovak::Application::Testing
