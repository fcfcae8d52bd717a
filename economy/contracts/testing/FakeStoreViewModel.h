/*
 * Supplies a store for tests: catalogue items with chosen values, and a view model that serves
 * them from maps and records what is asked of it. A test fills the maps by product id, and the
 * lookups read them on each call. Purchases do not complete by themselves: Purchase queues the
 * request with its callback, and Finish later runs the callbacks, oldest first. Events and
 * progress flags are separate from that queue, so a test raises or sets them itself where the code
 * under test depends on them.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/StoreTimedLimit.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Application {

// A catalogue item a test makes with its values: a real-money price in dollars, no bundle; its custom data
// of the record type T, which the test may replace through CustomData.
template <class T>
class FakeStoreItemOf final : public IStoreItem<T> {
public:
    // Sets what is fixed for the item's lifetime; the payout, display name and custom data can
    // still be changed afterwards.
    FakeStoreItemOf(std::string id, float price, bool hasUnlockable = false)
        : id_(std::move(id)), price_(price), hasUnlockable_(hasUnlockable) {}
    const std::string& Id() const override { return id_; }
    const T& CustomData() const override { return data_; }
    // Both overloads give the same object, so what a test writes through this one is seen by code
    // that holds the item as const.
    T& CustomData() override { return data_; }
    std::int32_t Amount() const override { return 0; }
    std::vector<Api::RewardItem> BundledItems() const override { return {}; }
    const Api::Unlockable* BundledUnlockable() const override { return nullptr; }
    // A bare flag: BundledUnlockable stays null even when this is true.
    bool HasUnlockable() const override { return hasUnlockable_; }
    std::int32_t GetBundledItemAmount(Api::ItemId) const override { return 0; }
    // Tested on each call, so setting the name later takes effect, and setting it back to empty
    // restores the id.
    const std::string& DisplayName() const override { return displayName.empty() ? id_ : displayName; }
    const std::string& Description() const override { return id_; }
    // Drops the cents rather than rounding: a price of 4.99 gives 4. Unlike FakeCatalogItemOf,
    // this item answers both kinds of price and never throws.
    std::int32_t CoinsPrice() const override { return static_cast<std::int32_t>(price_); }
    float Price() const override { return price_; }
    bool HasSale() const override { return false; }
    std::vector<Api::RewardItem> GetPayout() const override { return payout; }

    // What the item grants and its name, as a test sets them (the id when no name is set).
    std::vector<Api::RewardItem> payout;
    std::string displayName;

private:
    std::string id_;
    float price_;
    bool hasUnlockable_;
    // Default-constructed, so T must be a concrete type with a default constructor.
    T data_;
};

// The custom data of a catalogue item with every value open to the test.
struct FakeItemData final : IStoreItemData {
    using IStoreCustomData::bonus_;
    using IStoreCustomData::cardTypes_;
    using IStoreCustomData::label_;
    using IStoreCustomData::minCards_;
    using IStoreCustomData::minStarsCount_;
    using IStoreCustomData::momentsPacks_;
    using IStoreCustomData::priceDefault_;
    using IStoreItemData::amountDefault_;
    using IStoreItemData::order_;
    using IStoreItemData::specialBackground_;
};

// As in FakeItemData, the using-declarations only make inherited fields public. They add no
// storage, so a value set here is the one the base class itself holds.
struct FakeOfferData final : IStoreOfferItemData {
    using IStoreCustomData::bonus_;
    using IStoreCustomData::label_;
    using IStoreCustomData::priceDefault_;
};

struct FakeStarterPackData final : IStoreStarterPackOfferData {
    using IStoreCustomData::label_;
    using IStoreCustomData::priceDefault_;
    using IStoreStarterPackOfferData::autoDaubBoosterValuePrice_;
    using IStoreStarterPackOfferData::bingoCreditsValuePrice_;
    using IStoreStarterPackOfferData::boosterValuePrice_;
    using IStoreStarterPackOfferData::coinsValuePrice_;
    using IStoreStarterPackOfferData::timerUntil_;
    using IStoreStarterPackOfferData::totalValueDiscountPrice_;
    using IStoreStarterPackOfferData::totalValuePrice_;
};

// A catalogue item whose every value the test sets: a real-money price in dollars or a coin price (the
// other throws as the store's items do), the amount of its tab's currency, its bundle and payout.
template <class TInterface, class TData>
class FakeCatalogItemOf final : public IStoreItem<TInterface> {
public:
    // The parameter has the same name as the member: outside the brackets id is the member, inside
    // it is the parameter being moved from.
    explicit FakeCatalogItemOf(std::string id) : id(std::move(id)) {}
    const std::string& Id() const override { return id; }
    // Returned through the interface type, so TData has to derive from TInterface; the test sets
    // the concrete fields through data.
    const TInterface& CustomData() const override { return data; }
    TInterface& CustomData() override { return data; }
    std::int32_t Amount() const override { return amount; }
    std::vector<Api::RewardItem> BundledItems() const override { return bundled; }
    const Api::Unlockable* BundledUnlockable() const override { return nullptr; }
    bool HasUnlockable() const override { return false; }
    std::int32_t GetBundledItemAmount(Api::ItemId item) const override {
        // Stops at the first entry for the item and does not add up repeats: entries of 100 and 50
        // for one item give 100. An item that is not in the bundle gives 0.
        for (const Api::RewardItem& reward : bundled) {
            if (reward.item_id() == item) {
                return static_cast<std::int32_t>(reward.amount());
            }
        }
        return 0;
    }
    const std::string& DisplayName() const override { return displayName; }
    const std::string& Description() const override { return description; }
    std::int32_t CoinsPrice() const override {
        // An optional separates "not priced in coins" from a price of 0, which is returned
        // normally.
        if (!coinsPrice) {
            throw std::logic_error(id + " is not priced in coins");
        }
        return *coinsPrice;
    }
    float Price() const override {
        // The exception type matters: GetLocalizedPrice catches std::logic_error to turn a missing
        // dollar price into no text. A fresh item has neither price, so both getters throw until
        // the test sets one.
        if (!price) {
            throw std::logic_error(id + " is not priced in real money");
        }
        return *price;
    }
    bool HasSale() const override { return false; }
    // Independent of the bundle: filling bundled does not change the payout, and the reverse.
    std::vector<Api::RewardItem> GetPayout() const override { return payout; }

    std::string id;
    TData data;
    std::int32_t amount = 0;
    std::vector<Api::RewardItem> bundled;
    std::string displayName;
    std::string description;
    std::optional<std::int32_t> coinsPrice;
    std::optional<float> price;
    std::vector<Api::RewardItem> payout;
};

using FakeCatalogItem = FakeCatalogItemOf<IStoreItemData, FakeItemData>;
using FakeOfferItem = FakeCatalogItemOf<IStoreOfferItemData, FakeOfferData>;
using FakeStarterPackItem = FakeCatalogItemOf<IStoreStarterPackOfferData, FakeStarterPackData>;
using FakeStoreItem = FakeStoreItemOf<IStoreOfferItemData>;

// Starts with an empty id, no transaction id and no items. Finish passes a new one of these when
// the test gives no result.
class FakePurchaseResult final : public IPurchaseResult {
public:
    const std::string& Id() const override { return id; }
    const std::optional<std::string>& TransactionId() const override { return transactionId; }
    const std::vector<Framework::InventoryItem>& Items() const override { return items; }
    std::string id;
    std::optional<std::string> transactionId;
    std::vector<Framework::InventoryItem> items;
};

// Items a test puts in the catalogue; purchases are recorded and held until the test ends them (Finish).
// The platform's price text of an item is its price in dollars unless the test sets one.
class FakeStoreViewModel final : public IStoreViewModel {
public:
    // Keeps the product id and not the item, so the record does not extend the item's life.
    struct PurchaseCall {
        std::string productId;
        bool softCurrency;
        PurchaseCallback callback;
    };

    Core::Event<std::shared_ptr<const IPurchaseResult>>& PendingPurchaseCompleted() override {
        return pendingPurchaseCompleted;
    }
    PurchaseResultHandler& PurchaseCompleted() override { return purchaseCompleted; }
    Core::Event<Framework::StoreType, bool>& OnOpen() override { return onOpen; }
    Core::Event<>& OnInitialized() override { return onInitialized; }
    Core::Event<>& OnCatalogInitialized() override { return onCatalogInitialized; }
    // Always true, so code that waits for the catalogue goes ahead at once; onCatalogInitialized
    // is still there for a test to raise.
    bool IsCatalogInitialized() const override { return true; }
    // Reads the field only. A purchase held in the queue does not set it.
    bool IsPurchaseInProgress() const override { return isPurchaseInProgress; }
    bool IsInAppPurchaseInProgress() const override { return isInAppPurchaseInProgress; }
    bool IsRestorePurchaseInProgress() const override { return isRestorePurchaseInProgress; }
    const std::string& CatalogName() const override { return catalogName; }
    bool IsRestorePurchasesSupported() const override { return false; }
    std::shared_ptr<const IStoreItem<IStoreItemData>> ItemScrollTo() const override { return itemScrollTo; }
    void SetItemScrollTo(std::shared_ptr<const IStoreItem<IStoreItemData>> item) override {
        itemScrollTo = std::move(item);
    }
    void OpenPopup(Framework::StoreType storeType, bool activateRewardedVideoOffer,
                   std::function<void(bool)> resultCallback) override {
        // Both lists grow together, so the same index in openings and closings belongs to one
        // call. The callback is kept and not run; the test invokes it to act out the closing of
        // the store. OnOpen is not raised.
        openings.push_back({storeType, activateRewardedVideoOffer});
        closings.push_back(std::move(resultCallback));
    }
    void Purchase(std::shared_ptr<const IStoreItem<IStoreCustomData>> item, bool softCurrency,
                  PurchaseCallback callback) override {
        // A null item is accepted and recorded with an empty product id. The callback is moved in
        // and waits there for Finish.
        purchases.push_back({item ? item->Id() : std::string(), softCurrency, std::move(callback)});
    }
    bool HasOfferIndividualPurchaseLimit(const std::string& id) const override {
        // Looks only in the set; an entry in limits does not count as a limit here, so a test that
        // needs both fills both.
        return individualLimits.count(id) != 0;
    }
    bool HasOfferGlobalPurchaseLimit(const std::string& id) const override { return globalLimits.count(id) != 0; }
    bool IsBundleAvailable(const std::string& id) const override {
        // A listing in unavailable wins over everything else. Otherwise the id must be in items or
        // catalogItems; one that is only in offerItems is not a bundle and gives false.
        return unavailable.count(id) == 0 && (items.count(id) != 0 || catalogItems.count(id) != 0);
    }
    bool GetSale() const override { return sale; }
    bool GetSaleByStoreType(Framework::StoreType storeType) const override {
        // Not tied to GetSale: a type in the set is on sale even while the general flag is false.
        return saleTypes.count(storeType) != 0;
    }
    void RestorePurchases() override { ++restores; }
    Rx::Observable<Rx::Unit> GetStoreOffersLimits() override {
        ++limitRequests;
        // The function is called anew for each request, so it can answer differently each time,
        // for example fail first and then succeed. The count goes up before it runs.
        return offersLimits ? offersLimits() : Rx::Observable<>::ReturnUnit();
    }
    const Api::StoreTimedLimit* GetStoreOfferItemLimit(const std::string& id) const override {
        const auto found = limits.find(id);
        // Points at the value inside the map. Adding other limits leaves the pointer valid,
        // erasing this one does not.
        return found == limits.end() ? nullptr : &found->second;
    }
    std::shared_ptr<IStoreItem<IStoreStarterPackOfferData>> GetStoreOfferItem(const std::string& id) const override {
        const auto found = offerItems.find(id);
        return found == offerItems.end() ? nullptr : found->second;
    }
    std::shared_ptr<IStoreItem<IStoreOfferItemData>> GetStoreBundleItem(
        const std::string& productId) const override {
        const auto found = items.find(productId);
        return found == items.end() ? nullptr : found->second;
    }
    std::vector<std::shared_ptr<IStoreItem<IStoreOfferItemData>>> GetStoreBundleItems() const override {
        std::vector<std::shared_ptr<IStoreItem<IStoreOfferItemData>>> all;
        // Follows the map's order, which is by product id and not by insertion: adding "b" and
        // then "a" returns a first.
        for (const auto& [id, item] : items) {
            all.push_back(item);
        }
        return all;
    }
    // The item id is ignored and only the product id selects, so one product cannot differ between
    // currencies.
    std::shared_ptr<IStoreItem<IStoreItemData>> GetStoreItem(const std::string& productId,
                                                             Api::ItemId) const override {
        const auto found = catalogItems.find(productId);
        return found == catalogItems.end() ? nullptr : found->second;
    }
    std::optional<std::string> GetLocalizedPrice(const std::string& productId) const override {
        // Checked first so that a test's text overrides the price. An entry without a value also
        // counts and gives no text, even when the item has a price.
        if (const auto set = localizedPrices.find(productId); set != localizedPrices.end()) {
            return set->second;
        }
        const auto found = items.find(productId);
        if (found != items.end()) {
            // Two decimals are always written, so 5 gives "$5.00". This lookup is outside the try
            // block, so an entry in items needs a dollar price or its own text in localizedPrices.
            return fmt::format("${:.2f}", found->second->Price());
        }
        const auto catalogued = catalogItems.find(productId);
        if (catalogued == catalogItems.end()) {
            return std::nullopt;
        }
        // A catalogue item priced only in coins throws from Price(), and here that simply means
        // there is no platform price text.
        try {
            return fmt::format("${:.2f}", catalogued->second->Price());
        } catch (const std::logic_error&) {
            return std::nullopt;
        }
    }

    // Ends the oldest purchase still held.
    void Finish(bool success,
                std::shared_ptr<const IPurchaseResult> result = std::make_shared<FakePurchaseResult>()) {
        // The call is moved to a local before its callback runs, because the callback may start
        // another purchase and make the vector reallocate. The entry stays in the list but its
        // contents are moved out, so read the product id before finishing. With A and B held, the
        // first Finish ends A and the second ends B; at() throws when none is left.
        PurchaseCall call = std::move(purchases.at(finished++));
        call.callback(success, std::move(result));
    }

    std::map<std::string, std::shared_ptr<IStoreItem<IStoreOfferItemData>>> items;
    // The special offers' items (the starter pack), by product id.
    std::map<std::string, std::shared_ptr<IStoreItem<IStoreStarterPackOfferData>>> offerItems;
    // The catalogue's items of the store tabs, whatever currency is asked for.
    std::map<std::string, std::shared_ptr<IStoreItem<IStoreItemData>>> catalogItems;
    // The platform's price texts by product id; none given falls back to the item's price in dollars.
    std::map<std::string, std::optional<std::string>> localizedPrices;
    // Products with a limit of each kind, their counters, and products that are not available bundles.
    std::set<std::string> individualLimits;
    std::set<std::string> globalLimits;
    std::map<std::string, Api::StoreTimedLimit> limits;
    // Takes effect even for products present in items, which lets a test withdraw a bundle without
    // removing its item.
    std::set<std::string> unavailable;
    // What each limits request answers; one value at once when empty.
    std::function<Rx::Observable<Rx::Unit>()> offersLimits;
    int limitRequests = 0;
    bool sale = false;
    std::set<Framework::StoreType> saleTypes;
    // Entries are not removed, so the size is the total number of purchases requested and not the
    // number still open.
    std::vector<PurchaseCall> purchases;
    // The tab and rewarded-video flag of each opening of the store.
    std::vector<std::pair<Framework::StoreType, bool>> openings;
    // The callback of each opening, empty when none was given.
    std::vector<std::function<void(bool)>> closings;
    // Index of the next purchase to end; the entries from here on are still held.
    std::size_t finished = 0;
    int restores = 0;
    bool isPurchaseInProgress = false;
    bool isInAppPurchaseInProgress = false;
    bool isRestorePurchaseInProgress = false;
    std::string catalogName;
    std::shared_ptr<const IStoreItem<IStoreItemData>> itemScrollTo;
    Core::Event<std::shared_ptr<const IPurchaseResult>> pendingPurchaseCompleted;
    PurchaseResultHandler purchaseCompleted;
    Core::Event<Framework::StoreType, bool> onOpen;
    Core::Event<> onInitialized;
    Core::Event<> onCatalogInitialized;
};

}  // namespace Tovak::Application
