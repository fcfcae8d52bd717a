/*
 * Logs support requests by name in call order; ticketSent is raised only by the test, even after a
 * ticket was opened.
 */
#pragma once

#include <string>
#include <vector>

#include "app/contracts/ISupportService.h"

namespace Tovak::Application {

// Records the calls; a gift-card ticket completes at once.
class FakeSupportService final : public ISupportService {
public:
    void OpenSupport() override { calls.emplace_back("OpenSupport"); }
    Tasks::Task<> OpenGiftCardTicket() override {
        calls.emplace_back("OpenGiftCardTicket");
        // Makes the method a coroutine although it awaits nothing, so no task has to be built by
        // hand.
        co_return;
    }
    void OpenHelpCenter() override { calls.emplace_back("OpenHelpCenter"); }
    Core::Event<>& OnTicketSent() override { return ticketSent; }

    Core::Event<> ticketSent;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
