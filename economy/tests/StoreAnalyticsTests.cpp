/*
 * Runs real-money and coin purchases through the store and checks the analytics they leave behind.
 * A test scripts the server's answer, then buys; a real-money purchase is also handed over by
 * Deliver and run to its end by Settle. The results are read from three places: the captured log
 * lines, the event objects held by the log appender, and the global logging context. The log is
 * not cleared within a test, so event counts add up over its purchases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "economy/tests/StoreFixture.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application::Testing {
namespace {

using Strings = std::vector<std::string>;

class StoreAnalyticsTest : public StoreFixture {
protected:
    // An unset key reads as "(unset)", so a failed comparison prints plain text and no empty value
    // is dereferenced.
    std::string Context(const char* key) const {
        const auto value = Logging::GlobalContext::Get(key);
        return value ? Logging::PropertyText(*value) : "(unset)";
    }
    // The analytics lines that begin with the hook.
    Strings Events(const std::string& hook) const {
        Strings events;
        for (const std::string& line : log.Lines()) {
            // The comma ends the hook's name, so a hook that begins another one's name does not
            // match it: "store_playfab_transaction" would not count
            // "store_playfab_transaction_start".
            if (line.starts_with("ANALYTICS|" + hook + ",")) {
                events.push_back(line);
            }
        }
        return events;
    }
};

TEST_F(StoreAnalyticsTest, ThePayoutOfTheItemStaysTheContextOfARealMoneyPurchase) {
    LogIn();
    // The item pays coins while the server's answer names boosters. The two differ on purpose, so
    // the context shows which of them filled it.
    api->validation = [] { return FakeStoreApi::Answer(Granted("DoubleDaubBooster", 3, 3)); };
    PurchaseLog seen;
    Buy("com.tovak.coins.1", seen);
    // The item's payout is in the context before the platform has delivered anything; the same
    // value must still stand after the validation.
    EXPECT_EQ(Context("coins_amount"), "5000");
    Deliver("com.tovak.coins.1", "GPA.1");
    Settle();
    EXPECT_EQ(Context("coins_amount"), "5000") << "the result's boosters do not overwrite it";
    // The answer granted three of these boosters, yet the item itself holds none, so the item's
    // zero stays.
    EXPECT_EQ(Context("double_booster_amount"), "0");
    EXPECT_EQ(Events("first_real_money_purchase").size(), 1u);
    EXPECT_EQ(Events("store_playfab_transaction_confirmed").size(), 1u);
    // The record's flag is set by the first purchase, and the second one below runs with it
    // already set.
    EXPECT_TRUE(player->record->IsFirstRealMoneyPurchaseMade);
    EXPECT_EQ(Events("store_platform_transaction_start").size(), 1u);
    EXPECT_EQ(Events("store_playfab_transaction_start").size(), 1u);

    // The second purchase of the player: the confirmed event alone.
    Buy("com.tovak.luckycoins.1", seen);
    Deliver("com.tovak.luckycoins.1", "GPA.2");
    Settle();
    // Still one after two purchases: the count covers the whole test, so a second event would make
    // it two.
    EXPECT_EQ(Events("first_real_money_purchase").size(), 1u);
    const Strings confirmed = Events("store_playfab_transaction_confirmed");
    // Stops the test here if the second event is missing, since the lines below index it.
    ASSERT_EQ(confirmed.size(), 2u);
    EXPECT_NE(confirmed[1].find("usd_price: 0.99"), std::string::npos) << confirmed[1];
    EXPECT_NE(confirmed[1].find("currency: EUR"), std::string::npos) << confirmed[1];
}

// Each event of a real-money purchase: its data keys in order, the context properties it names (before the
// logging layer's own) and the types of its price values.
TEST_F(StoreAnalyticsTest, EachEventOfARealMoneyPurchaseCarriesItsKeysInOrderAndItsContextList) {
    LogIn();
    api->validation = [] { return FakeStoreApi::Answer(Granted("Coins", 5000, 5000)); };
    PurchaseLog seen;
    Buy("com.tovak.coins.1", seen);
    Deliver("com.tovak.coins.1", "GPA.1");
    Settle();
    // Shared by the three rows of events sent before the server's answer.
    const Strings platform = {"catalog_id",           "credits_amount",        "coins_amount",
                              "single_daub_booster_amount", "instant_win_booster_amount", "triple_booster_amount",
                              "double_booster_amount", "coin_booster_amount"};
    // One expected event: the hook to look for, all its data keys, and the leading part of its
    // context keys.
    struct Row {
        Framework::AnalyticsHook hook;
        Strings data;
        Strings context;
    };
    const std::vector<Row> rows = {
        {Framework::AnalyticsHook::store_platform_transaction_start,
         {"shop_item_id", "usd_price", "shop_purchase_type", "placement"}, platform},
        {Framework::AnalyticsHook::store_platform_transaction_confirmed,
         {"shop_item_id", "shop_transaction_id", "price", "currency", "usd_price", "resolution", "shop_purchase_type",
          "placement"},
         platform},
        {Framework::AnalyticsHook::store_playfab_transaction_start,
         {"shop_item_id", "usd_price", "shop_transaction_id", "shop_purchase_type", "placement"}, platform},
        {Framework::AnalyticsHook::first_real_money_purchase,
         {"shop_item_id", "shop_transaction_id", "price", "currency", "shop_purchase_type"},
         {"catalog_id", "coins_balance", "credits_balance", "slot_bucks_amount", "player_xp", "boosters_balance",
          "daub_hint_balance"}},
        {Framework::AnalyticsHook::store_playfab_transaction_confirmed,
         {"shop_item_id", "shop_transaction_id", "price", "usd_price", "currency", "shop_purchase_type"},
         {"placement", "catalog_id", "credits_amount", "coins_amount", "slot_bucks_amount", "single_daub_booster_amount",
          "instant_win_booster_amount", "triple_booster_amount", "double_booster_amount", "coin_booster_amount",
          "coins_balance", "credits_balance", "player_xp", "boosters_balance", "daub_hint_balance",
          "partner_token_amount", "golden_balls_amount"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(Framework::ToString(row.hook)));
        // The first event with the row's hook is taken and later ones are passed over. Log entries
        // whose message is not an analytics event give null and are skipped.
        const Framework::AnalyticsEvent* sent = nullptr;
        for (const auto& entry : log.Appender().Entries()) {
            const auto* event = entry.event.message.As<Framework::AnalyticsEvent>();
            if (event != nullptr && event->Hook == row.hook && sent == nullptr) {
                sent = event;
            }
        }
        ASSERT_NE(sent, nullptr);
        ASSERT_TRUE(sent->Data.has_value());
        Strings keys;
        for (const auto& [key, value] : sent->Data->Entries()) {
            keys.push_back(key);
            // The two prices differ in type: the local one is a number, the dollar one a text with
            // two decimals. An event with neither key passes through here unchecked, and the key
            // comparison after the loop covers its absence.
            if (key == "price") {
                EXPECT_TRUE(std::holds_alternative<double>(value.Get())) << "the local price is a number";
            }
            if (key == "usd_price") {
                // Must stop the test on a wrong type, because std::get on the next line would
                // throw.
                ASSERT_TRUE(std::holds_alternative<std::string>(value.Get()));
                EXPECT_EQ(std::get<std::string>(value.Get()), "4.99");
            }
        }
        EXPECT_EQ(keys, row.data);
        // Compares only as many keys as the row lists, since the logging layer's own keys follow
        // them. The minimum keeps the end iterator inside the list: with 7 keys expected and 5
        // present, 5 are copied and the comparison fails instead of reading past the end.
        EXPECT_EQ(Strings(sent->ContextKeys.begin(),
                          sent->ContextKeys.begin() + static_cast<std::ptrdiff_t>(
                                                          std::min(row.context.size(), sent->ContextKeys.size()))),
                  row.context);
    }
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
    // The bare word also matches inside "usd_price", so this one search rules out both price keys.
    EXPECT_EQ(confirmed[0].find("price"), std::string::npos) << confirmed[0];
    EXPECT_EQ(confirmed[0].find("currency"), std::string::npos) << confirmed[0];
    EXPECT_EQ(Events("store_support_button_pressed").size(), 1u) << "the error pop-up closed";
}

TEST_F(StoreAnalyticsTest, ACoinPurchaseOfNothingCountedSendsNoCoinEvent) {
    LogIn();
    // A value set beforehand tells "left alone" apart from "never set" in the check below.
    Logging::GlobalContext::Set("current_token_balance_source", std::string("earlier"));
    api->softReply = [] { return FakeStoreApi::Answer(Granted("AutoDaubBooster", 5, 2)); };
    PurchaseLog seen;
    // The last argument makes it a coin purchase, answered by softReply. No Deliver or Settle
    // follows: the callback has already run when Buy returns.
    Buy("com.tovak.powerups.5", seen, true);
    EXPECT_EQ(seen.lines, Strings{"callback true result"});
    EXPECT_TRUE(Events("store_coin_transaction_confirmed").empty());
    EXPECT_FALSE(store->Analytics().IsPayoutAnalyticsSet());
    EXPECT_EQ(Context("current_token_balance_source"), "earlier") << "no pull tokens leave it";
    // The context still records the purchase, though no coin event was sent for it.
    EXPECT_EQ(Context("store_purchase"), "True");
}

}  // namespace
}  // namespace Tovak::Application::Testing
