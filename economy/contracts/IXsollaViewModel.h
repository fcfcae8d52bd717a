#pragma once

#include "platform/core/Event.h"

namespace Tovak::Application {

// The web shop as its views see it.
class IXsollaViewModel {
public:
    virtual ~IXsollaViewModel() = default;

    // The player came back from a purchase in the web shop.
    virtual Core::Event<>& OnWebstorePurchase() = 0;
};

}  // namespace Tovak::Application
