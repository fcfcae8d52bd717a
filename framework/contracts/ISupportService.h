#pragma once

#include "platform/core/Event.h"

namespace Tovak::Framework {

// The support desk. Each opening returns at once and runs on the main thread; none reports back to its
// caller.
class ISupportService {
public:
    virtual ~ISupportService() = default;
    // The new-request form, empty.
    virtual void OpenSupport() = 0;
    // The new-request form with the gift-card prize claim filled in.
    virtual void OpenGiftCardTicket() = 0;
    virtual void OpenHelpCenter() = 0;
    // Raised for every request the desk sent, a failed one too.
    virtual Core::Event<>& OnTicketSent() = 0;
};

}  // namespace Tovak::Framework
