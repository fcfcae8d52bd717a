#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/purchasing/IPurchasingSdk.h"

namespace Tovak::Api {
class StoreItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

struct PurchaseReceipt;

// Real-money purchases through the platform store, app-wide: the catalogue's real-money products are
// registered once, purchases and restores are started here, and the platform's reports come back one frame
// after they arrive. A reported purchase stays pending on the platform until ConfirmPendingPurchase.
class IInAppService {
public:
    using PurchaseHandler = std::function<void(const Purchasing::Product&, const PurchaseReceipt&)>;

    virtual ~IInAppService() = default;

    virtual std::vector<Purchasing::SubscriptionInfo> GetSubscriptions() const = 0;
    virtual std::optional<Purchasing::Product> GetProduct(const std::string& id) const = 0;
    // The catalogue's real-money price in dollars with two decimals ("1.99"); "0.00" for an item not given
    // at initialisation or not priced in real money.
    virtual std::string GetRealMoneyPrice(const std::string& id) const = 0;
    // Finishes the purchase on the platform and forgets the purchase handler.
    virtual void ConfirmPendingPurchase(const Purchasing::Product& product) = 0;
    virtual bool IsStoreInitialized() const = 0;
    // True on the App Store only.
    virtual bool IsRestorePurchasesSupported() const = 0;
    // Registers the items (by product id) and initialises the platform store; the result handler gets the
    // outcome, the pending handler each purchase the platform reports before the first purchase or restore.
    virtual void InitializeStore(std::map<std::string, std::shared_ptr<const Api::StoreItem>> catalogItems,
                                 std::function<void(bool)> resultCallback, PurchaseHandler pendingResultCallback) = 0;
    // Starts a purchase; false, with a logged reason, when it cannot start. Exactly one of the handlers
    // runs for a started purchase.
    virtual bool Purchase(const std::string& id, PurchaseHandler purchaseCallback,
                          std::function<void(Purchasing::PurchaseFailureReason)> errorCallback) = 0;
    virtual void Restore(PurchaseHandler purchaseCallback, std::function<void(bool)> completeCallback) = 0;
    // Which store issues the receipts, for the validators.
    virtual Purchasing::StoreKind Store() const = 0;
};

}  // namespace Tovak::Application
