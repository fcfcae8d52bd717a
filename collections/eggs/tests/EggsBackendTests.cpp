// The eggs service over the local back end and the real REST session, both on the test's manual clock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/EggsArea.h"
#include "backend/areas/RewardArea.h"
#include "collections/eggs/tests/EggsFixture.h"
#include "framework/logging/LogScope.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Core::TimeSpan;
using EggResult = std::shared_ptr<const Api::Egg>;

// The client runs on the driver's clock and the back end on nowMs, a copy of it, so a test moves
// time through Tick and not through the driver alone.
class EggsBackendTest : public ::testing::Test, protected EggsServiceFakes {
protected:
    EggsBackendTest() {
        logScope.emplace(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
</logging>)",
                         nullptr, &driver.Clock());
        log = logScope->Appender<Logging::MemoryAppender>("memory");
        Net::TokenData token;
        // The session token has to be in storage before the api is initialized. Its 30 days far
        // exceed the hour or so that these tests let pass.
        token.Token = backend.SessionToken();
        token.ValidTo = driver.Clock().UtcNow() + TimeSpan::FromDays(30);
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        // The back end asks for the time through this callback on each use, so a value stored in
        // nowMs later is seen without setting the clock again.
        backend.Area<Backend::EggsArea>().SetClock([this] { return nowMs.load(); });
        api->Initialize();
    }
    ~EggsBackendTest() override {
        // The service goes before the api it sends through. Held requests are then dropped and the
        // I/O is pumped, and the log scope is closed last so that lines written during the
        // shutdown still find their appender.
        service->Dispose();
        api->Dispose();
        backend.ForgetHeldRequests();
        driver.PumpIo(std::chrono::seconds(2));
        logScope.reset();
    }

    // The back end reads the client's clock as it stands now.
    void Tick(TimeSpan span) {
        // Timers that fire inside RunFor still meet the old server time, because nowMs takes the
        // new one only after the run.
        driver.RunFor(span);
        nowMs.store(driver.Clock().UtcNow().ToUnixTimeMilliseconds());
    }
    void Start() {
        service->Initialize();
        // The real session answers over I/O, so the first list has to be waited for. A failed
        // assertion leaves only this helper, not the calling test, and prints the log to show why
        // no list came.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return service->Eggs() != nullptr; })) << Log();
    }
    std::string Log() const {
        std::string all;
        for (const std::string& line : log->Texts()) {
            all += line + "\n";
        }
        return all;
    }
    template <class T>
    void Await(Rx::Testing::Recorder<T>& recorder) {
        // An error ends the wait just as a completion does, so the caller still has to check which
        // of the two it got.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return recorder.Ended(); }));
    }
    std::vector<Api::BonusReward> Pending() {
        const Api::RewardsListResponse list = backend.Area<Backend::RewardArea>().Pending();
        return {list.bonus_rewards().begin(), list.bonus_rewards().end()};
    }
    std::int64_t ServerCredits() {
        // The balance belongs to the back end's shared state and is read only under its mutex.
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::BingoCredits);
    }

    // The order of declaration matters: nowMs reads the driver's clock, http takes its certificate
    // from the backend, api is built on http, and service on api. The storage comes from the base
    // class, which is built before all of these.
    Core::TestDriver driver;
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log;
    Backend::LocalBackend backend;
    std::atomic<std::int64_t> nowMs{driver.Clock().UtcNow().ToUnixTimeMilliseconds()};
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Net::ApplicationApiService> api =
        std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{}, driver.Clock());
    std::shared_ptr<EggsService> service = MakeService(api);
};

TEST_F(EggsBackendTest, AnEggStartedWaitedForAndOpenedLeavesOneAnimalReward) {
    const std::string egg = backend.Area<Backend::EggsArea>().GiveEgg(Api::EggsSilver);
    Start();
    ASSERT_EQ(service->Eggs()->size(), 1U);

    Rx::Testing::Recorder<EggResult> start;
    start.Watch(service->StartIncubating(egg));
    Await(start);
    ASSERT_EQ(start.values.size(), 1U);
    ASSERT_NE(start.values[0], nullptr);
    EXPECT_TRUE(service->HasAnyEggInProgress());

    // Opened a minute early: the server refuses, the lists are read again, and the egg still incubates.
    Tick(TimeSpan::FromMinutes(59));
    Rx::Testing::Recorder<Rx::Unit> early;
    early.Watch(service->OpenEgg(egg));
    Await(early);
    EXPECT_EQ(early.errors.size(), 1U);
    // The first list request came from Start, so a second one proves the re-read was sent. The
    // count says nothing about the answer having reached the client, hence the short pump after
    // it.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return backend.RequestsTo("/eggs/list").size() >= 2; }));
    driver.PumpIo(std::chrono::milliseconds(200));
    ASSERT_EQ(service->Eggs()->size(), 1U);
    EXPECT_FALSE(service->HasEggToOpen());
    EXPECT_TRUE(Pending().empty());

    // 59 minutes plus 1 minute and 1 second is 60:01, one second past the egg's hour on both
    // clocks.
    Tick(TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(1));
    EXPECT_TRUE(service->HasEggToOpen());
    Rx::Testing::Recorder<Rx::Unit> open;
    open.Watch(service->OpenEgg(egg));
    Await(open);
    EXPECT_EQ(open.completions, 1);
    EXPECT_TRUE(service->Eggs()->empty());
    const std::vector<Api::BonusReward> rewards = Pending();
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(rewards[0].type(), Api::collection_item_egg_reward);
    EXPECT_EQ(rewards[0].collection_item_egg_reward_data().rarity(), Api::rarity_silver);
    // Every request the client sent went to a path the back end knows.
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

TEST_F(EggsBackendTest, AnInstantOpenIsChargedByTheServerAndNeverLocally) {
    // With 60 of the 120 minutes left the price is 200 * 60 / 120 = 100, the amount the server
    // takes below.
    const std::string egg =
        backend.Area<Backend::EggsArea>().GiveEgg(Api::EggsGold, 60 * 60);  // 200, 120 min
    {
        // ServerCredits locks the same mutex, so this lock has to end with the inner scope before
        // the balance is read.
        std::lock_guard lock(backend.State().mutex);
        backend.State().player.Grant(Api::BingoCredits, 1000);
    }
    const std::int64_t before = ServerCredits();
    Start();
    // The inventory is a fake that does not follow the server. Without this balance the service
    // would find too few credits and send no request.
    inventory->bingoCredits.SetValue(before);

    Rx::Testing::Recorder<EggResult> open;
    open.Watch(service->InstantOpenEgg(egg));
    Await(open);
    ASSERT_EQ(open.values.size(), 1U);
    EXPECT_NE(open.values[0], nullptr);
    // The two balances part here: the server's drops by 100 while the client's keeps its value.
    EXPECT_EQ(ServerCredits(), before - 100);
    EXPECT_EQ(inventory->bingoCredits.Value(), before);
    EXPECT_EQ(backend.RequestsTo("/eggs/instant_open").size(), 1U);
    EXPECT_EQ(Pending().size(), 1U);
}

}  // namespace
}  // namespace Tovak::Application::Testing
