#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsHook.h"
#include "framework/logging/LogScope.h"
#include "platform/logging/MemoryAppender.h"

namespace Tovak::Core {
class TestDriver;
}  // namespace Tovak::Core

namespace Tovak::Application::Testing {

// The default and analytics loggers in memory while it lives ("level|message" lines), then a clean logging
// context.
class OnboardingLog {
public:
    explicit OnboardingLog(Core::TestDriver& driver);
    ~OnboardingLog();
    OnboardingLog(const OnboardingLog&) = delete;
    OnboardingLog& operator=(const OnboardingLog&) = delete;

    // Each analytics event sent, as text ("tutorial_skip, [[step_number: 2]]"), in order.
    std::vector<std::string> Analytics() const;
    // Only the events' names, in order.
    std::vector<std::string> AnalyticsNames() const;
    std::vector<std::string> Sent(Framework::AnalyticsHook hook) const;
    // The default logger's lines, as "level|message", in order.
    std::vector<std::string> Lines() const;

private:
    std::optional<Framework::LogScope> scope_;
    std::shared_ptr<Logging::MemoryAppender> memory_;
};

}  // namespace Tovak::Application::Testing
