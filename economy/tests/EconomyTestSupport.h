/*
 * Sends what the default and analytics loggers write to one in-memory appender, so that a test can
 * read back what the code under it logged. The logging scope is set up first on the test's clock,
 * then the appender is looked up in it by name; reading, counting and clearing all go through that
 * appender.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "platform/core/Clock.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"

namespace Tovak::Application::Testing {

// Every log line and analytics event, at every level, as "LEVEL|message"; logging is shut down with it.
class LogCapture {
public:
    explicit LogCapture(const Core::IClock& clock)
        : scope_(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                 nullptr, &clock),
          appender_(scope_.Appender<Logging::MemoryAppender>("memory")) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const { return appender_->Texts(); }
    // The lines that hold the text.
    int Count(const std::string& text) const {
        int count = 0;
        for (const std::string& line : Lines()) {
            // A line counts once, however often it holds the text.
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    void Clear() { appender_->Clear(); }
    const Logging::MemoryAppender& Appender() const { return *appender_; }

private:
    // Stays declared before the appender, whose initialiser looks it up in this scope.
    Framework::LogScope scope_;
    std::shared_ptr<Logging::MemoryAppender> appender_;
};

}  // namespace Tovak::Application::Testing
