#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/MemoryAppender.h"

namespace Tovak::HostApplication::Testing {

// A manual clock and frame loop, the log kept in memory as "level|message", and the configuration set back
// when the test ends.
struct HostTestFixture {
    Core::TestDriver driver;
    std::shared_ptr<Logging::MemoryAppender> log;
    // Ends the log before the clock it stamps events with.
    std::optional<Framework::LogScope> logScope;

    HostTestFixture() {
        Framework::Config::ResetToDefaults();
        Framework::Log::Shutdown();
        logScope.emplace(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message%exception"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
</logging>)",
                         &driver.Loop(), &driver.Clock());
        log = logScope->Appender<Logging::MemoryAppender>("memory");
    }
    ~HostTestFixture() {
        logScope.reset();
        Framework::Config::ResetToDefaults();
    }

    Core::DateTime Now() { return driver.Clock().UtcNow(); }
    // Frames at 10 a second.
    void Seconds(double seconds) { driver.RunFor(Core::TimeSpan::FromSeconds(seconds), 10); }
    std::vector<std::string> LogTexts() const { return log->Texts(); }
    int Logged(std::string_view text) const {
        const auto texts = log->Texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
};

}  // namespace Tovak::HostApplication::Testing
