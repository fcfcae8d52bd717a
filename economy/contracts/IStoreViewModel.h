#pragma once

#include <functional>
#include <memory>
#include <string>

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
};

}  // namespace Tovak::Application
