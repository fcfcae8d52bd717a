/*
 * Moves one currency balance to a new amount, reporting the change on the way, and builds the four
 * currencies with their reporting names and alarm levels. Set does nothing for an unchanged
 * amount, so reports follow real changes only.
 */
#include "app/inventory/Balance.h"

#include "framework/analytics/AnalyticsEvent.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application {

using Framework::AnalyticsHook;

void Balance::Set(std::int64_t value) {
    // The property starts at 0, so a first amount of 0 reports nothing.
    const std::int64_t previous = property_.Value();
    if (value == previous) {
        return;
    }
    Logging::GlobalContext::Set(names_.contextKey, value);
    alarm_.Check(value);
    Framework::AnalyticsEvent::Send(
        names_.changeHook,
        Framework::AnalyticsData{{names_.previousKey, previous}, {names_.balanceKey, value}});
    // Written last: observers find the logging context already up to date. Going from 1200 to 900
    // sends previous 1200 and balance 900.
    property_.SetValue(value);
}

Balance Balance::Coins() {
    // The context key and the event's balance key share one text here, as in the other three
    // currencies.
    return Balance(
        {"coins_balance", AnalyticsHook::coins_balance_changed, "coins_previous_balance", "coins_balance"},
        LowBalanceAlarm("coins", {{0, AnalyticsHook::low_balance_coins_0},
                                  {1000, AnalyticsHook::low_balance_coins_1000}}));
}

Balance Balance::BingoCredits() {
    return Balance({"credits_balance", AnalyticsHook::credits_balance_changed, "credits_previous_balance",
                    "credits_balance"},
                   LowBalanceAlarm("credits", {{0, AnalyticsHook::low_balance_credits_0},
                                               {5, AnalyticsHook::low_balance_credits_5},
                                               {10, AnalyticsHook::low_balance_credits_10}}));
}

Balance Balance::DiveVoded() {
    // This currency reports under "bucks" names, so searches in logs and analytics need that word.
    return Balance(
        {"bucks_balance", AnalyticsHook::bucks_balance_changed, "bucks_previous_balance", "bucks_balance"},
        LowBalanceAlarm("bucks", {{0, AnalyticsHook::low_balance_bucks_0},
                                  {1000, AnalyticsHook::low_balance_bucks_1000}}));
}

Balance Balance::LuckyCoins() {
    return Balance({"lucky_coins_balance", AnalyticsHook::lucky_coins_balance_changed,
                    "lucky_coins_previous_balance", "lucky_coins_balance"},
                   LowBalanceAlarm("lucky_coins", {{0, AnalyticsHook::low_balance_lucky_coins_0},
                                                   {100, AnalyticsHook::low_balance_lucky_coins_100}}));
}

}  // namespace Tovak::Application
