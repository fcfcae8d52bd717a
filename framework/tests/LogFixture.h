#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "framework/logging/Log.h"
#include "platform/core/Clock.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"

namespace Tovak::Framework::Testing {

// Both loggers write to one memory appender, "memory", with the pattern "%level|%logger|%message".
inline constexpr std::string_view kMemoryConfig = R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%logger|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)";

// Leaves logging unconfigured and the global context empty around each test.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Shutdown();
        Logging::GlobalContext::Clear();
    }
    void TearDown() override {
        Log::Shutdown();
        Logging::GlobalContext::Clear();
    }

    // Configures from the text and gives its appender named "memory".
    std::shared_ptr<Logging::MemoryAppender> ConfigureMemory(std::string_view xml = kMemoryConfig) {
        Log::Configure(xml, nullptr, &clock);
        return std::dynamic_pointer_cast<Logging::MemoryAppender>(
            Logging::Repository::Find(Log::RepositoryName)->FindAppender("memory"));
    }

    Core::ManualClock clock;
};

}  // namespace Tovak::Framework::Testing
