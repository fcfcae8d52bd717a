#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/purchasing/IPurchasingSdk.h"

namespace Tovak::Purchasing {

// A scripted platform store for tests. It records what it is asked; the test then plays the platform's
// answers (CompleteInitialize, DeliverPurchase, FailPurchase, FinishRestore), which are reported at once,
// during the scripting call. Delivered purchases stay pending until confirmed, and CompleteInitialize reports
// the pending ones again after Initialized, as a store does at a new start. A product has the type it was
// registered with.
class FakePurchasingSdk final : public PurchasingEvents {
public:
    explicit FakePurchasingSdk(StoreKind store = StoreKind::GooglePlay) : store_(store) {}

    // The products the store offers once initialised: id, local price text and currency, shown price.
    void AddProduct(std::string id, std::string localizedPrice = "4.99", std::string isoCurrencyCode = "USD",
                    std::string localizedPriceString = "$4.99");

    void CompleteInitialize();
    void FailInitialize(InitializationFailureReason reason, std::string message = "Billing disabled");
    // Reports the product as bought, with a receipt of the store's form; gives it as reported.
    Product DeliverPurchase(const std::string& productId, const std::string& transactionId);
    void FailPurchase(const std::string& productId, PurchaseFailureReason reason,
                      std::string description = "The purchase failed");
    // Reports the restored products (each through ProcessPurchase), then the end of the restore.
    void FinishRestore(bool success, const std::vector<std::pair<std::string, std::string>>& restored = {});
    // The receipt text the store gives a purchase.
    std::string ReceiptOf(const std::string& productId, const std::string& transactionId) const;

    StoreKind Store() const override { return store_; }
    void Initialize(std::vector<ProductDefinition> products) override { initializations.push_back(products); }
    std::vector<Product> Products() const override;
    std::optional<Product> FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override { purchases.emplace_back(productId); }
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions() override { ++restores; }
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const Product&) const override { return std::nullopt; }
    std::string LastStoreSpecificPurchaseErrorCode() const override { return "7"; }
    std::string LastPurchaseFailureDescription() const override { return lastFailure_; }

    std::vector<std::vector<ProductDefinition>> initializations;
    std::vector<std::string> purchases;
    // Transaction ids, in the order they were confirmed.
    std::vector<std::string> confirmed;
    int restores = 0;
    // Reported and not confirmed.
    std::vector<Product> pending;

private:
    Product Bought(const std::string& productId, const std::string& transactionId) const;

    StoreKind store_;
    bool initialized_ = false;
    std::vector<Product> products_;
    std::string lastFailure_;
};

}  // namespace Tovak::Purchasing
