/*
 * Answers questions about product identifiers from tables held in code. GetStoreTypes builds the
 * tab table, and both lookups, tab to entries and identifier to tab, walk a fresh copy of it, so
 * they follow a change of the premium product at once. The soft-currency and subscription lists
 * stand apart from that table: they are fixed, compared whole, and name products that also belong
 * to a tab.
 */
#include "economy/contracts/store/StoreConfig.h"

#include <algorithm>
#include <utility>

#include "framework/logging/Log.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {

using Framework::StoreType;

namespace {

// The single shared string behind the getter, the setter and the tab table. Being local to the
// function, it is set up on first use, whatever order other statics start in.
std::string& PremiumOffer() {
    static std::string offer(StoreConfig::DefaultPremiumDailyBonusBoostOffer);
    return offer;
}

// Builds "com.tovak.<family>.<number>" for each number, so "coins" and 1 give "com.tovak.coins.1".
// The numbers are listed one by one since a family may start late or skip one, as powerups and
// autodaub do.
std::vector<std::string> Numbered(std::string_view family, std::initializer_list<int> numbers) {
    std::vector<std::string> ids;
    for (const int number : numbers) {
        ids.push_back("com.tovak." + std::string(family) + "." + std::to_string(number));
    }
    return ids;
}

bool Contains(const std::vector<std::string>& ids, std::string_view productId) {
    return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

}  // namespace

// The reference is to the shared string itself, so a caller that keeps it sees later changes; copy
// it to hold on to the present value.
const std::string& StoreConfig::PremiumDailyBonusBoostOffer() { return PremiumOffer(); }

void StoreConfig::SetPremiumDailyBonusBoostOffer(std::string productId) { PremiumOffer() = std::move(productId); }

std::vector<std::pair<StoreType, std::vector<std::string>>> StoreConfig::GetStoreTypes() {
    std::vector<std::string> offers{std::string(StarterPackOffer), std::string(ClubMembershipOffer)};
    // An empty entry is the beginning of every identifier, and with Offers first in the table it
    // would claim all products.
    if (!PremiumOffer().empty()) {
        offers.push_back(PremiumOffer());
    }
    // Ends in a dot on purpose: any bundle number matches, so "com.tovak.storebundle.7" falls
    // under Offers.
    offers.emplace_back("com.tovak.storebundle.");
    return {
        {StoreType::Offers, std::move(offers)},
        {StoreType::Coins, Numbered("coins", {1, 2, 3, 4, 5, 6})},
        {StoreType::BingoCredits, Numbered("bingocredits", {1, 2, 3, 4, 5, 6})},
        {StoreType::DiveVoded, Numbered("divevoded", {1, 2, 3})},
        {StoreType::LuckyCoins, Numbered("luckycoins", {1, 2, 3})},
        {StoreType::Packs, Numbered("pack", {1, 2, 3, 4})},
        {StoreType::PowerUps, Numbered("powerups", {3, 4, 5, 6, 7, 8})},
        {StoreType::AutoDaubs, Numbered("autodaub", {1, 2, 4, 5, 6})},
    };
}

std::vector<std::string> StoreConfig::GetStoreItemsByType(StoreType type) {
    for (auto& [tab, ids] : GetStoreTypes()) {
        // The table is a temporary that lives as long as the loop, which is why the entries can be
        // moved out instead of copied.
        if (tab == type) {
            return std::move(ids);
        }
    }
    return {};
}

StoreType StoreConfig::GetStoreType(std::string_view productId) {
    for (const auto& [tab, ids] : GetStoreTypes()) {
        for (const std::string& entry : ids) {
            // The entry is the prefix and the product the longer text: "com.tovak.coins.1" matches
            // itself and anything that continues it. Table order settles a tie, so a new entry
            // that begins like an older one must be placed with care.
            if (productId.starts_with(entry)) {
                return tab;
            }
        }
    }
    Framework::Log::Error("Cannot determine StoreType for purchase '" + std::string(productId) + "', ignored");
    return StoreType::Any;
}

Api::ItemId StoreConfig::GetVirtualCurrency(StoreType type) {
    switch (type) {
        case StoreType::Coins:
            return Api::Coins;
        case StoreType::BingoCredits:
            return Api::BingoCredits;
        default:
            return Api::None;
    }
}

const std::vector<std::string>& StoreConfig::SoftCurrencyPurchases() {
    static const std::vector<std::string> ids{"com.tovak.powerups.5", "com.tovak.powerups.6"};
    return ids;
}

// Its entries cross tabs: the autodaub product is listed under AutoDaubs and the membership under
// Offers, so the tab alone does not tell whether a product is a subscription.
const std::vector<std::string>& StoreConfig::SubscriptionPurchases() {
    static const std::vector<std::string> ids{"com.tovak.autodaub.4", std::string(ClubMembershipOffer)};
    return ids;
}

bool StoreConfig::IsSoftCurrencyPurchase(std::string_view productId) {
    return Contains(SoftCurrencyPurchases(), productId);
}

bool StoreConfig::IsSubscriptionPurchase(std::string_view productId) {
    return Contains(SubscriptionPurchases(), productId);
}

int StoreConfig::GetScaleIndex(Api::ItemId itemId, int amount) {
    static const std::map<Api::ItemId, std::vector<int>> scales{{Api::Coins, {1000, 2500}},
                                                                {Api::BingoCredits, {5, 15}}};
    const auto found = scales.find(itemId);
    if (found == scales.end()) {
        return -1;
    }
    const std::vector<int>& thresholds = found->second;
    // An amount equal to a threshold counts as past it. For Coins, 999 gives 0, 1000 and 2499 give
    // 1, and 2500 gives 2. The search needs the thresholds in ascending order.
    return static_cast<int>(std::upper_bound(thresholds.begin(), thresholds.end(), amount) - thresholds.begin());
}

}  // namespace Tovak::Application
