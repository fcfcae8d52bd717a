#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/contracts/store/IStoreCustomData.h"
#include "framework/contracts/ApiTypes.h"

namespace Tovak::Api {
class RewardItem;
class Unlockable;
}  // namespace Tovak::Api

namespace Tovak::Application {

template <class T>
class IStoreItem;

// One item of the store's catalogue, with its custom data read as one of the three records. An item of any
// record passes as an IStoreItem<IStoreCustomData>, which is what the purchase road takes.
template <>
class IStoreItem<IStoreCustomData> {
public:
    virtual ~IStoreItem() = default;

    // The product id ("com.tovak.coins.1").
    virtual const std::string& Id() const = 0;
    virtual const IStoreCustomData& CustomData() const = 0;
    virtual IStoreCustomData& CustomData() = 0;
    // The amount of the record's currency in the bundle; throws std::logic_error for an item asked for
    // without a currency.
    virtual std::int32_t Amount() const = 0;
    // The bundle's rewards; none without a bundle.
    virtual std::vector<Api::RewardItem> BundledItems() const = 0;
    // Null when the bundle unlocks nothing.
    virtual const Api::Unlockable* BundledUnlockable() const = 0;
    virtual bool HasUnlockable() const = 0;
    // The amount of the bundle's first reward of the item; 0 when none has it.
    virtual std::int32_t GetBundledItemAmount(Api::ItemId item) const = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual const std::string& Description() const = 0;
    // Throws std::logic_error for an item not priced in coins.
    virtual std::int32_t CoinsPrice() const = 0;
    // The real-money price in dollars (499 gives 4.99); throws std::logic_error for an item not priced in
    // real money.
    virtual float Price() const = 0;
    // Only items of the store tabs are ever on sale: an old price above 0 or an old amount.
    virtual bool HasSale() const = 0;
    // What one purchase pays, one entry per kind in a fixed order, amounts of 0 included.
    virtual std::vector<Api::RewardItem> GetPayout() const = 0;
};

template <class T>
class IStoreItem : public IStoreItem<IStoreCustomData> {
public:
    const T& CustomData() const override = 0;
    T& CustomData() override = 0;
};

}  // namespace Tovak::Application
