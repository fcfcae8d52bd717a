#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "backend/LocalBackend.h"
#include "backend/areas/GoldenBallArea.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "liveops/contracts/testing/FakeLiveOpsPopUps.h"
#include "liveops/goldenball/GoldenBallDropService.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/HttpApiSettings.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/DateTime.h"
#include "platform/core/IoActivity.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Application::Testing {

// The golden ball drop service over the local back end and the real network stack, on a manual clock, with
// the back end's event running (120 tokens, 3 balls a drop). The service starts with the test's Start, so a
// test may script the device's records first.
class GoldenBallBackendTest : public ::testing::Test {
protected:
    static std::int64_t Now() {
        static const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count();
        return now;
    }

    GoldenBallBackendTest() {
        Framework::Config::ResetToDefaults();
        Framework::Config::SetTestEnvironment(backend.Environment());
        Framework::Config::SetPlayerId("player-1");
        Net::TokenData token;
        token.Token = backend.SessionToken();
        token.ValidTo = Core::DateTime::FromUnixTimeSeconds(Now() + 24 * 3600);
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        driver.Clock().SetUtcNow(Core::DateTime::FromUnixTimeSeconds(Now()));
        area().SetClock([] { return Now(); });
        area().StartEvent();
        session->Initialize();
    }
    ~GoldenBallBackendTest() override {
        service->Dispose();
        session->Dispose();
        backend.ForgetHeldRequests();
        driver.PumpIo(std::chrono::seconds(2));
        Framework::Config::ResetToDefaults();
    }

    Backend::GoldenBallArea& area() { return backend.Area<Backend::GoldenBallArea>(); }

    // Starts the service and fetches the event.
    void Start() {
        service->Initialize();
        ASSERT_EQ(Run(service->GetEventConfig()).values.size(), 1u);
    }

    // Runs the stream to its end, waited for as loopback I/O.
    template <class T>
    Rx::Testing::Recorder<T> Run(Rx::Observable<T> stream) {
        Rx::Testing::Recorder<T> recorder;
        recorder.Watch(stream);
        EXPECT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
        return recorder;
    }

    // The clock in quarter seconds, each step's I/O waited for but the held requests, until the condition
    // holds or the seconds run out. A held request the client has given up is let go (the loopback server
    // serves one at a time), so that the next reaches the server. A held one stands for a request in flight
    // only until the client's time-out has passed on the clock: the network thread may report that time-out a
    // moment later, so it is let go then and the step waits for everything in flight.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        std::optional<Core::DateTime> heldSince;
        for (double passed = 0; passed < seconds && !condition(); passed += 0.25) {
            driver.RunFor(Core::TimeSpan::FromSeconds(0.25));
            const Core::DateTime now = driver.Clock().UtcNow();
            if (backend.HeldRequests() == 0) {
                heldSince.reset();
            } else if (!heldSince) {
                heldSince = now;
            } else if ((now - *heldSince).TotalSeconds() > Net::HttpApiSettings{}.webRequestTimeoutSeconds) {
                backend.ForgetHeldRequests();
                heldSince.reset();
            }
            driver.PumpIoUntil(
                [&] { return condition() || Core::IoActivity::InFlight() <= backend.HeldRequests(); },
                std::chrono::seconds(2));
            if (backend.HeldRequests() > 0 && Core::IoActivity::InFlight() == 0) {
                backend.ForgetHeldRequests();
                heldSince.reset();
            }
        }
        return condition();
    }

    // A granted drop's landings as the board reports them, in the baskets' shown values.
    void Land(const std::vector<int>& shownValues) {
        int basket = 0;
        for (const int value : shownValues) {
            service->TriggerHit(0, basket++, value, 0);
        }
    }

    std::size_t Requests(const std::string& path) const { return backend.RequestsTo(path).size(); }
    std::vector<std::string> Lines(const std::string& level) const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines()) {
            if (line.rfind(level + "|", 0) == 0) {
                lines.push_back(line.substr(level.size() + 1));
            }
        }
        return lines;
    }

    Core::TestDriver driver;
    AppLogCapture log{&driver.Clock()};
    Backend::LocalBackend backend;
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Net::ApplicationApiService> session =
        std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{}, driver.Clock());
    std::shared_ptr<FakeLiveOpsPopUps> popUps = std::make_shared<FakeLiveOpsPopUps>();
    std::shared_ptr<GoldenBallDropService> service =
        std::make_shared<GoldenBallDropService>(session, popUps, storage);
};

}  // namespace Tovak::Application::Testing
