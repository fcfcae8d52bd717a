#pragma once

#include <string>
#include <vector>

#include "framework/analytics/AnalyticsEvent.h"
#include "net/tests/SessionTestSupport.h"

namespace Tovak::Application::Testing {

// The REST session on the loopback server (see SessionTest), with the analytics events it captured.
class ShellSessionTest : public Net::Testing::SessionTest {
protected:
    // Each analytics event sent since the last clear, in its text form ("hook, [[key: value]]").
    std::vector<std::string> Analytics() const {
        std::vector<std::string> events;
        for (const auto& entry : log->Entries()) {
            if (const auto* event = entry.event.message.As<Framework::AnalyticsEvent>()) {
                events.push_back(event->ToString());
            }
        }
        return events;
    }
    // The names of those events.
    std::vector<std::string> Hooks() const {
        std::vector<std::string> hooks;
        for (const std::string& event : Analytics()) {
            hooks.push_back(event.substr(0, event.find(',')));
        }
        return hooks;
    }
    void ClearLog() { log->Clear(); }
};

}  // namespace Tovak::Application::Testing
