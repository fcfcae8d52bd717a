#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/store/PurchaseReceipt.h"
#include "platform/purchasing/IPurchasingSdk.h"

namespace Tovak::Api {
class PurchaseValidationItem;
class Subscription;
}  // namespace Tovak::Api

namespace Tovak::Application {

// How a validation ended.
enum class ValidationOutcome {
    // Not ended yet.
    None,
    // The server validated it: confirmed to the platform.
    Validated,
    // The server says it validated this transaction before (and granted it then): confirmed to the platform
    // as validated; the answer names nothing, so the inventory is read again.
    ValidatedBefore,
    // The server refused the receipt for good (400 or 422 with its error body): confirmed to the platform,
    // nothing granted.
    Refused,
    // No verdict of the server on the receipt (time-out, network failure, a server error, any other status,
    // an answer without the server's error body): not confirmed, so that it comes back at the next start.
    Kept,
};

// One purchase on its way through validation.
struct StoreQueuedProduct {
    Purchasing::Product Product;
    PurchaseReceipt Receipt;
    std::shared_ptr<const Api::Subscription> Subscription;
    std::string ValidationError;
    bool IsPendingPurchase = false;
    bool IsRestoredPurchase = false;
    std::vector<Api::PurchaseValidationItem> Items;
    ValidationOutcome Outcome = ValidationOutcome::None;

    bool IsSubscription() const { return Product.type == Purchasing::ProductType::Subscription; }
    bool HasReceipt() const { return Product.HasReceipt(); }
};

}  // namespace Tovak::Application
