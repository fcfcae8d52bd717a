#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Tovak::Application {

// The web shop as its views see it.
class IXsollaViewModel {
public:
    virtual ~IXsollaViewModel() = default;

    // The player came back from a purchase in the web shop.
    virtual Core::Event<>& OnWebstorePurchase() = 0;
    // Opens the web shop's page for the player.
    virtual void OpenWebShop() = 0;
    // Opens the web shop's purchase page of one item.
    virtual void OpenWebDirectPurchase(const std::string& itemId) = 0;
};

}  // namespace Tovak::Application
