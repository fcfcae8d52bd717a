#pragma once

#include <memory>

#include "economy/store/ReceiptValidator.h"

namespace Tovak::Api {
class PurchaseValidationResponse;
class SubscriptionReceiptValidationResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IStoreApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

// Validates consumable purchases: Google Play's signed purchase data, or the App Store receipt, with the
// local price in hundredths and the room the player is in; the answer names the items granted.
class ConsumableReceiptValidator final : public ReceiptValidator {
public:
    ConsumableReceiptValidator(std::shared_ptr<IInAppService> inApp, std::shared_ptr<PurchaseJournal> journal,
                               std::shared_ptr<Net::IStoreApiService> storeApi);

protected:
    void ValidateAndroidReceipt(const std::shared_ptr<StoreQueuedProduct>& product) override;
    void ValidateIOSReceipt(const std::shared_ptr<StoreQueuedProduct>& product) override;

private:
    void Granted(const std::shared_ptr<StoreQueuedProduct>& product, const Api::PurchaseValidationResponse& answer);

    std::shared_ptr<Net::IStoreApiService> storeApi_;
};

// Validates subscriptions: the whole Google Play payload, or the App Store transaction; the answer is the
// subscription, and grants no items.
class SubscriptionReceiptValidator final : public ReceiptValidator {
public:
    SubscriptionReceiptValidator(std::shared_ptr<IInAppService> inApp, std::shared_ptr<PurchaseJournal> journal,
                                 std::shared_ptr<Net::IStoreApiService> storeApi);

protected:
    void ValidateAndroidReceipt(const std::shared_ptr<StoreQueuedProduct>& product) override;
    void ValidateIOSReceipt(const std::shared_ptr<StoreQueuedProduct>& product) override;

private:
    void Proven(const std::shared_ptr<StoreQueuedProduct>& product,
                const Api::SubscriptionReceiptValidationResponse& answer);

    std::shared_ptr<Net::IStoreApiService> storeApi_;
};

}  // namespace Tovak::Application
