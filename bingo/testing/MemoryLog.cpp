/*
 * Replaces whatever logging is running with a configuration that writes to a memory appender, and
 * hands that appender to the test.
 */
#include "bingo/testing/MemoryLog.h"

#include <string_view>

#include "framework/logging/Log.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/Repository.h"

namespace Tovak::BingoClient::Testing {

namespace {

// Both loggers share one appender, so analytics and ordinary lines keep their common order.
constexpr std::string_view kMemoryConfig = R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)";

}  // namespace

std::shared_ptr<Logging::MemoryAppender> LogToMemory(Core::TestDriver& driver,
                                                     std::optional<Framework::LogScope>& scope) {
    // The old scope ends before the new one starts, so its end cannot take the new logging down.
    scope.reset();
    Framework::Log::Shutdown();
    Logging::GlobalContext::Clear();
    scope.emplace(kMemoryConfig, &driver.Loop(), &driver.Clock());
    return scope->Appender<Logging::MemoryAppender>("memory");
}

}  // namespace Tovak::BingoClient::Testing
