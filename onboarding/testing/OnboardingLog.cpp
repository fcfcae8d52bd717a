/*
 * Captures log entries in memory for tests and splits them by message type: entries holding an
 * AnalyticsEvent answer the analytics queries, the rest become plain lines. Each query walks the
 * whole record again, so repeated calls also see newer entries.
 */
#include "onboarding/testing/OnboardingLog.h"

#include "bingo/testing/MemoryLog.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application::Testing {

// Passes scope_ to be filled while memory_ is initialized, which requires scope_ to be declared
// first.
OnboardingLog::OnboardingLog(Core::TestDriver& driver)
    : memory_(BingoClient::Testing::LogToMemory(driver, scope_)) {}

// The scope ends before the context is cleared, so its teardown still finds the context.
OnboardingLog::~OnboardingLog() {
    scope_.reset();
    Logging::GlobalContext::Clear();
}

std::vector<std::string> OnboardingLog::Analytics() const {
    std::vector<std::string> sent;
    for (const auto& entry : memory_->Entries()) {
        if (const auto* event = entry.event.message.As<Framework::AnalyticsEvent>()) {
            sent.push_back(event->ToString());
        }
    }
    return sent;
}

std::vector<std::string> OnboardingLog::AnalyticsNames() const {
    std::vector<std::string> names;
    for (const auto& entry : memory_->Entries()) {
        if (const auto* event = entry.event.message.As<Framework::AnalyticsEvent>()) {
            names.emplace_back(Framework::ToString(event->Hook));
        }
    }
    return names;
}

// Keeps repeats, so the result's size tells how often the event was sent.
std::vector<std::string> OnboardingLog::Sent(Framework::AnalyticsHook hook) const {
    std::vector<std::string> sent;
    for (const auto& entry : memory_->Entries()) {
        const auto* event = entry.event.message.As<Framework::AnalyticsEvent>();
        if (event != nullptr && event->Hook == hook) {
            sent.push_back(event->ToString());
        }
    }
    return sent;
}

std::vector<std::string> OnboardingLog::Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : memory_->Entries()) {
        // A null cast marks an ordinary message.
        if (entry.event.message.As<Framework::AnalyticsEvent>() == nullptr) {
            lines.push_back(entry.text);
        }
    }
    return lines;
}

}  // namespace Tovak::Application::Testing
