/*
 * Sends a purchase's analytics events, each built from the values passed in plus a list, sometimes
 * empty, of context property names. SetPayoutAnalytics writes the payout's sums into the shared
 * logging context under the amount names these lists use, so it has to run before the events that
 * should carry them. The context is global, which lets the static senders name the same properties
 * without an object. The object itself holds the payout flag, which among these senders gates only
 * the coin purchase event, and the two services SendTransactionConfirmed asks for the dollar price
 * and the player's record.
 */
#include "economy/store/StoreAnalytics.h"

#include <charconv>
#include <cstdint>
#include <map>

#include "economy/contracts/IInAppService.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/ClientPlayerData.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;

namespace {

// Placement is absent because the three senders that use this list read it through Context and put
// it into the event's own data.
const std::vector<std::string> PlatformKeys{"catalog_id",
                                            "credits_amount",
                                            "coins_amount",
                                            "single_daub_booster_amount",
                                            "instant_win_booster_amount",
                                            "triple_booster_amount",
                                            "double_booster_amount",
                                            "coin_booster_amount"};

// The widest list: payout amounts, four balances and player_xp. The amount names have to match the
// keys in the table of SetPayoutAnalytics, so a key renamed there must be renamed in these lists
// too.
const std::vector<std::string> ConfirmedKeys{
    "placement",           "catalog_id",         "credits_amount",        "coins_amount",
    "slot_bucks_amount",   "single_daub_booster_amount", "instant_win_booster_amount", "triple_booster_amount",
    "double_booster_amount", "coin_booster_amount", "coins_balance",       "credits_balance",
    "player_xp",           "boosters_balance",   "daub_hint_balance",     "partner_token_amount",
    "golden_balls_amount"};

// ConfirmedKeys without the four balances and player_xp.
const std::vector<std::string> FailureKeys{
    "placement",           "catalog_id",          "credits_amount",        "coins_amount",
    "slot_bucks_amount",   "single_daub_booster_amount", "instant_win_booster_amount", "triple_booster_amount",
    "double_booster_amount", "coin_booster_amount", "partner_token_amount",  "golden_balls_amount"};

// Of the payout amounts only slot_bucks_amount is named here; the coins, credits and booster
// amounts go with the confirmed event that follows in SendTransactionConfirmed.
const std::vector<std::string> FirstPurchaseKeys{"catalog_id",  "coins_balance",    "credits_balance",
                                                 "slot_bucks_amount", "player_xp", "boosters_balance",
                                                 "daub_hint_balance"};

// ConfirmedKeys without partner_token_amount and golden_balls_amount.
const std::vector<std::string> CoinPurchaseKeys{
    "placement",           "catalog_id",          "credits_amount",        "coins_amount",
    "slot_bucks_amount",   "single_daub_booster_amount", "instant_win_booster_amount", "triple_booster_amount",
    "double_booster_amount", "coin_booster_amount", "coins_balance",        "credits_balance",
    "player_xp",           "boosters_balance",    "daub_hint_balance"};

// The context property's text; empty when it was never set.
std::string Context(std::string_view key) {
    // Properties are typed and PropertyText gives their text form. An unset one becomes an empty
    // string, so the event field is still present, only blank.
    const std::optional<Logging::PropertyValue> value = Logging::GlobalContext::Get(key);
    return value ? Logging::PropertyText(*value) : std::string();
}

std::string_view PurchaseType(bool pending) {
    return pending ? StoreAnalytics::PurchaseTypePending : StoreAnalytics::PurchaseTypeRegular;
}

}  // namespace

StoreAnalytics::StoreAnalytics(std::shared_ptr<IInAppService> inApp, std::shared_ptr<Framework::IPlayerService> player)
    : inApp_(std::move(inApp)), player_(std::move(player)) {}

double StoreAnalytics::LocalPrice(const std::string& localizedPrice) {
    // from_chars ignores the device's locale and takes only a point as the decimal mark, so one
    // text gives the same number on every device.
    double value = 0;
    const auto [end, error] =
        std::from_chars(localizedPrice.data(), localizedPrice.data() + localizedPrice.size(), value);
    // Both checks are needed: from_chars also succeeds on a text that merely starts with a number,
    // and only the end pointer shows what was left unread. "4.99" gives 4.99; "4,99" is read as 4
    // with ",99" left over and so gives 0, as do "$4.99" and an empty text, where no number
    // starts.
    return error == std::errc() && end == localizedPrice.data() + localizedPrice.size() ? value : 0;
}

