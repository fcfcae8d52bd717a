#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Tovak::Application {

// The web shop as its views and the other services see it.
class IXsollaViewModel {
public:
    virtual ~IXsollaViewModel() = default;

    // Asks the vendor for a token and opens the web shop's page with it in the browser.
    virtual void OpenWebShop() = 0;
    // The player came back from a purchase in the web shop (the return link arrived).
    virtual Core::Event<>& OnWebstorePurchase() = 0;
    // Opens the web shop's purchase page of one store SKU, with the return link into the app.
    virtual void OpenWebDirectPurchase(const std::string& sku) = 0;
};

}  // namespace Tovak::Application
