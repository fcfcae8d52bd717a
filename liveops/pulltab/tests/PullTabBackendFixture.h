/*
 * Builds the party service on an in-process back end, with test doubles for its other
 * collaborators, and gives tests helpers to drive it. The constructor fixes the back end's clock,
 * starts its event and attaches the status service, while the party service waits for Start.
 * Requests pass through the loopback session; the helpers pump its I/O until a stream ends, or
 * step the manual clock until a condition holds. Results are checked through recorded stream
 * values, the back end's request list and the captured log.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "backend/LocalBackend.h"
#include "backend/areas/PullTabArea.h"
#include "backend/testing/LoopbackSession.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "liveops/contracts/testing/FakeLiveOpsPopUps.h"
#include "liveops/pulltab/PullTabPartyService.h"
#include "liveops/pulltab/PullTabPartyUserData.h"
#include "net/ApplicationApiService.h"
#include "net/EventStatusService.h"
#include "platform/core/DateTime.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Application::Testing {

// Counts the speed-ups; the rest does nothing.
class CountingFlyingTokens final : public Framework::IFlyingTokenViewModel {
public:
    void SetStartValues() override {}
    Rx::Observable<Rx::Unit> SendItemTokenVolley(Api::ItemId, Engine::Vector2, int, int, float, float, float,
                                                 float, float) override {
        // The volley answers at once with a unit value, so a stream that waits for it is not held
        // up by an animation.
        return Rx::Observable<>::ReturnUnit();
    }
    void SendCollectionItemToken(const std::string&, Api::CollectionItemRarity, Engine::Vector2,
                                 Engine::Vector2) override {}
    void SpeedUp(float) override { ++speedUps; }
    void GrantCoins(int) override {}
    void SetAnimationTarget(Api::ItemId, Engine::SceneObject&) override {}
    void RetainCoins() override {}
    void ReleaseCoins() override {}
    int speedUps = 0;
};

// The pull-tab party service over the local back end and the real network stack, on a manual clock, with the
// back end's event running. The service starts with the test's Start, so a test may script the device's
// record and the back end first.
class PullTabBackendTest : public ::testing::Test {
protected:
    // The system time is read once per process and then kept. The back end's clock and the
    // session's start time thus get the same second, even if the real clock ticks between the
    // calls.
    static std::int64_t Now() {
        static const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count();
        return now;
    }

    // The members are already built when this body runs, so the player id and the event are set
    // after the service's constructor but before Start.
    PullTabBackendTest() {
        Framework::Config::SetPlayerId("player-1");
        area().SetClock([] { return Now(); });
        area().StartEvent();
        status->Init(session);
    }
    // The service is disposed while the driver, the back end and the session still exist; the
    // members are destroyed only after this body.
    ~PullTabBackendTest() override { service->Dispose(); }

    Backend::PullTabArea& area() { return backend.Area<Backend::PullTabArea>(); }

    // Call this before the service starts. Without the stored record the service reports a balance
    // of zero, whatever the back end holds.
    void SeeIntro() {
        storage->Store<PullTabPartyUserData>(PullTabPartyService::PullTabUserDataKey,
                                             PullTabPartyUserData{true});
    }

    // Starts the service and fetches the event.
    void Start() {
        service->Initialize();
        // A failed ASSERT leaves only this helper, and the test that called it carries on with its
        // next line.
        ASSERT_EQ(Run(service->GetEventConfig()).values.size(), 1u);
    }

    // Runs the stream to its end, waited for as loopback I/O.
    template <class T>
    Rx::Testing::Recorder<T> Run(Rx::Observable<T> stream) {
        Rx::Testing::Recorder<T> recorder;
        recorder.Watch(stream);
        // EXPECT is used because ASSERT needs a function returning void. A stream that never ends
        // is therefore reported here, and the recorder is returned with what it has so far.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
        return recorder;
    }

    // The clock in quarter seconds, each step's I/O waited for but the held requests, until the condition
    // holds or the seconds run out (LoopbackSession::RunUntil).
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        return loopback.RunUntil(condition, seconds);
    }

    // Buys the cards and returns the reply.
    IPullTabPartyViewModel::PurchaseReply Buy(Api::PullTabCardRarity rarity, int quantity) {
        const auto bought = Run(service->PurchaseCard(rarity, quantity));
        EXPECT_EQ(bought.values.size(), 1u);
        // A purchase without a reply gives a null pointer, so callers assert on it before reading
        // the cards.
        return bought.values.empty() ? nullptr : bought.values.front();
    }

    // Resends count too, since each one that arrives is a request of its own.
    std::size_t Requests(const std::string& path) const { return backend.RequestsTo(path).size(); }
    std::vector<std::string> Lines(const std::string& level) const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. For the level WARN, the line "WARN|text" yields "text"; the bar keeps a longer
            // level name from matching.
            if (line.rfind(level + "|", 0) == 0) {
                lines.push_back(line.substr(level.size() + 1));
            }
        }
        return lines;
    }
    // The whole text must be equal; a fragment of a logged line does not count.
    bool Logged(const std::string& level, const std::string& text) const {
        const std::vector<std::string> lines = Lines(level);
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    // The order of the members matters: the log takes the driver's clock, the session takes the
    // driver and the back end, and the service takes most of the rest. Destruction runs in
    // reverse, so nothing outlives what it was built on.
    Core::TestDriver driver;
    AppLogCapture log{&driver.Clock()};
    Backend::LocalBackend backend;
    Backend::Testing::LoopbackSession loopback{driver, backend, Core::DateTime::FromUnixTimeSeconds(Now())};
    // Storage and session are the loopback's own objects, so a record a test stores is the one the
    // service loads.
    std::shared_ptr<Framework::FakeKeyValueStorage> storage = loopback.storage;
    std::shared_ptr<Net::ApplicationApiService> session = loopback.session;
    std::shared_ptr<Net::EventStatusService> status = std::make_shared<Net::EventStatusService>();
    std::shared_ptr<FakeLiveOpsPopUps> popUps = std::make_shared<FakeLiveOpsPopUps>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<CountingFlyingTokens> flyingTokens = std::make_shared<CountingFlyingTokens>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<PullTabPartyService> service = std::make_shared<PullTabPartyService>(
        session, popUps, storage, status, loading, rewards, flyingTokens, application);
};

}  // namespace Tovak::Application::Testing
