#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/contracts/StoreType.h"

namespace Tovak::Application {

class IPurchaseResult;
class IStoreItem;

// The store as screens and services see it: its items by product id, and buying them.
class IStoreViewModel {
public:
    using PurchaseCallback = std::function<void(bool success, std::shared_ptr<const IPurchaseResult> result)>;
    // True once the store has opened, false when it could not be set up; a failed item load calls nothing.
    using OpenCallback = std::function<void(bool opened)>;

    virtual ~IStoreViewModel() = default;

    // The catalogue's item of the product id; none when the catalogue has none.
    virtual std::shared_ptr<const IStoreItem> GetStoreBundleItem(const std::string& productId) const = 0;
    // Buys the item, for soft currency or for real money; the callback runs when the purchase ends.
    // Opens the store pop-up on the tab, offering the rewarded video when asked; the callback may be empty.
    virtual void OpenPopup(StoreType type, bool activateRewardedVideoOffer, OpenCallback callback) = 0;
    virtual void Purchase(std::shared_ptr<const IStoreItem> item, bool softCurrency,
                          PurchaseCallback callback) = 0;
};

}  // namespace Tovak::Application
