#pragma once

#include <string>
#include <vector>

#include "framework/contracts/ISupportService.h"

namespace Tovak::Framework {

// Records every opening by its operation's name ("OpenSupport" ...); a test raises OnTicketSent itself.
class FakeSupportService final : public ISupportService {
public:
    void OpenSupport() override { calls.emplace_back("OpenSupport"); }
    void OpenGiftCardTicket() override { calls.emplace_back("OpenGiftCardTicket"); }
    void OpenHelpCenter() override { calls.emplace_back("OpenHelpCenter"); }
    Core::Event<>& OnTicketSent() override { return ticketSent; }

    std::vector<std::string> calls;
    Core::Event<> ticketSent;
};

}  // namespace Tovak::Framework
