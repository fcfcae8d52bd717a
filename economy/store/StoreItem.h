/*
 * Joins a catalogue item's server message with its custom data behind the IStoreItem interface.
 * StoreItemValues holds the part that does not depend on the record's type, and the StoreItem
 * template adds the typed record and forwards to it. The custom data is read once, on
 * construction, and GetPayout later combines both halves.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "economy/contracts/IStoreItem.h"
#include "economy/store/StoreCustomData.h"

namespace Tovak::Api {
// The server's message, not the StoreItem template below. A declaration is enough here, as the
// message is only held through a shared pointer.
class StoreItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// What a catalogue item gives and costs, read from the server's message, which it shares with the
// catalogue and never changes.
class StoreItemValues {
public:
    // The item must not be null: the accessors dereference it unchecked, and StoreItem's
    // constructor already calls two of them.
    StoreItemValues(std::shared_ptr<const Api::StoreItem> item, Api::ItemId currency);

    const std::string& Id() const;
    const std::string& CustomDataText() const;
    std::int32_t Amount() const;
    std::vector<Api::RewardItem> BundledItems() const;
    const Api::Unlockable* BundledUnlockable() const;
    std::int32_t GetBundledItemAmount(Api::ItemId item) const;
    const std::string& DisplayName() const;
    const std::string& Description() const;
    std::int32_t CoinsPrice() const;
    float Price() const;
    std::vector<Api::RewardItem> GetPayout(const IStoreCustomData& data) const;

private:
    std::shared_ptr<const Api::StoreItem> item_;
    Api::ItemId currency_;
};

// A catalogue item with its custom data read as TRecord, used through IStoreItem<TInterface>. Made anew on
// each lookup: two records of one item have custom data of their own.
template <class TInterface, class TRecord>
class StoreItem final : public IStoreItem<TInterface> {
public:
    StoreItem(std::shared_ptr<const Api::StoreItem> item, Api::ItemId currency)
        : values_(std::move(item), currency),
          customData_(ReadCustomData<TRecord>(values_.Id(), values_.CustomDataText())) {}

    const std::string& Id() const override { return values_.Id(); }
    const TInterface& CustomData() const override { return customData_; }
    // Changes made through this reference stay in this object and show in its next GetPayout,
    // which reads the same record.
    TInterface& CustomData() override { return customData_; }
    std::int32_t Amount() const override { return values_.Amount(); }
    std::vector<Api::RewardItem> BundledItems() const override { return values_.BundledItems(); }
    const Api::Unlockable* BundledUnlockable() const override { return values_.BundledUnlockable(); }
    bool HasUnlockable() const override { return values_.BundledUnlockable() != nullptr; }
    std::int32_t GetBundledItemAmount(Api::ItemId item) const override { return values_.GetBundledItemAmount(item); }
    const std::string& DisplayName() const override { return values_.DisplayName(); }
    const std::string& Description() const override { return values_.Description(); }
    std::int32_t CoinsPrice() const override { return values_.CoinsPrice(); }
    float Price() const override { return values_.Price(); }
    bool HasSale() const override {
        // Decided at compile time, because AmountDefault is read for StoreItemData only. A default
        // price of 0 with a default amount of 500 is a sale; both at 0 is none.
        if constexpr (std::is_same_v<TRecord, StoreItemData>) {
            return customData_.PriceDefault() > 0 || customData_.AmountDefault() != 0;
        } else {
            return false;
        }
    }
    std::vector<Api::RewardItem> GetPayout() const override { return values_.GetPayout(customData_); }

private:
    // Must stay declared before customData_: members are initialised in this order, and the record
    // is read from the id and text that values_ supplies.
    StoreItemValues values_;
    TRecord customData_;
};

using StoreItemOfItemData = StoreItem<IStoreItemData, StoreItemData>;
using StoreItemOfOfferData = StoreItem<IStoreStarterPackOfferData, StoreOfferItemData>;
using StoreItemOfBundleData = StoreItem<IStoreOfferItemData, StoreBundleItemData>;

}  // namespace Tovak::Application
