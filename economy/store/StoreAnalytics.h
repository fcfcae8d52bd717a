#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/ApiTypes.h"

namespace Tovak::Api {
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Purchasing {
struct Product;
}  // namespace Tovak::Purchasing

namespace Tovak::Application {

class IInAppService;

// The analytics events of a purchase's steps, and the payout of the purchase under way written into the
// logging context so that its events carry it. The store keeps one; the platform layer and the validators
// send their own events through the static members. Main thread only.
class StoreAnalytics {
public:
    static constexpr std::string_view PurchaseTypePending = "store_purchase_pending";
    static constexpr std::string_view PurchaseTypeRegular = "store_purchase_regular";

    StoreAnalytics(std::shared_ptr<IInAppService> inApp, std::shared_ptr<Framework::IPlayerService> player);

    // Writes the payout's sums into the context; the flag is set when any of the eleven counted sums is
    // above 0.
    void SetPayoutAnalytics(const std::vector<Api::RewardItem>& payout);
    bool IsPayoutAnalyticsSet() const { return payoutAnalyticsSet_; }
    void ClearPayoutAnalytics() { payoutAnalyticsSet_ = false; }

    static void SendStoreVisit();
    void SendSoftPurchaseAnalytics(const std::string& itemId, std::int32_t coinsPrice) const;
    // The first real-money purchase of the player's record once, then the confirmed event.
    void SendTransactionConfirmed(const std::string& itemId, const std::string& transactionId,
                                  const std::string& isoCurrencyCode, const std::string& localizedPrice,
                                  bool pendingPurchase) const;
    static void SendTransactionValidationError(const std::string& itemId, const std::string& resolution);
    static void SendSupportButtonPressed(const std::string& itemId, const std::string& transactionId);

    // The platform layer's and the validators' events; usdPrice is the catalogue's dollar price text.
    static void SendPlatformTransactionStart(const std::string& itemId, const std::string& usdPrice);
    static void SendPlatformTransactionConfirmed(const Purchasing::Product& product, const std::string& usdPrice,
                                                 bool pendingPurchase);
    static void SendPlatformTransactionFailed(const std::string& itemId, const std::string& reason,
                                              bool pendingPurchase);
    static void SendValidatorTransactionStart(const std::string& itemId, const std::string& usdPrice,
                                              const std::string& transactionId, bool pendingPurchase);
    static void SendPurchasesRestored(bool success);

    // The local price text as a number; 0 for a text that is not one.
    static double LocalPrice(const std::string& localizedPrice);

private:
    std::shared_ptr<IInAppService> inApp_;
    std::shared_ptr<Framework::IPlayerService> player_;
    bool payoutAnalyticsSet_ = false;
};

}  // namespace Tovak::Application
