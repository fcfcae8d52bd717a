/*
 * Acts as an in-app store that never becomes ready: lookups find nothing, and initialising, buying
 * and restoring end in failure before the call returns. Counters and the list of confirmed
 * transactions let a test see which requests reached it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/IInAppService.h"

namespace Tovak::Application {

// Not initialised and starting nothing: what stands where there is no platform store. Calls are counted.
class FakeInAppService final : public IInAppService {
public:
    std::vector<Purchasing::SubscriptionInfo> GetSubscriptions() const override { return {}; }
    std::optional<Purchasing::Product> GetProduct(const std::string&) const override { return std::nullopt; }
    // The same text for every product, known or not, although GetProduct finds none.
    std::string GetRealMoneyPrice(const std::string&) const override { return "0.00"; }
    void ConfirmPendingPurchase(const Purchasing::Product& product) override {
        confirmed.push_back(product.transactionId);
    }
    bool IsStoreInitialized() const override { return false; }
    bool IsRestorePurchasesSupported() const override { return false; }
    void InitializeStore(std::map<std::string, std::shared_ptr<const Api::StoreItem>>,
                         std::function<void(bool)> resultCallback, PurchaseHandler) override {
        ++initializations;
        // An empty std::function throws when called, hence the check. The callback runs inside
        // this call, so the caller's state must be ready before it calls.
        if (resultCallback) {
            resultCallback(false);
        }
    }
    // The false return is the only sign of failure: neither the purchase handler nor the failure
    // callback is invoked.
    bool Purchase(const std::string&, PurchaseHandler, std::function<void(Purchasing::PurchaseFailureReason)>) override {
        ++purchases;
        return false;
    }
    // Reports false at once and keeps no count.
    void Restore(PurchaseHandler, std::function<void(bool)> completeCallback) override {
        if (completeCallback) {
            completeCallback(false);
        }
    }
    Purchasing::StoreKind Store() const override { return Purchasing::StoreKind::GooglePlay; }

    int initializations = 0;
    int purchases = 0;
    std::vector<std::string> confirmed;
};

}  // namespace Tovak::Application
