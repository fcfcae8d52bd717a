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
    // The server refused it for good (an HTTP error below 500): confirmed to the platform, nothing granted.
    Refused,
    // No answer (time-out, network failure, a server error): not confirmed, so that it comes back at the
    // next start.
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
