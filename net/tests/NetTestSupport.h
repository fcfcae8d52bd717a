#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "net/HttpApiRequestService.h"
#include "net/testing/LoopbackHttpsServer.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"

namespace Tovak::Net::Testing {

// Every log line, at every level, into one memory appender as "LEVEL|message", for the life of the scope it
// puts in `scope` (declared after the clock's owner, so that it ends first).
inline std::shared_ptr<Logging::MemoryAppender> CaptureLog(std::optional<Framework::LogScope>& scope,
                                                           const Core::IClock& clock) {
    scope.emplace(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                  nullptr, &clock);
    return scope->Appender<Logging::MemoryAppender>("memory");
}

// A test driver, a loopback server and the HTTP layer that trusts it, with the endpoint at the server's root
// and the log captured.
class HttpTest : public ::testing::Test {
protected:
    HttpTest() : log(CaptureLog(logScope, driver.Clock())) {}
    ~HttpTest() override {
        service.reset();
        logScope.reset();
    }

    std::unique_ptr<HttpApiRequestService> MakeService(const std::string& trustedPem) {
        HttpApiSettings settings;
        settings.apiEndpointUri = [this] { return endpoint; };
        HttpTransportOptions options;
        options.extraTrustedCertificatePem = trustedPem;
        return std::make_unique<HttpApiRequestService>(std::move(settings), std::move(options));
    }

    // Lets loopback I/O finish, then moves the clock on by the retry pause, as often as asked.
    void PumpAndPause(int pauses) {
        for (int i = 0; i < pauses; ++i) {
            ASSERT_TRUE(driver.PumpIo());
            driver.RunFor(Core::TimeSpan::FromSeconds(2));
        }
        ASSERT_TRUE(driver.PumpIo());
    }

    std::vector<std::string> LogTexts() const { return log->Texts(); }

    Core::TestDriver driver;
    LoopbackHttpsServer server;
    std::string endpoint = server.BaseUrl();
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log;
    std::unique_ptr<HttpApiRequestService> service = MakeService(server.CertificatePem());
};

}  // namespace Tovak::Net::Testing
