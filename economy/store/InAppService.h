#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/IInAppService.h"
#include "framework/AService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"

namespace Tovak::Application {

// The platform store for the whole run of the app. It registers the catalogue's real-money products once,
// starts purchases and restores, and handles every report of the platform one frame after it arrives. A
// reported purchase stays pending on the platform until the store confirms it. A failed purchase shows the
// purchase error, except when the player cancelled or the transaction was a duplicate. Main thread only.
class InAppService final : public Framework::AService, public IInAppService {
public:
    using Interfaces = Di::Interfaces<IInAppService>;
    using Dependencies = Di::Dependencies<Purchasing::IPurchasingSdk>;

    explicit InAppService(std::shared_ptr<Purchasing::IPurchasingSdk> sdk);
    ~InAppService() override;

    std::vector<Purchasing::SubscriptionInfo> GetSubscriptions() const override;
    std::optional<Purchasing::Product> GetProduct(const std::string& id) const override;
    std::string GetRealMoneyPrice(const std::string& id) const override;
    void ConfirmPendingPurchase(const Purchasing::Product& product) override;
    bool IsStoreInitialized() const override { return isStoreInitialized_; }
    bool IsRestorePurchasesSupported() const override;
    void InitializeStore(std::map<std::string, std::shared_ptr<const Api::StoreItem>> catalogItems,
                         std::function<void(bool)> resultCallback, PurchaseHandler pendingResultCallback) override;
    bool Purchase(const std::string& id, PurchaseHandler purchaseCallback,
                  std::function<void(Purchasing::PurchaseFailureReason)> errorCallback) override;
    void Restore(PurchaseHandler purchaseCallback, std::function<void(bool)> completeCallback) override;
    Purchasing::StoreKind Store() const override { return sdk_->Store(); }

private:
    void OnInitialized();
    void OnInitializeFailed(Purchasing::InitializationFailureReason reason, const std::string& message);
    void OnProcessPurchase(const Purchasing::Product& product);
    void OnPurchaseFailed(const Purchasing::Product& product, Purchasing::PurchaseFailureReason reason);
    void OnTransactionsRestored(bool success, const std::string& text);
    void RegisterSubscription(const Purchasing::Product& product);

    std::shared_ptr<Purchasing::IPurchasingSdk> sdk_;
    bool isStoreInitialized_ = false;
    bool purchaseInProgress_ = false;
    bool restoreInProgress_ = false;
    std::map<std::string, Purchasing::SubscriptionInfo> subscriptions_;
    std::map<std::string, std::shared_ptr<const Api::StoreItem>> catalogItems_;
    std::function<void(bool)> initResultCallback_;
    PurchaseHandler purchaseCallback_;
    PurchaseHandler pendingPurchaseCallback_;
    std::function<void(bool)> restoreCallback_;
    std::function<void(Purchasing::PurchaseFailureReason)> errorCallback_;
    std::vector<Core::EventConnection> connections_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
