#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Liveness.h"
#include "platform/webshop/IWebPoster.h"
#include "platform/webshop/IWebShopSdk.h"

namespace Tovak::Native {
class IUrlOpener;
}  // namespace Tovak::Native

namespace Tovak::WebShop {

// Where the vendor's services are; both are deployment settings, empty in a build that names none.
struct WebShopSettings {
    // The vendor's host ("https://login.vendor.example"); the token request goes to TokenPath on it.
    std::string tokenServiceUrl;
    // The game's web-store site ("https://shop.example"); its pages are the path "/" with a query.
    std::string siteUrl;
};

// The web shop over the program's HTTPS poster and the system's URL opener. With no token service set,
// every token request fails at once with NoTokenServiceError; with no site set, no page opens and the
// console says why. Main thread only.
class LocalWebShopSdk final : public IWebShopSdk {
public:
    static constexpr const char* TokenPath = "/api/v1/user-id/token";
    static constexpr const char* NoTokenServiceError = "No web-shop token service is set in this build";
    static constexpr const char* NoSiteError = "No web-store site is set in this build";

    LocalWebShopSdk(WebShopSettings settings, std::shared_ptr<IWebPoster> poster,
                    std::shared_ptr<Native::IUrlOpener> urlOpener);
    // Requests still in flight are dropped: no callback outlives the layer.
    ~LocalWebShopSdk() override;
    LocalWebShopSdk(const LocalWebShopSdk&) = delete;
    LocalWebShopSdk& operator=(const LocalWebShopSdk&) = delete;

    RequestId RequestToken(std::string jsonBody, std::function<void(WebShopReply)> onDone) override;
    void Cancel(RequestId id) override;
    bool OpenPage(std::string_view query, std::function<void(bool opened)> opened) override;

    // The page's address: the site without a trailing "/", then "/?" and the query.
    static std::string PageUrl(const std::string& siteUrl, std::string_view query);

private:
    WebShopSettings settings_;
    std::shared_ptr<IWebPoster> poster_;
    std::shared_ptr<Native::IUrlOpener> urlOpener_;
    RequestId nextId_ = 1;
    std::map<RequestId, IWebPoster::PostId> inFlight_;
    Core::Liveness alive_;
};

}  // namespace Tovak::WebShop
