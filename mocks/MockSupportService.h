#pragma once

#include "app/contracts/ISupportService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The support desk of the mock composition: every call only logs its caller; a gift-card ticket is complete
// at once and OnTicketSent is never raised.
class MockSupportService final : public Application::ISupportService {
public:
    static constexpr Core::ClassTag CallerClass{"MockSupportService"};
    using Interfaces = Di::Interfaces<Application::ISupportService>;

    void OpenSupport() override;
    Tasks::Task<> OpenGiftCardTicket() override;
    void OpenHelpCenter() override;
    Core::Event<>& OnTicketSent() override { return onTicketSent_; }

private:
    Core::Event<> onTicketSent_;
};

}  // namespace Tovak::Mock
