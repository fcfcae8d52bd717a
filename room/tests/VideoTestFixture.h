#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"
#include "platform/video/testing/FakeVideoSdk.h"

namespace Tovak::Application::Testing {

// A manual clock, the fake video SDK, the log kept in memory as "level|message", and the configuration's
// video settings set back when the test ends.
struct VideoTestFixture {
    Core::TestDriver driver;
    std::shared_ptr<Video::Testing::FakeVideoSdk> sdk = std::make_shared<Video::Testing::FakeVideoSdk>();
    std::shared_ptr<Logging::MemoryAppender> log;
    // Ends the log before the clock it stamps events with.
    std::optional<Framework::LogScope> logScope;

    VideoTestFixture() {
        Framework::Config::ResetToDefaults();
        Framework::Config::AgoraAppId = "app-1";
        Framework::Config::SetPlayerId("player-1");
        Framework::Log::Shutdown();
        Logging::GlobalContext::Clear();
        logScope.emplace(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                         &driver.Loop(), &driver.Clock());
        log = logScope->Appender<Logging::MemoryAppender>("memory");
    }
    ~VideoTestFixture() {
        logScope.reset();
        Framework::Config::ResetToDefaults();
    }

    Video::Testing::FakeVideoEngine& Engine() const { return *sdk->Engine(); }
    // Frames at 20 a second.
    void Seconds(double seconds) { driver.RunFor(Core::TimeSpan::FromSeconds(seconds), 20); }
    // Log lines that contain the text.
    int Logged(std::string_view text) const {
        const auto texts = log->Texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    bool LogHas(std::string_view text) const { return Logged(text) > 0; }
};

}  // namespace Tovak::Application::Testing
