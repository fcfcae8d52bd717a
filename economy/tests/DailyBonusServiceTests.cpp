// The daily bonus: its fetch, countdown, pop-up and collection, and the notification that follows it,
// over recording fakes on a manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cmath>

#include "economy/tests/DailyBonusFixture.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/IDailyBonusData.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// What the listeners heard.
struct Heard {
    // Each change becomes a short text: a fetch whose reward has one item gives "fetched 1", and a
    // collection with two gives "collected 2". The listeners capture this, so the object must stay
    // where it was built and must not be copied or moved.
    explicit Heard(DailyBonusService& service)
        : dataChanged(service.DataChanged().Connect([this](const Api::IDailyBonusData& data, bool collected) {
              changes.push_back((collected ? "collected " : "fetched ") +
                                std::to_string(data.Reward().size()));
          })),
          initialized(service.OnInitialize().Connect([this] { ++initializations; })) {}

    // Declared before the connections, so the connections are destroyed first and no listener can
    // write to a list that is gone.
    Strings changes;
    int initializations = 0;
    Core::EventConnection dataChanged;
    Core::EventConnection initialized;
};

TEST(DailyBonusServiceTests, Fetches) {
    struct Row {
        const char* name;
        // Each fetch's state, built at the start: can collect, next time in seconds from now, coins paid.
        std::vector<std::tuple<bool, std::optional<double>, int>> answers;
        // Whether the stream ends in an error. That covers more than an unreachable server: an
        // answer that cannot be collected and names no next time fails as well.
        bool fails;
        // Two where the first answer's next time has already passed, because the service then asks
        // the server once more by itself. A second time in the past is not followed by a third
        // request; the bonus simply counts as ready.
        int fetches;
        Strings changes;
        bool ready;
        bool countingDown;
        // Two seconds after the fetch.
        double countdownSeconds;
        // The delays of the notifications still scheduled at the end, in whole seconds. In the row
        // with an hour ahead, the 3600 was fixed at the start, so a delay of 3599 shows that the
        // second answer arrived about a second later.
        std::vector<double> notificationSeconds;
    };
    const std::vector<Row> rows = {
        {"a ready first fetch", {{true, std::nullopt, 100}}, false, 1, {"fetched 1"}, true, false, 0, {}},
        {"two hours ahead", {{false, 7200.0, 100}}, false, 1, {"fetched 1"}, false, true, 7198, {7200}},
        {"ten seconds past, twice",
         {{false, -10.0, 100}, {false, -10.0, 100}},
         false,
         2,
         {"fetched 1"},
         true,
         false,
         0,
         {}},
        {"ten seconds past, then an hour ahead",
         {{false, -10.0, 100}, {false, 3600.0, 100}},
         false,
         2,
         {"fetched 1"},
         false,
         true,
         3599,
         {3599}},
        {"an empty reward", {{true, std::nullopt, 0}}, false, 1, {}, true, false, 0, {}},
        {"an empty next time", {{false, std::nullopt, 100}}, true, 1, {}, true, false, 0, {}},
        {"the server unreachable", {}, true, 1, {}, true, false, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DailyBonusFixture f;
        Heard heard(*f.service);
        // All answers are built before the first request, so their times count from the start of
        // the row.
        for (const auto& [canCollect, next, coins] : row.answers) {
            f.api->fetchAnswers.push_back(f.Answer(canCollect, next, coins));
        }
        // An empty queue would give a successful default answer. The entry without a value is what
        // makes the request fail.
        if (row.answers.empty()) {
            f.api->fetchAnswers.push_back(std::nullopt);
        }
        Rx::Testing::Recorder<Rx::Unit> fetch;
        fetch.Watch(f.service->GetDailyBonusInfo(0));
        // Leaves time for the service's own second request and for the countdown to start ticking.
        f.driver.RunFor(Core::TimeSpan::FromSeconds(2));

        EXPECT_EQ(fetch.errors.size(), row.fails ? 1U : 0U);
        EXPECT_EQ(fetch.values.size(), row.fails ? 0U : 1U);
        EXPECT_EQ(f.api->fetches, row.fetches);
        EXPECT_EQ(heard.changes, row.changes);
        // An empty reward and a failure both leave the service uninitialized and its listeners
        // silent, even though the bonus counts as ready in those rows.
        EXPECT_EQ(heard.initializations, row.changes.empty() ? 0 : 1);
        EXPECT_EQ(f.service->IsInitialized(), !row.changes.empty());
        EXPECT_EQ(f.service->IsDailyBonusReady(), row.ready);
        EXPECT_EQ(f.service->IsCountingDown(), row.countingDown);
        EXPECT_NEAR(f.CountdownSeconds(), row.countdownSeconds, 0.05);
        std::vector<double> delays;
        for (const Framework::LocalNotification& scheduled : f.notifications->scheduled) {
            // Rounded because the time passes through text and frames, which can leave small
            // fractions.
            delays.push_back(std::round(scheduled.Delay.TotalSeconds()));
        }
        EXPECT_EQ(delays, row.notificationSeconds);
        EXPECT_EQ(f.log.Count("Daily bonus reward is null or empty. Check pay rules."),
                  std::string(row.name) == "an empty reward" ? 1 : 0);
    }
}

// Both fetches tell the listeners about their data, but OnInitialize is raised for the first
// alone.
TEST(DailyBonusServiceTests, OnlyTheFirstRewardedFetchInitializes) {
    DailyBonusFixture f;
    Heard heard(*f.service);
    f.api->fetchAnswers = {f.Answer(true, std::nullopt), f.Answer(true, std::nullopt)};
    f.Fetch();
    f.Fetch();
    EXPECT_EQ(heard.changes, (Strings{"fetched 1", "fetched 1"}));
    EXPECT_EQ(heard.initializations, 1);
}

TEST(DailyBonusServiceTests, TheCountdownTicksEverySecondUntilReady) {
    DailyBonusFixture f;
    f.api->fetchAnswers = {f.Answer(false, 3.0)};
    std::vector<double> ticks;
    // The subscription is made before the fetch, so it may also receive values that are not ticks.
    // They are cleared below, before the clock moves.
    const Rx::Disposable watch = f.service->DailyBonusTimeToCollect().Subscribe(
        [&ticks](Core::TimeSpan left) { ticks.push_back(std::round(left.TotalSeconds())); });
    f.Fetch();
    ticks.clear();
    // Five seconds for a countdown of three, so a timer that ran on would leave extra ticks in the
    // list.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(5));
    // One tick a second, down to zero and below; then the timer has stopped.
    EXPECT_EQ(ticks, (std::vector<double>{2, 1, 0}));
    EXPECT_FALSE(f.service->IsCountingDown());
    EXPECT_TRUE(f.service->IsDailyBonusReady());
    EXPECT_EQ(f.api->fetches, 1) << "the end of the countdown asks nothing of the server";
}

TEST(DailyBonusServiceTests, ShowingCountsDownWithoutARequestAndShowsWhenReady) {
    DailyBonusFixture f;
    f.api->fetchAnswers = {f.Answer(false, 7200.0)};
    f.Fetch();
    Rx::Testing::Recorder<Rx::Unit> early;
    // The next bonus is two hours away and already known, so the call gives its value at once,
    // with no new request and no pop-up.
    early.Watch(f.service->ShowDailyBonus());
    EXPECT_EQ(early.values.size(), 1U);
    EXPECT_EQ(f.api->fetches, 1);
    EXPECT_TRUE(f.popUps->record->shown.empty());

    // A second fixture that has not fetched anything. ShowDailyBonus makes the first request
    // itself and then finds the bonus ready, which is why one fetch is expected below.
    DailyBonusFixture ready;
    int showed = 0;
    const Core::EventConnection connection =
        ready.service->OnDailyBonusShowed().Connect([&showed] { ++showed; });
    ready.api->fetchAnswers = {ready.Answer(true, std::nullopt)};
    Rx::Testing::Recorder<Rx::Unit> show;
    show.Watch(ready.service->ShowDailyBonus());
    EXPECT_EQ(ready.api->fetches, 1);
    EXPECT_THAT(ready.popUps->record->shown, ElementsAre("DailyBonusReward"));
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(show.values.size(), 1U);
}

TEST(DailyBonusServiceTests, Collections) {
    struct Row {
        const char* name;
        // The collection's answer; none fails the request.
        std::optional<std::pair<int, int>> paid;
        // Golden balls in the fetched bonus, not in the collected one. The last row pays only
        // coins and its analytics say 0 golden balls, yet the event status is updated, so that
        // update follows what was announced.
        int announcedGoldenBalls;
        Strings order;
        Strings changes;
        int eventStatusUpdates;
        Strings errors;
        bool countingDown;
    };
    const std::vector<Row> rows = {
        {"500 coins and 10 credits",
         std::pair{500, 10},
         0,
         {"TriggerCrmPopup(8)",
          "daily_bonus, [[coins_amount: 500][credits_amount: 10][slot_bucks_amount: 0]"
          "[golden_balls_amount: 0][lucky_coins_amount: 0]]"},
         {"collected 2"},
         0,
         {},
         true},
        {"an empty reward", std::pair{0, 0}, 0, {}, {}, 0, {"Error DailyBonusCollectError: "}, false},
        {"a failure", std::nullopt, 0, {}, {}, 0, {"Error DailyBonusCollectError: "}, false},
        {"golden balls announced",
         std::pair{100, 0},
         3,
         {"TriggerCrmPopup(8)",
          "daily_bonus, [[coins_amount: 100][credits_amount: 0][slot_bucks_amount: 0]"
          "[golden_balls_amount: 0][lucky_coins_amount: 0]]"},
         {"collected 1"},
         1,
         {},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DailyBonusFixture f;
        Api::DailyBonusResponse announced = f.Answer(true, std::nullopt);
        DailyBonusFixture::AddItem(announced, Api::GoldenBallTokens, row.announcedGoldenBalls);
        f.api->fetchAnswers = {announced};
        f.Fetch();
        // Connected after the fetch, so that only the collection's change is heard.
        Heard heard(*f.service);
        if (row.paid) {
            // The next bonus is a day ahead, so a successful collection starts a countdown. The
            // two failing rows end without one.
            f.api->collectAnswers.push_back(f.Answer(false, 86400.0, row.paid->first, row.paid->second));
        } else {
            f.api->collectAnswers.push_back(std::nullopt);
        }
        // Order of what follows a collection: the trigger, the analytics, the new time, the listeners.
        Strings order;
        const Core::EventConnection triggered =
            f.crm->popupTriggered.Connect([&order](Api::CRMPopupTrigger trigger) {
                order.push_back("TriggerCrmPopup(" + std::to_string(static_cast<int>(trigger)) + ")");
            });
        bool timeSetBeforeListeners = false;
        const Core::EventConnection changed =
            f.service->DataChanged().Connect([&](const Api::IDailyBonusData&, bool) {
                // IsDailyBonusReady turns false only when the new time is already in place, so
                // this records whether a listener can rely on it. Where no listener runs, the flag
                // keeps its false, which matches the empty changes of that row.
                timeSetBeforeListeners = !f.service->IsDailyBonusReady();
            });
        // Drops what the fetch logged, so the analytics lines read below belong to the collection.
        f.log.Clear();
        Rx::Testing::Recorder<Rx::Unit> collect;
        collect.Watch(f.service->ApplyDailyBonus());
        for (const std::string& line : f.log.Lines()) {
            if (line.starts_with("ANALYTICS|")) {
                // Cuts the ten characters of the "ANALYTICS|" prefix and keeps the event with its
                // parameters.
                order.push_back(line.substr(10));
            }
        }

        // A failed collection still gives its value and marks the bonus as applied. The player
        // learns of the failure through the error pop-up, not through the stream.
        EXPECT_EQ(collect.values.size(), 1U);
        EXPECT_TRUE(f.service->IsDailyBonusApplied());
        EXPECT_EQ(order, row.order);
        EXPECT_EQ(heard.changes, row.changes);
        EXPECT_EQ(timeSetBeforeListeners, !row.changes.empty());
        EXPECT_EQ(f.eventStatus->updates, row.eventStatusUpdates);
        EXPECT_EQ(f.errors->shown, row.errors);
        EXPECT_EQ(f.service->IsCountingDown(), row.countingDown);
        EXPECT_EQ(f.inventory->updates, std::vector<bool>{false}) << "the inventory follows every collection";
    }
}

// Nothing is fetched here: setting the collect time on the service is enough to schedule the
// notification.
TEST(DailyBonusServiceTests, TheNotificationFollowsTheNextBonusTime) {
    DailyBonusFixture f;
    f.service->SetDailyBonusCollectTime(f.driver.Clock().UtcNow() + Core::TimeSpan::FromHours(2));
    ASSERT_EQ(f.notifications->scheduled.size(), 1U);
    // Kept to show that the second time brings a new notification and not the old one with another
    // delay.
    const int first = f.notifications->scheduled[0].ID;
    EXPECT_EQ(f.notifications->scheduled[0].Title,
              "Ana, your Daily bonus is ready! \xF0\x9F\x8E\x81\xE2\x8F\xB0");
    EXPECT_EQ(f.notifications->scheduled[0].Body, "Hey! Your daily bonus is ready, claim it now!");

    f.service->SetDailyBonusCollectTime(f.driver.Clock().UtcNow() + Core::TimeSpan::FromHours(3));
    ASSERT_EQ(f.notifications->scheduled.size(), 1U) << "the first is cancelled before the second";
    EXPECT_NE(f.notifications->scheduled[0].ID, first);
    EXPECT_NEAR(f.notifications->scheduled[0].Delay.TotalHours(), 3, 1e-6);

    // Raises the event directly instead of showing the pop-up. Once the player has seen the bonus,
    // the reminder is cancelled and none takes its place.
    f.service->OnDailyBonusShowed().RaiseSafe();
    EXPECT_TRUE(f.notifications->scheduled.empty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
