#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "backend/LocalBackend.h"
#include "backend/areas/GoldenBallArea.h"
#include "backend/testing/LoopbackSession.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "liveops/contracts/testing/FakeLiveOpsPopUps.h"
#include "liveops/goldenball/GoldenBallDropService.h"
#include "net/ApplicationApiService.h"
#include "platform/core/DateTime.h"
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
        Framework::Config::SetPlayerId("player-1");
        area().SetClock([] { return Now(); });
        area().StartEvent();
    }
    ~GoldenBallBackendTest() override { service->Dispose(); }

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
    // holds or the seconds run out (LoopbackSession::RunUntil).
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        return loopback.RunUntil(condition, seconds);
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
    Backend::Testing::LoopbackSession loopback{driver, backend, Core::DateTime::FromUnixTimeSeconds(Now())};
    std::shared_ptr<Framework::FakeKeyValueStorage> storage = loopback.storage;
    std::shared_ptr<Net::ApplicationApiService> session = loopback.session;
    std::shared_ptr<FakeLiveOpsPopUps> popUps = std::make_shared<FakeLiveOpsPopUps>();
    std::shared_ptr<GoldenBallDropService> service =
        std::make_shared<GoldenBallDropService>(session, popUps, storage);
};

}  // namespace Tovak::Application::Testing
