#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/IInAppService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Real-money purchases of the test scenes, which never reach a platform store: nothing initialises, a
// purchase "starts" and never answers, nothing is restored, and every price is "0.00". It listens to no
// platform store (as a listener it would acknowledge every purchase unchecked), so no production composition
// may bind it.
class MockInAppService final : public Application::IInAppService {
public:
    using Interfaces = Di::Interfaces<Application::IInAppService>;

    std::vector<Purchasing::SubscriptionInfo> GetSubscriptions() const override { return {}; }
    std::optional<Purchasing::Product> GetProduct(const std::string&) const override { return std::nullopt; }
    std::string GetRealMoneyPrice(const std::string&) const override { return "0.00"; }
    void ConfirmPendingPurchase(const Purchasing::Product&) override {}
    bool IsStoreInitialized() const override { return false; }
    bool IsRestorePurchasesSupported() const override { return false; }
    void InitializeStore(std::map<std::string, std::shared_ptr<const Api::StoreItem>>,
                         std::function<void(bool)>, PurchaseHandler) override {}
    bool Purchase(const std::string&, PurchaseHandler,
                  std::function<void(Purchasing::PurchaseFailureReason)>) override {
        return true;
    }
    void Restore(PurchaseHandler, std::function<void(bool)>) override {}
    Purchasing::StoreKind Store() const override { return Purchasing::StoreKind::GooglePlay; }
};

}  // namespace Tovak::Mock