// Adds up the rows of one item first, since a payout may name it twice: Coins 100 and Coins 50
// give coins_amount 150, the other ten amounts 0 and a total of 150, which sets the flag.
void StoreAnalytics::SetPayoutAnalytics(const std::vector<Api::RewardItem>& payout) {
    std::map<Api::ItemId, std::int64_t> sums;
    for (const Api::RewardItem& reward : payout) {
        sums[reward.item_id()] += reward.amount();
    }
    // Only items in this table count towards the total, so a payout of PullTokens alone leaves the
    // flag false.
    const std::vector<std::pair<const char*, Api::ItemId>> counted{
        {"credits_amount", Api::BingoCredits},
        {"coins_amount", Api::Coins},
        {"slot_bucks_amount", Api::DiveVoded},
        {"lucky_coins_amount", Api::LuckyCoins},
        {"single_daub_booster_amount", Api::SingleDaubBooster},
        {"double_booster_amount", Api::DoubleDaubBooster},
        {"triple_booster_amount", Api::TripleDaubBooster},
        {"instant_win_booster_amount", Api::InstantWinBooster},
        {"coin_booster_amount", Api::CoinBooster},
        {"partner_token_amount", Api::PartnersTokens},
        {"golden_balls_amount", Api::GoldenBallTokens},
    };
    std::int64_t total = 0;
    for (const auto& [key, item] : counted) {
        // The lookup gives 0 for an item the payout lacks, and that 0 is written too, so an amount
        // left by the previous purchase does not appear in this one's events. A sum has to fit 32
        // bits to be reported unchanged.
        const auto amount = static_cast<std::int32_t>(sums[item]);
        Logging::GlobalContext::Set(key, std::int64_t{amount});
        total += amount;
    }
    // Written only when PullTokens are paid; other payouts leave the property as it was.
    if (sums[Api::PullTokens] > 0) {
        Logging::GlobalContext::Set("current_token_balance_source", std::string("ingame_offer"));
    }
    // Assigned either way, so a payout with nothing counted also drops a flag left by an earlier
    // one. ClearPayoutAnalytics resets this flag alone; the amounts stay in the context until the
    // next payout overwrites them.
    payoutAnalyticsSet_ = total > 0;
}

void StoreAnalytics::SendStoreVisit() {
    // No context names are passed here, so game_place is copied into the event's data at the
    // moment of sending.
    AnalyticsEvent::Send(AnalyticsHook::store_visit,
                         AnalyticsData{{"store_exit", false}, {"store_purchase", false}, {"game_place", Context("game_place")}},
                         std::vector<std::string>{});
}

void StoreAnalytics::SendSoftPurchaseAnalytics(const std::string& itemId, std::int32_t coinsPrice) const {
    // Without a counted payout the amounts in the context would be zeros or belong to an earlier
    // purchase, so nothing is sent. The call belongs between SetPayoutAnalytics and
    // ClearPayoutAnalytics.
    if (!payoutAnalyticsSet_) {
        return;
    }
    AnalyticsEvent::Send(AnalyticsHook::store_coin_transaction_confirmed,
                         AnalyticsData{{"shop_item_id", itemId}, {"price", coinsPrice}}, CoinPurchaseKeys);
}

void StoreAnalytics::SendTransactionConfirmed(const std::string& itemId, const std::string& transactionId,
                                              const std::string& isoCurrencyCode, const std::string& localizedPrice,
                                              bool pendingPurchase) const {
    const double price = LocalPrice(localizedPrice);
    // The service or the record may be null; the first-purchase event is then skipped, while the
    // confirmed event below still goes out.
    Framework::ClientPlayerData* record = player_ ? player_->ClientPlayerData() : nullptr;
    if (record != nullptr && !record->IsFirstRealMoneyPurchaseMade) {
        Framework::Log::Info("FirstRealMoneyPurchase event sent");
        AnalyticsEvent::Send(AnalyticsHook::first_real_money_purchase,
                             AnalyticsData{{"shop_item_id", itemId},
                                           {"shop_transaction_id", transactionId},
                                           {"price", price},
                                           {"currency", isoCurrencyCode},
                                           {"shop_purchase_type", PurchaseType(pendingPurchase)}},
                             FirstPurchaseKeys);
        // The flag changes on the record itself, so the next confirmation skips this block. Saving
        // has to come after the change, or the old value would be saved.
        record->IsFirstRealMoneyPurchaseMade = true;
        player_->SaveClientPlayerData();
    }
    // After a first purchase this is the second event with the same transaction id and price.
    // Without an in-app service usd_price is sent as "0.00".
    AnalyticsEvent::Send(AnalyticsHook::store_playfab_transaction_confirmed,
                         AnalyticsData{{"shop_item_id", itemId},
                                       {"shop_transaction_id", transactionId},
                                       {"price", price},
                                       {"usd_price", inApp_ ? inApp_->GetRealMoneyPrice(itemId) : std::string("0.00")},
                                       {"currency", isoCurrencyCode},
                                       {"shop_purchase_type", PurchaseType(pendingPurchase)}},
                         ConfirmedKeys);
}

