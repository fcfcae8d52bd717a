#pragma once

#include <string>

#include "economy/contracts/IXsollaService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The web shop of the test lobby is not there: each operation refuses at the call with
// NotSupportedException, and nobody ever comes back from it.
class MockXsollaService final : public Application::IXsollaService {
public:
    using Interfaces = Di::Interfaces<Application::IXsollaService, Application::IXsollaViewModel>;

    Rx::Observable<Rx::Unit> GenerateToken(const std::string& userId,
                                           const std::string& countryCode) override;
    void LoadConfig() override;
    void OpenWebShop() override;
    Core::Event<>& OnWebstorePurchase() override { return webstorePurchase_; }
    void OpenWebDirectPurchase(const std::string& sku) override;

private:
    Core::Event<> webstorePurchase_;
};

}  // namespace Tovak::Mock
