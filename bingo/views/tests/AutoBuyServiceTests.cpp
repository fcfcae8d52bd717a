/*
 * Checks when the auto-buy service asks for a purchase, and how its switch is reported, stored and
 * restored. The fixture runs the service over a fake round, storage and API. Tests set the round's
 * start relative to the driver's clock, flip the switch and advance time by hand, then read the
 * purchase count, the analytics events held in memory and the logging context. The fakes outlive a
 * service, so a test can replace the service and see what the next one picks up from storage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "bingo/testing/FakeBingoApiService.h"
#include "bingo/views/autobuy/AutoBuyData.h"
#include "bingo/views/autobuy/AutoBuyService.h"
#include "bingo/views/tests/AnalyticsCapture.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The appender's name is the key by which the fixture fetches it from the log scope, so the two
// must agree.
constexpr std::string_view MemoryLog = R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)";

// The service over a fake round and bingo API on the manual clock; the analytics go to memory.
struct AutoBuyFixture {
    Core::TestDriver driver;
    std::shared_ptr<FakeBingoViewModel> round = std::make_shared<FakeBingoViewModel>();
    std::shared_ptr<Testing::FakeBingoApiService> api = std::make_shared<Testing::FakeBingoApiService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> preferences =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Logging::MemoryAppender> memory;
    // Ends the log before the clock it stamps events with.
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<AutoBuyService> service;
    // Counts across rejoins, as the purchase event of each new service is connected to this same
    // counter.
    int purchases = 0;
    Core::EventConnection connection;

    AutoBuyFixture() {
        // The log and the logging context are static, so whatever an earlier test left in them is
        // dropped before this fixture sets up its own.
        Framework::Log::Shutdown();
        Logging::GlobalContext::Clear();
        logScope.emplace(MemoryLog, &driver.Loop(), &driver.Clock());
        memory = logScope->Appender<Logging::MemoryAppender>("memory");
        // The round gets its id and rules before Start, so the service finds them in place from
        // Init onwards.
        round->roundId = "round-1";
        round->roundRules = std::make_unique<Api::RoundRules>();
        round->roundRules->set_is_autobuy_available(true);
        Start();
    }
    ~AutoBuyFixture() {
        // Null when a test has already disposed and released the service itself.
        if (service) {
            service->Dispose();
        }
        // These settings are static too; left changed, they would shift the clock for the tests
        // that follow.
        Framework::Config::UseServerTime = false;
        Framework::Config::DiffServerTimeToLocal = TimeSpan();
        logScope.reset();
    }

    // Reuses the same storage, round and API, which lets a second service read what the first one
    // stored. The counter is connected after Initialize, so a purchase raised inside Initialize
    // would not be counted.
    void Start() {
        service = std::make_shared<AutoBuyService>();
        service->Init(preferences, round, api);
        service->Initialize();
        connection = service->AutoBuyPurchaseMade().Connect([this] { ++purchases; });
    }
    // Leaves the room and comes back: a new scene's service, then the join.
    void Rejoin() {
        service->Dispose();
        Start();
        api->gameJoined.Raise(std::make_shared<Api::RoundState>());
    }
    void StartsIn(double seconds) {
        // Measured on the device clock, without the server offset; a negative value puts the start
        // in the past.
        round->roundStartTime = driver.Clock().UtcNow() + TimeSpan::FromSeconds(seconds);
    }
    void Run(double seconds) {
        // The count grows with the span, 51 for 5 s, and the added one keeps it above zero for
        // spans under a tenth of a second.
        driver.RunFor(TimeSpan::FromSeconds(seconds), static_cast<int>(seconds * 10) + 1);
    }
    std::vector<std::string> Switches() const {
        return Testing::AnalyticsSent(*memory, Framework::AnalyticsHook::autobuy_switch);
    }
    std::optional<Logging::PropertyValue> Context() const { return Logging::GlobalContext::Get("autobuy"); }
};

TEST(AutoBuyServiceTests, ArmsFiveSecondsBeforeTheStartOrAtOnceWhenCloser) {
    struct Case {
        double startsIn;
        double firesAfter;
    };
    // A start 30 s away gives a purchase at 25 s. A start 3 s away is already inside the five
    // seconds, so the purchase is expected without any time passing.
    for (const Case& row : {Case{30, 25}, Case{3, 0}}) {
        AutoBuyFixture s;
        s.StartsIn(row.startsIn);
        s.service->EnableAutoBuy("manually");
        if (row.firesAfter > 0) {
            // Brackets the moment: nothing at 24.8 s, one purchase by 25.1 s.
            s.Run(row.firesAfter - 0.2);
            EXPECT_EQ(s.purchases, 0) << row.startsIn;
            s.Run(0.3);
        }
        EXPECT_EQ(s.purchases, 1) << row.startsIn;
        s.Run(30);
        EXPECT_EQ(s.purchases, 1) << "one purchase per arming";
    }
}

TEST(AutoBuyServiceTests, DuringARoundItWaitsForTheNextStartWithNoCardsHeld) {
    AutoBuyFixture s;
    // The round began 20 s ago, so there is no start ahead to arm for.
    s.StartsIn(-20);
    s.round->cards.Add(std::make_shared<FakeCardViewModel>());
    s.service->EnableAutoBuy("manually");
    s.Run(5);
    EXPECT_EQ(s.purchases, 0);
    s.StartsIn(40);
    s.Run(1);
    EXPECT_EQ(s.purchases, 0) << "cards are still held";
    s.round->cards.Clear();
    // Counts 40 s afresh from here, so the purchase is due after 35 s: none at 34.5 s, one by 35.5
    // s.
    s.StartsIn(40);
    s.Run(34.5);
    EXPECT_EQ(s.purchases, 0);
    s.Run(1);
    EXPECT_EQ(s.purchases, 1);
}

TEST(AutoBuyServiceTests, RoundTimesAreReadOnTheServersClock) {
    // The device clock is 60 s behind the server: a start 70 s ahead of the device is 10 s ahead of the
    // server, so the purchase is asked for 5 s from now.
    AutoBuyFixture s;
    // Set before the switch goes on, so the arming already uses the server's time. Without the
    // offset the purchase would be due after 65 s, not 5 s.
    Framework::Config::UseServerTime = true;
    Framework::Config::DiffServerTimeToLocal = TimeSpan::FromSeconds(60);
    s.StartsIn(70);
    s.service->EnableAutoBuy("manually");
    s.Run(4.8);
    EXPECT_EQ(s.purchases, 0);
    s.Run(0.3);
    EXPECT_EQ(s.purchases, 1);
}

TEST(AutoBuyServiceTests, SwitchEventsAndTheContextFollowTheSwitchOnce) {
    AutoBuyFixture s;
    s.StartsIn(60);
    s.service->DisableAutoBuy("manually", true);
    EXPECT_THAT(s.Switches(), IsEmpty()) << "off while off sends nothing";
    s.service->EnableAutoBuy("manually");
    // The repeated call must add no event: the list checked below has a single ON.
    s.service->EnableAutoBuy("manually");
    EXPECT_EQ(s.Context(), Logging::PropertyValue(true));
    s.service->DisableAutoBuy("credits", true);
    EXPECT_EQ(s.Context(), Logging::PropertyValue(false));
    EXPECT_THAT(s.Switches(), ElementsAre("autobuy_switch, [[autoplay: ON][trigger: manually]]",
                                          "autobuy_switch, [[autoplay: OFF][trigger: credits]]"));
    // With the start 60 s away, an armed purchase would have come at 55 s, inside this run.
    s.Run(60);
    EXPECT_EQ(s.purchases, 0) << "switching off drops the countdown";
}

TEST(AutoBuyServiceTests, ARoundWhoseRulesStopAllowingItSwitchesOffAtItsFinish) {
    AutoBuyFixture s;
    s.StartsIn(60);
    s.service->EnableAutoBuy("manually");
    // The first finish is the control: with the rules unchanged the switch stays on, so the later
    // switch-off comes from the rules and not from the finish itself.
    s.api->roundFinished.Raise(std::make_shared<Api::RoundFinishedNotification>());
    EXPECT_TRUE(s.service->IsAutoBuyActive()) << "still allowed";
    s.round->roundRules->set_is_autobuy_available(false);
    s.api->roundFinished.Raise(std::make_shared<Api::RoundFinishedNotification>());
    EXPECT_FALSE(s.service->IsAutoBuyActive());
    EXPECT_EQ(s.Switches().back(), "autobuy_switch, [[autoplay: OFF][trigger: feature_disabled]]");
}

TEST(AutoBuyServiceTests, ARejoinOfTheSameRoundRestoresTheSwitchAndALaterRoundLeavesItOff) {
    AutoBuyFixture s;
    s.StartsIn(60);
    s.service->EnableAutoBuy("manually");
    // The round id is unchanged and the storage is shared, so the new service can match the stored
    // switch to the round.
    s.Rejoin();
    EXPECT_TRUE(s.service->IsAutoBuyActive());
    EXPECT_EQ(s.Switches().back(), "autobuy_switch, [[autoplay: ON][trigger: restore_session]]");
    // The purchase is due 55 s after the start was set. The first service is disposed by now, so
    // it comes from the new one.
    s.Run(56);
    EXPECT_EQ(s.purchases, 1) << "the restored switch arms for the round";

    s.round->roundId = "round-2";
    // Noted beforehand so that a silent switch-off can be told from one that sends an event.
    const std::size_t sent = s.Switches().size();
    // Raised on the running service with no dispose before it, unlike Rejoin, so this covers a
    // reconnection within one scene.
    s.api->gameJoined.Raise(std::make_shared<Api::RoundState>());
    EXPECT_FALSE(s.service->IsAutoBuyActive()) << "a reconnection in a later round";
    EXPECT_EQ(s.Switches().size(), sent) << "turned off without an event";
    EXPECT_EQ(s.Context(), Logging::PropertyValue(false));
}

TEST(AutoBuyServiceTests, DisposingWhileOffWritesTheSwitchOffAndSendsNothing) {
    AutoBuyFixture s;
    s.service->Dispose();
    // Released so that the fixture's destructor does not dispose it a second time.
    s.service.reset();
    const auto stored = s.preferences->Load<AutoBuyData>(AutoBuyService::AutoBuyDataStorageKey);
    // Stops the test here if nothing was stored, before the optional is dereferenced below.
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->IsAutobuyCurrentlyActive);
    EXPECT_EQ(stored->CurrentRoundId, "round-1");
    EXPECT_THAT(s.Switches(), IsEmpty());
}

}  // namespace
}  // namespace Tovak::BingoClient
