/*
 * Turns the store and failure enumerators into fixed texts. The local store writes them into
 * receipts and error codes, so changing a spelling changes data that others read.
 */
#include "platform/purchasing/IPurchasingSdk.h"

namespace Tovak::Purchasing {

std::string_view StoreName(StoreKind store) {
    return store == StoreKind::AppleAppStore ? "AppleAppStore" : "GooglePlay";
}

std::string_view ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        // Unknown shares the final return with any value outside the enumeration. Leaving out a
        // default label lets compilers warn when a new reason has no case.
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace Tovak::Purchasing
