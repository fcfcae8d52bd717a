#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"

namespace Tovak::BingoClient::Testing {

// The analytics events to the hook that the memory log holds, as text, in order.
inline std::vector<std::string> AnalyticsSent(const Logging::MemoryAppender& memory,
                                              Framework::AnalyticsHook hook) {
    std::vector<std::string> sent;
    for (const auto& entry : memory.Entries()) {
        const auto* event = entry.event.message.As<Framework::AnalyticsEvent>();
        if (event != nullptr && event->Hook == hook) {
            sent.push_back(event->ToString());
        }
    }
    return sent;
}

// The analytics events sent while it lives, kept in memory, and a clean logging context.
struct AnalyticsCapture {
    static constexpr std::string_view Config = R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)";

    // The same, with the log's own lines on the engine console as before any configuration.
    static constexpr std::string_view ConfigWithConsole = R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <appender name="console" type="GameConsoleAppender"><layout pattern="%message"/></appender>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
  <logger name="default" level="DEBUG"><appender-ref ref="console"/></logger>
</logging>)";

    std::shared_ptr<Logging::MemoryAppender> memory;
    // Ends the log before the clock it stamps events with.
    std::optional<Framework::LogScope> logScope;

    explicit AnalyticsCapture(Core::TestDriver& driver, std::string_view config = Config) : driver_(driver) {
        Configure(config);
    }
    // Keeps the log's own lines on the console too, for tests that read them there.
    void WithLogOnConsole() { Configure(ConfigWithConsole); }
    ~AnalyticsCapture() {
        logScope.reset();
        Logging::GlobalContext::Clear();
    }

    std::vector<std::string> Sent(Framework::AnalyticsHook hook) const {
        return AnalyticsSent(*memory, hook);
    }

private:
    void Configure(std::string_view config) {
        Framework::Log::Shutdown();
        Logging::GlobalContext::Clear();
        logScope.emplace(config, &driver_.Loop(), &driver_.Clock());
        memory = logScope->Appender<Logging::MemoryAppender>("memory");
    }

    Core::TestDriver& driver_;
};

}  // namespace Tovak::BingoClient::Testing
