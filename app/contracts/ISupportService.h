#pragma once

#include "platform/core/Event.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application {

// The support desk.
class ISupportService {
public:
    virtual ~ISupportService() = default;
    virtual void OpenSupport() = 0;
    // Opens a gift-card ticket; completes when the desk has been opened.
    virtual Tasks::Task<> OpenGiftCardTicket() = 0;
    virtual void OpenHelpCenter() = 0;
    // Raised when the player has sent a ticket.
    virtual Core::Event<>& OnTicketSent() = 0;
};

}  // namespace Tovak::Application
