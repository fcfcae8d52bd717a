#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/contracts/StoreType.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The store's product identifiers: to which tab each belongs, which are bought with coins or are
// subscriptions, and the amount thresholds that pick an amount's picture. The tab lists are beginnings: an
// identifier belongs to the first tab, in table order, with an entry it begins with. The premium boost's
// product is the one value that changes (the premium boost replaces it when its data arrives); the rest is
// fixed. Main thread only.
class StoreConfig {
public:
    static constexpr std::string_view StarterPackOffer = "com.tovak.starterpack.1";
    static constexpr std::string_view ClubMembershipOffer = "com.tovak.membership.1";
    static constexpr std::string_view DefaultPremiumDailyBonusBoostOffer = "com.tovak.30daypremium";

    static const std::string& PremiumDailyBonusBoostOffer();
    static void SetPremiumDailyBonusBoostOffer(std::string productId);

    // The tabs in table order with their entries; built anew on each call with the premium product of
    // that moment. An empty premium product is left out of the offers, so that it never matches.
    static std::vector<std::pair<Framework::StoreType, std::vector<std::string>>> GetStoreTypes();
    // The tab's entries; none for Any.
    static std::vector<std::string> GetStoreItemsByType(Framework::StoreType type);
    // The first tab with an entry the identifier begins with; Any, with an error line, for none.
    static Framework::StoreType GetStoreType(std::string_view productId);
    // Coins for Coins, BingoCredits for BingoCredits, None for every other tab.
    static Api::ItemId GetVirtualCurrency(Framework::StoreType type);
    // Whole and exact matches only.
    static bool IsSoftCurrencyPurchase(std::string_view productId);
    static bool IsSubscriptionPurchase(std::string_view productId);
    // The position of the first threshold above the amount (the number of thresholds when none is); -1 for
    // a currency without thresholds.
    static int GetScaleIndex(Api::ItemId itemId, int amount);

    static const std::vector<std::string>& SoftCurrencyPurchases();
    static const std::vector<std::string>& SubscriptionPurchases();
};

}  // namespace Tovak::Application
