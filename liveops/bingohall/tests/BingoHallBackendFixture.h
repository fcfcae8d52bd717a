#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/testing/AppLogCapture.h"
#include "backend/LocalBackend.h"
#include "backend/areas/BingoHallArea.h"
#include "backend/testing/LoopbackSession.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "liveops/bingohall/BingoHallService.h"
#include "liveops/contracts/testing/FakeLiveOpsImages.h"
#include "liveops/contracts/testing/FakeLiveOpsPopUps.h"
#include "net/ApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Application::Testing {

// The bingo-hall service over the local back end and the real network stack, on a manual clock, with
// recording pop-ups, reward hub, pictures and loading screen. The service starts with the test's Start, so
// that a test may set the log-in's configuration and the attribution's hall id first.
class BingoHallBackendTest : public ::testing::Test {
protected:
    BingoHallBackendTest() {
        area().SetClock(loopback.ServerClock());
        unclaimedConnection = service->UnclaimedRewardsUpdated().Connect(
            [this] { unclaimedRaised.push_back(service->UnclaimedRewards()); });
    }
    ~BingoHallBackendTest() override { service->Dispose(); }

    Backend::BingoHallArea& area() { return backend.Area<Backend::BingoHallArea>(); }

    void Start() { service->Initialize(); }

    // Starts the service linked to the hall, as the overlay's loads do for a player the hall's link brought.
    void StartLinked() {
        appsFlyer->bingoHallId = Backend::BingoHallArea::HallId;
        Start();
        ASSERT_EQ(Run(service->LinkBingoHall()).values.size(), 1u);
        ASSERT_TRUE(service->Enabled().Value());
        unclaimedRaised.clear();
        rewards->calls->clear();
    }

    // Runs the stream to its end: loopback I/O waited for, the clock moved on half a second at a time (the
    // HTTP layer's retry delays), up to the seconds given.
    template <class T>
    Rx::Testing::Recorder<T> Run(Rx::Observable<T> stream, double seconds = 30) {
        Rx::Testing::Recorder<T> recorder;
        recorder.Watch(stream);
        RunUntil([&] { return recorder.Ended(); }, seconds);
        return recorder;
    }
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30) {
        return loopback.RunUntil(condition, seconds, 0.5);
    }

    // Moves the manual clock on, the back end's with it.
    void Advance(double seconds) { loopback.Advance(seconds); }

    std::size_t Requests(const std::string& path) const { return backend.RequestsTo(path).size(); }
    std::size_t AllRequests() const {
        std::size_t count = 0;
        for (const char* path : {"/bingo-halls/link", "/bingo-halls/progress", "/bingo-halls/code",
                                 "/bingo-halls/validate-code"}) {
            count += Requests(path);
        }
        return count;
    }

    Core::TestDriver driver;
    AppLogCapture log{&driver.Clock()};
    Backend::LocalBackend backend;
    Backend::Testing::LoopbackSession loopback{driver, backend};
    std::shared_ptr<Net::ApplicationApiService> session = loopback.session;
    std::shared_ptr<FakeLiveOpsPopUps> popUps = std::make_shared<FakeLiveOpsPopUps>();
    std::shared_ptr<Framework::FakeAppsFlyerService> appsFlyer =
        std::make_shared<Framework::FakeAppsFlyerService>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<FakeLiveOpsImages> images = std::make_shared<FakeLiveOpsImages>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<BingoHallService> service =
        std::make_shared<BingoHallService>(session, popUps, appsFlyer, rewards, images, loading);
    // The count each UnclaimedRewardsUpdated found, in order.
    std::vector<int> unclaimedRaised;
    Core::EventConnection unclaimedConnection;
};

}  // namespace Tovak::Application::Testing
