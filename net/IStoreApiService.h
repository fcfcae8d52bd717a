#pragma once

#include <string>

#include "net/ApiReply.h"

namespace Tovak::Api {
class AndroidPurchaseRequest;
class IOSPurchaseRequest;
class PurchaseValidationResponse;
class StoreResponse;
class StoreTimedLimitsResponse;
class SubscriptionReceiptValidationRequest;
class SubscriptionReceiptValidationResponse;
class VirtualCurrencyPurchaseRequest;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The store's endpoints: receipts, soft-currency purchases, the catalogue and its limits.
class IStoreApiService {
public:
    virtual ~IStoreApiService() = default;

    // Receipts of the stores wait 20 s; the subscription receipt 10 s.
    virtual ApiReply<Api::PurchaseValidationResponse> RequestPurchaseValidation(
        const Api::AndroidPurchaseRequest& purchase) = 0;
    virtual ApiReply<Api::PurchaseValidationResponse> RequestPurchaseValidation(
        const Api::IOSPurchaseRequest& purchase) = 0;
    virtual ApiReply<Api::SubscriptionReceiptValidationResponse> RequestPurchaseValidation(
        const Api::SubscriptionReceiptValidationRequest& receipt) = 0;
    // Spends soft currency: never sent again after it may have reached the server.
    virtual ApiReply<Api::PurchaseValidationResponse> RequestStorePurchaseItem(
        const Api::VirtualCurrencyPurchaseRequest& purchase) = 0;
    virtual ApiReply<Api::StoreTimedLimitsResponse> RequestStoreOffersLimits(
        const std::string& catalogueId) = 0;
    virtual ApiReply<Api::StoreResponse> RequestStoreCatalogItems() = 0;
    virtual ApiReply<Api::StoreResponse> RequestStoreData() = 0;
};

}  // namespace Tovak::Net
