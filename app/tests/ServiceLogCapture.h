/*
 * Points the process-wide log at a memory appender and lets tests search the lines it collects.
 * The constructor sets up the logging and the destructor shuts it down, so two captures must not
 * overlap: the first to go would end logging for both.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/logging/Log.h"
#include "platform/core/Clock.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"

namespace Tovak::Application::Testing {

// Every log line, at every level, analytics events too, as "LEVEL|message" for as long as it lives.
class ServiceLogCapture {
public:
    explicit ServiceLogCapture(const Core::IClock& clock) {
        Framework::Log::Configure(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                                  nullptr, &clock);
        // Must follow Configure, which creates the appender. The name has to match the one in the
        // XML, or memory_ is null and Lines() fails.
        memory_ = std::dynamic_pointer_cast<Logging::MemoryAppender>(
            Logging::Repository::Find(Framework::Log::RepositoryName)->FindAppender("memory"));
    }
    ~ServiceLogCapture() { Framework::Log::Shutdown(); }
    ServiceLogCapture(const ServiceLogCapture&) = delete;
    ServiceLogCapture& operator=(const ServiceLogCapture&) = delete;

    std::vector<std::string> Lines() const { return memory_->Texts(); }
    // How many lines contain the text.
    int Count(const std::string& text) const {
        // Counts lines, not occurrences: a text found twice in one line adds 1. The level prefix
        // is searched too, so "ERROR|" finds error lines.
        const auto lines = Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    bool Contains(const std::string& text) const { return Count(text) > 0; }
    void Clear() { memory_->Clear(); }

private:
    std::shared_ptr<Logging::MemoryAppender> memory_;
};

}  // namespace Tovak::Application::Testing
