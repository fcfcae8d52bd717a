#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/contracts/StoreType.h"

namespace Tovak::Application {

class IPurchaseResult;
class IStoreItem;

// The store as screens and services see it: its items by product id, and buying them.
class IStoreViewModel {
public:
    using PurchaseCallback = std::function<void(bool success, std::shared_ptr<const IPurchaseResult> result)>;

    virtual ~IStoreViewModel() = default;

    // The catalogue's item of the product id; none when the catalogue has none.
    virtual std::shared_ptr<const IStoreItem> GetStoreBundleItem(const std::string& productId) const = 0;
    // Buys the item, for soft currency or for real money; the callback runs when the purchase ends.
    virtual void Purchase(std::shared_ptr<const IStoreItem> item, bool softCurrency,
                          PurchaseCallback callback) = 0;
    // Opens the store's pop-up on the tab; the rewarded-video offer only when asked; the callback (which may
    // be empty) runs when the store closes.
    virtual void OpenPopup(Framework::StoreType storeType, bool showRewardedVideo,
                           std::function<void()> onClosed) = 0;
};

}  // namespace Tovak::Application
