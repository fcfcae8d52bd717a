#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Tovak::Economy {

// The server-driven CRM pop-ups.
class ICrmViewModel {
public:
    virtual ~ICrmViewModel() = default;
    // Queues the CRM pop-up for later.
    virtual void ActivateDeepLinkCrmPopup(std::string crmPopupId) = 0;

    // Raised when the player accepts the first push opt-in pop-up.
    virtual Core::Event<>& PushFirstOptIn() = 0;

    // Raised when the player accepts a push opt-in pop-up.
    virtual Core::Event<>& PushOptIn() = 0;
};

}  // namespace Tovak::Economy
