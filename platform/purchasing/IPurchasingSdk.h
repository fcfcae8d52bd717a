#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

namespace Tovak::Purchasing {

enum class ProductType { Consumable, Subscription };

// The platform store that issues the receipts; its name is the receipt's "Store".
enum class StoreKind { GooglePlay, AppleAppStore };
std::string_view StoreName(StoreKind store);

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
// The reason's name ("UserCancelled").
std::string_view ReasonName(PurchaseFailureReason reason);

// A product to register: its id, the same in every store, and its type.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool operator==(const ProductDefinition&) const = default;
};

// A product as the platform store knows it. For a product that was bought, the transaction and the
// receipt: JSON text with "Store", "TransactionID", "OriginalTransactionID" (App Store only) and "Payload"
// (the store's own receipt; on Google Play JSON text with "json", "signature", "skuDetails" and
// "isPurchaseHistorySupported").
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string title;
    std::string description;
    // ISO 4217 ("USD").
    std::string isoCurrencyCode;
    // The local price as exact decimal text ("4.99"), never a binary number.
    std::string localizedPrice;
    // The local price as the store shows it ("$4.99").
    std::string localizedPriceString;
    std::string transactionId;
    std::string receipt;

    bool HasReceipt() const { return !receipt.empty(); }
    // A product the store does not know: its id alone.
    static Product Named(std::string id) {
        Product product;
        product.id = std::move(id);
        return product;
    }
    bool operator==(const Product&) const = default;
};

// What a subscription receipt says of the subscription.
struct SubscriptionInfo {
    std::string productId;
    Core::DateTime expireDate;
};

// The platform's in-app purchasing. Reports come on the main thread, never during the call that caused them.
//
// The contract every implementation keeps:
// - Initialize ends in exactly one Initialized or InitializeFailed; after Initialized every purchase that
//   was reported and not confirmed in an earlier run is reported again through ProcessPurchase;
// - a started purchase ends in exactly one ProcessPurchase or PurchaseFailed;
// - a purchase reported through ProcessPurchase stays pending until ConfirmPendingPurchase, across runs;
//   once confirmed it is never reported again;
// - RestoreTransactions reports what it restores through ProcessPurchase, then one TransactionsRestored.
class IPurchasingSdk {
public:
    virtual ~IPurchasingSdk() = default;

    virtual StoreKind Store() const = 0;
    virtual void Initialize(std::vector<ProductDefinition> products) = 0;
    // Every registered product, available or not; none before Initialized.
    virtual std::vector<Product> Products() const = 0;
    virtual std::optional<Product> FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    virtual void RestoreTransactions() = 0;
    // None for a product without a subscription receipt.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const Product& product) const = 0;
    // Of the last failed purchase.
    virtual std::string LastStoreSpecificPurchaseErrorCode() const = 0;
    virtual std::string LastPurchaseFailureDescription() const = 0;

    virtual Core::Event<>& Initialized() = 0;
    virtual Core::Event<InitializationFailureReason, const std::string&>& InitializeFailed() = 0;
    virtual Core::Event<const Product&>& ProcessPurchase() = 0;
    virtual Core::Event<const Product&, PurchaseFailureReason>& PurchaseFailed() = 0;
    virtual Core::Event<bool, const std::string&>& TransactionsRestored() = 0;
};

// The reports of the interface, held for an implementation.
class PurchasingEvents : public IPurchasingSdk {
public:
    Core::Event<>& Initialized() override { return initialized_; }
    Core::Event<InitializationFailureReason, const std::string&>& InitializeFailed() override {
        return initializeFailed_;
    }
    Core::Event<const Product&>& ProcessPurchase() override { return processPurchase_; }
    Core::Event<const Product&, PurchaseFailureReason>& PurchaseFailed() override { return purchaseFailed_; }
    Core::Event<bool, const std::string&>& TransactionsRestored() override { return transactionsRestored_; }

private:
    Core::Event<> initialized_;
    Core::Event<InitializationFailureReason, const std::string&> initializeFailed_;
    Core::Event<const Product&> processPurchase_;
    Core::Event<const Product&, PurchaseFailureReason> purchaseFailed_;
    Core::Event<bool, const std::string&> transactionsRestored_;
};

}  // namespace Tovak::Purchasing