// Uses the same hook as SendTransactionConfirmed; the resolution field, which that method does not
// send, tells a failure from a success.
void StoreAnalytics::SendTransactionValidationError(const std::string& itemId, const std::string& resolution) {
    AnalyticsEvent::Send(AnalyticsHook::store_playfab_transaction_confirmed,
                         AnalyticsData{{"shop_item_id", itemId}, {"resolution", resolution}}, FailureKeys);
}

void StoreAnalytics::SendSupportButtonPressed(const std::string& itemId, const std::string& transactionId) {
    AnalyticsEvent::Send(AnalyticsHook::store_support_button_pressed,
                         AnalyticsData{{"shop_item_id", itemId}, {"shop_transaction_id", transactionId}},
                         std::vector<std::string>{"catalog_id"});
}

// Takes no pending flag: a start is reported as a regular purchase, and without a transaction id.
void StoreAnalytics::SendPlatformTransactionStart(const std::string& itemId, const std::string& usdPrice) {
    AnalyticsEvent::Send(AnalyticsHook::store_platform_transaction_start,
                         AnalyticsData{{"shop_item_id", itemId},
                                       {"usd_price", usdPrice},
                                       {"shop_purchase_type", PurchaseTypeRegular},
                                       {"placement", Context("placement")}},
                         PlatformKeys);
}

// The local price goes through LocalPrice, so a text with a currency sign is sent as 0, while
// usd_price stays the text it was given.
void StoreAnalytics::SendPlatformTransactionConfirmed(const Purchasing::Product& product, const std::string& usdPrice,
                                                      bool pendingPurchase) {
    AnalyticsEvent::Send(AnalyticsHook::store_platform_transaction_confirmed,
                         AnalyticsData{{"shop_item_id", product.id},
                                       {"shop_transaction_id", product.transactionId},
                                       {"price", LocalPrice(product.localizedPrice)},
                                       {"currency", product.isoCurrencyCode},
                                       {"usd_price", usdPrice},
                                       {"resolution", "transaction_completed"},
                                       {"shop_purchase_type", PurchaseType(pendingPurchase)},
                                       {"placement", Context("placement")}},
                         PlatformKeys);
}

// Uses the hook of SendPlatformTransactionConfirmed, so resolution separates the two: there it is
// fixed as "transaction_completed", here it is the reason passed in. Placement comes through the
// name list instead of the data.
void StoreAnalytics::SendPlatformTransactionFailed(const std::string& itemId, const std::string& reason,
                                                   bool pendingPurchase) {
    AnalyticsEvent::Send(AnalyticsHook::store_platform_transaction_confirmed,
                         AnalyticsData{{"shop_item_id", itemId},
                                       {"resolution", reason},
                                       {"shop_purchase_type", PurchaseType(pendingPurchase)}},
                         std::vector<std::string>{"placement", "catalog_id"});
}

// Unlike the platform's start event, this one has a transaction id to report and may concern a
// pending purchase, so both are passed in.
void StoreAnalytics::SendValidatorTransactionStart(const std::string& itemId, const std::string& usdPrice,
                                                   const std::string& transactionId, bool pendingPurchase) {
    AnalyticsEvent::Send(AnalyticsHook::store_playfab_transaction_start,
                         AnalyticsData{{"shop_item_id", itemId},
                                       {"usd_price", usdPrice},
                                       {"shop_transaction_id", transactionId},
                                       {"shop_purchase_type", PurchaseType(pendingPurchase)},
                                       {"placement", Context("placement")}},
                         PlatformKeys);
}

void StoreAnalytics::SendPurchasesRestored(bool success) {
    AnalyticsEvent::Send(AnalyticsHook::store_purchases_restored, AnalyticsData{{"restore_status", success}},
                         std::vector<std::string>{});
}

}  // namespace Tovak::Application
