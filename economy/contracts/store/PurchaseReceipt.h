#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovak::Application {

// The platform's receipt of a purchase, read from the product's receipt text.
struct PurchaseReceipt {
    // The store that issued it ("GooglePlay", "AppleAppStore").
    std::string Store;
    std::string TransactionID;
    // App Store only.
    std::string OriginalTransactionID;
    // The store's own receipt: JSON text on Google Play, the App Store receipt on iOS.
    std::string Payload;

    // Empty values for a text that is not a receipt; a missing key is empty.
    static PurchaseReceipt Read(std::string_view text);
    // For logs: the payload cut to its first 10 characters.
    std::string ToString() const;
};

// Google Play's payload: the signed purchase data and its signature. Neither is ever logged: the purchase
// data holds the purchase token.
struct GooglePayload {
    std::string json;
    std::string signature;
    std::string skuDetails;
    bool isPurchaseHistorySupported = false;

    // None for a payload that is not such JSON.
    static std::optional<GooglePayload> Read(std::string_view payload);
};

}  // namespace Tovak::Application
