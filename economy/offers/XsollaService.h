#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/contracts/IXsollaService.h"
#include "framework/AService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"

namespace Tovak::Engine {
class Application;
}  // namespace Tovak::Engine

namespace Tovak::WebShop {
class IWebShopSdk;
}  // namespace Tovak::WebShop

namespace Tovak::Application {

struct XsollaConfig;
struct XsollaTokenRequest;

// The client side of the vendor's web shop, for the whole run of the app. Once its configuration asset has
// loaded it asks the vendor for a player token and opens the shop page with it, opens the direct-purchase
// page of a SKU, and answers the links that come back: the purchase return link raises OnWebstorePurchase;
// the vendor's own link reopens the shop with a fresh token. Before the load it keeps the last link and one
// open request. The client never validates a web-shop purchase: the goods come from the server as a
// pending web-store reward. The token lives in memory only and is never logged. Main thread only.
class XsollaService final : public Framework::AService, public IXsollaService {
public:
    using Interfaces = Di::Interfaces<IXsollaService, IXsollaViewModel>;
    using Dependencies = Di::Dependencies<WebShop::IWebShopSdk, Di::Optional<Engine::Application>>;

    static constexpr std::string_view WebstoreReturnUrl = "vandrel://webstore-reward";
    // A token request that has no answer by then fails.
    static constexpr int TokenRequestSeconds = 10;
    // What the player is told when the shop's page could not be handed to a browser.
    static constexpr const char* PageNotOpenedTitle = "WEB SHOP";
    static constexpr const char* PageNotOpenedText =
        "The web shop's page could not be opened on this device.";

    XsollaService(std::shared_ptr<WebShop::IWebShopSdk> sdk,
                  std::shared_ptr<Engine::Application> application);
    ~XsollaService() override;

    // Listens to the links that open the app and keeps the one it was started with.
    void Initialize() override;
    void Dispose() override;

    Rx::Observable<Rx::Unit> GenerateToken(const std::string& userId,
                                           const std::string& countryCode) override;
    void LoadConfig() override;
    void OpenWebShop() override;
    Core::Event<>& OnWebstorePurchase() override { return onWebstorePurchase_; }
    void OpenWebDirectPurchase(const std::string& sku) override;

    bool IsInitialized() const { return _isInitialized; }

private:
    void OnConfigLoaded(std::shared_ptr<XsollaConfig> config);
    void OnDeepLinkActivated(const std::string& url);
    Rx::Observable<std::string> RequestToken(const XsollaTokenRequest& request);
    // A token for the player, then the shop page; a failure is logged and told to the player.
    void GenerateTokenAndOpenShop();
    void LoginToWebStore();
    // Hands the shop's page with the query to the browser; a page that does not open is told in a pop-up.
    void OpenPage(const std::string& query);
    void TellPageNotOpened();
    // The service's dispose list, also for a call that comes before Initialize.
    Rx::CompositeDisposable& Kept();

    std::shared_ptr<WebShop::IWebShopSdk> sdk_;
    std::shared_ptr<Engine::Application> application_;
    bool _isInitialized = false;
    std::shared_ptr<XsollaConfig> _xsollaConfig;
    std::string _currentToken;
    std::string _pendingOperationPayload;
    std::string _pendingDeepLinkUrl;
    bool _pendingOpenWebShop = false;
    Core::Event<> onWebstorePurchase_;
    Core::EventConnection deepLinks_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
