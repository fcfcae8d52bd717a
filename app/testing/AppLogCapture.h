#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "platform/core/Clock.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"

namespace Tovak::Application::Testing {

// Sends both loggers to one memory appender for the life of the capture (a LogScope), with the global
// context empty before and after. Lines are stamped by the given clock, or by a manual clock of its own.
class AppLogCapture {
public:
    explicit AppLogCapture(const Core::IClock* clock = nullptr) {
        Framework::Log::Shutdown();
        Logging::GlobalContext::Clear();
        scope_.emplace(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                       nullptr, clock != nullptr ? clock : &clock_);
        memory_ = scope_->Appender<Logging::MemoryAppender>("memory");
    }
    ~AppLogCapture() {
        scope_.reset();
        Logging::GlobalContext::Clear();
    }
    AppLogCapture(const AppLogCapture&) = delete;
    AppLogCapture& operator=(const AppLogCapture&) = delete;

    // "LEVEL|message" per line.
    std::vector<std::string> Lines() const { return memory_->Texts(); }
    // The analytics events in their text form ("round_join, [[mode: normal], ...]").
    std::vector<std::string> Analytics() const {
        std::vector<std::string> events;
        for (const auto& entry : memory_->Entries()) {
            if (const auto* event = entry.event.message.As<Framework::AnalyticsEvent>()) {
                events.push_back(event->ToString());
            }
        }
        return events;
    }
    // The analytics events themselves (their context keys too).
    std::vector<Framework::AnalyticsEvent> AnalyticsEvents() const {
        std::vector<Framework::AnalyticsEvent> events;
        for (const auto& entry : memory_->Entries()) {
            if (const auto* event = entry.event.message.As<Framework::AnalyticsEvent>()) {
                events.push_back(*event);
            }
        }
        return events;
    }
    // How many lines contain the text.
    int Count(const std::string& text) const {
        const auto lines = Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    bool HasLineContaining(const std::string& text) const { return Count(text) > 0; }
    void Clear() { memory_->Clear(); }

private:
    Core::ManualClock clock_;
    std::optional<Framework::LogScope> scope_;
    std::shared_ptr<Logging::MemoryAppender> memory_;
};

}  // namespace Tovak::Application::Testing
