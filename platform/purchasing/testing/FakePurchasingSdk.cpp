#include "platform/purchasing/testing/FakePurchasingSdk.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tovak::Purchasing {

void FakePurchasingSdk::AddProduct(std::string id, std::string localizedPrice, std::string isoCurrencyCode,
                                   std::string localizedPriceString) {
    Product product;
    product.id = std::move(id);
    product.availableToPurchase = true;
    product.title = product.id;
    product.localizedPrice = std::move(localizedPrice);
    product.isoCurrencyCode = std::move(isoCurrencyCode);
    product.localizedPriceString = std::move(localizedPriceString);
    products_.push_back(std::move(product));
}

void FakePurchasingSdk::CompleteInitialize() {
    initialized_ = true;
    Initialized().RaiseSafe();
    const std::vector<Product> again = pending;
    for (const Product& product : again) {
        ProcessPurchase().RaiseSafe(product);
    }
}

void FakePurchasingSdk::FailInitialize(InitializationFailureReason reason, std::string message) {
    InitializeFailed().RaiseSafe(reason, message);
}

std::vector<Product> FakePurchasingSdk::Products() const {
    return initialized_ ? products_ : std::vector<Product>();
}

std::optional<Product> FakePurchasingSdk::FindProduct(std::string_view id) const {
    if (!initialized_) {
        return std::nullopt;
    }
    const auto found =
        std::find_if(products_.begin(), products_.end(), [id](const Product& product) { return product.id == id; });
    if (found == products_.end()) {
        return std::nullopt;
    }
    // The type the product was registered with, as a store keeps it.
    Product product = *found;
    for (const ProductDefinition& definition : initializations.empty() ? std::vector<ProductDefinition>()
                                                                        : initializations.back()) {
        if (definition.id == product.id) {
            product.type = definition.type;
        }
    }
    return product;
}

std::string FakePurchasingSdk::ReceiptOf(const std::string& productId, const std::string& transactionId) const {
    nlohmann::ordered_json receipt;
    receipt["Store"] = StoreName(store_);
    receipt["TransactionID"] = transactionId;
    if (store_ == StoreKind::AppleAppStore) {
        receipt["OriginalTransactionID"] = "";
        receipt["Payload"] = "MIIApplereceipt-" + transactionId;
        return receipt.dump();
    }
    nlohmann::ordered_json data;
    data["orderId"] = transactionId;
    data["productId"] = productId;
    data["purchaseToken"] = "token-" + transactionId;
    nlohmann::ordered_json payload;
    payload["json"] = data.dump();
    payload["signature"] = "signature-" + transactionId;
    payload["skuDetails"] = "";
    payload["isPurchaseHistorySupported"] = true;
    receipt["Payload"] = payload.dump();
    return receipt.dump();
}

Product FakePurchasingSdk::Bought(const std::string& productId, const std::string& transactionId) const {
    Product product = FindProduct(productId).value_or(Product::Named(productId));
    product.id = productId;
    product.transactionId = transactionId;
    product.receipt = ReceiptOf(productId, transactionId);
    return product;
}

Product FakePurchasingSdk::DeliverPurchase(const std::string& productId, const std::string& transactionId) {
    Product product = Bought(productId, transactionId);
    pending.push_back(product);
    ProcessPurchase().RaiseSafe(product);
    return product;
}

void FakePurchasingSdk::FailPurchase(const std::string& productId, PurchaseFailureReason reason,
                                     std::string description) {
    lastFailure_ = std::move(description);
    PurchaseFailed().RaiseSafe(FindProduct(productId).value_or(Product::Named(productId)), reason);
}

void FakePurchasingSdk::FinishRestore(bool success,
                                      const std::vector<std::pair<std::string, std::string>>& restored) {
    for (const auto& [productId, transactionId] : restored) {
        DeliverPurchase(productId, transactionId);
    }
    TransactionsRestored().RaiseSafe(success, success ? "Restored" : "Restore failed");
}

void FakePurchasingSdk::ConfirmPendingPurchase(const Product& product) {
    confirmed.push_back(product.transactionId);
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&product](const Product& held) { return held.transactionId == product.transactionId; }),
                  pending.end());
}

}  // namespace Tovak::Purchasing
