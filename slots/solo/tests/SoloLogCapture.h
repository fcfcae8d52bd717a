/*
 * Installs a logging configuration that sends the default and analytics loggers to one in-memory
 * appender, then reads that appender back by kind. Errors picks its lines by level prefix, while
 * Sent looks at the type and hook of the logged message.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/LogScope.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"

namespace Tovak::Slots::Testing {

// The errors logged ("text") and the analytics events sent ("slot_spin, [[...]]") while it lives.
class SoloLogCapture {
public:
    SoloLogCapture()
        : scope_(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)"),
          appender_(scope_.Appender<Logging::MemoryAppender>("memory")) {}
    // Runs before the members are destroyed, so the global context is cleared while scope_ still
    // exists.
    ~SoloLogCapture() { Logging::GlobalContext::Clear(); }
    SoloLogCapture(const SoloLogCapture&) = delete;
    SoloLogCapture& operator=(const SoloLogCapture&) = delete;

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const std::string& line : appender_->Texts()) {
            if (line.starts_with("ERROR|")) {
                // "ERROR|" is six characters, so "ERROR|no reel" comes back as "no reel".
                errors.push_back(line.substr(6));
            }
        }
        return errors;
    }
    std::vector<std::string> Sent(Framework::AnalyticsHook hook) const {
        std::vector<std::string> sent;
        for (const auto& entry : appender_->Entries()) {
            const auto* event = entry.event.message.As<Framework::AnalyticsEvent>();
            // Both loggers share the appender, so an entry may hold no analytics event; the null
            // test must come before the hook is read.
            if (event != nullptr && event->Hook == hook) {
                sent.push_back(event->ToString());
            }
        }
        return sent;
    }

private:
    // Must stay declared before appender_, whose initialiser looks the appender up in it.
    Framework::LogScope scope_;
    std::shared_ptr<Logging::MemoryAppender> appender_;
};

}  // namespace Tovak::Slots::Testing
