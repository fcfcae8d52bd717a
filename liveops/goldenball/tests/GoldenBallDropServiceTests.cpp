// The golden ball drop's model over the local back end: drops paid, the board's hits counted and reported,
// results kept after network errors and sent again.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "backend/areas/RewardArea.h"
#include "liveops/goldenball/GoldenBallDropCachedData.h"
#include "liveops/goldenball/GoldenBallDropUserData.h"
#include "liveops/goldenball/tests/GoldenBallBackendFixture.h"
#include "protocol/api/GoldenBallResultRequest.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Backend::GoldenBallArea;
using Key = GoldenBallDropService;

// Adds to the back-end fixture what the model's tests share: a stored multiplier choice, a drop
// that must be granted, and the record of released screens that tells when a report is over.
class GoldenBallDropServiceTest : public GoldenBallBackendTest {
protected:
    // Writes the choice straight into storage, as an earlier session would have left it. Tests
    // call it before Start, so the service finds the index when it initializes.
    void ChooseMultiplierIndex(int index) {
        storage->Store<GoldenBallDropUserData>(Key::BallDropUserDataKey, GoldenBallDropUserData{"", index});
    }

    // A granted drop.
    void Drop() {
        const auto granted = Run(service->Drop());
        ASSERT_EQ(granted.values, std::vector<bool>{true});
    }

    // The landings of a granted drop, then the report's end: true once the screens were released.
    bool LandAndReport(const std::vector<int>& shownValues, double seconds = 5) {
        // Earlier releases are cleared first, so the wait ends on this drop's own report. Tests
        // whose report fails and is tried again pass 20 seconds in place of 5.
        resets.clear();
        Land(shownValues);
        return RunUntil([&] { return !resets.empty(); }, seconds);
    }

    std::optional<GoldenBallDropCachedData> Stored() {
        return storage->Load<GoldenBallDropCachedData>(Key::BallDropCachedResultKey);
    }

    // Decodes the body of the newest result request as the server received it. With no request
    // sent, the test fails and an empty message comes back, so that back() is not called on an
    // empty list.
    Api::GoldenBallResultRequest LastReport() const {
        Api::GoldenBallResultRequest report;
        const auto sent = backend.RequestsTo("/golden-ball/drop-result");
        EXPECT_FALSE(sent.empty());
        if (!sent.empty()) {
            EXPECT_TRUE(report.ParseFromString(sent.back().body));
        }
        return report;
    }

    // Connects before the test body runs Start, so no release can be missed. A test that replaces
    // the service must connect again.
    void SetUp() override {
        connection = service->OnGameReset().Connect([this](bool completed) { resets.push_back(completed); });
    }

    std::vector<bool> resets;
    Core::EventConnection connection;
};

// Three balls at x2 cost 6 tokens: a balance of 6 is spent down to 0, while 5 is refused on the
// device without a request.
TEST_F(GoldenBallDropServiceTest, ADropCostsBallsTimesTheMultiplierAndABalanceOneShortSendsNothing) {
    struct Case {
        int tokens;
        bool granted;
    };
    for (const Case c : {Case{6, true}, Case{5, false}}) {
        // The balance is set before Start because the service learns it from the event it fetches
        // there.
        area().SetTokens(c.tokens);
        ChooseMultiplierIndex(1);  // x2
        Start();
        ASSERT_EQ(service->BallsPerDrop(), 3);
        ASSERT_EQ(service->Multiplier(), 2);
        const std::size_t before = Requests("/golden-ball/drop");
        const auto drop = Run(service->Drop());
        EXPECT_EQ(drop.values, std::vector<bool>{c.granted}) << c.tokens;
        EXPECT_EQ(Requests("/golden-ball/drop") - before, c.granted ? 1u : 0u) << c.tokens;
        EXPECT_EQ(service->GoldenBallsAmount(), c.granted ? 0 : 5) << "the server's balance";
        // The log runs on across the cases, so the granted case must come first: it expects no
        // warning so far, and the refused one then expects exactly one.
        const std::vector<std::string> warnings = Lines("WARN");
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                             "Not enough golden balls. Required: 6, Available: 5"),
                  c.granted ? 0 : 1);
        // The same service is started again by the next case, so it has to be disposed here first.
        service->Dispose();
    }
}

TEST_F(GoldenBallDropServiceTest, LandingsAreCountedByBasketValueAndReportedInOrderOfValue) {
    // Holes worth 1, 10 and 1 show 2, 20 and 2 at x2. The two baskets showing 2 share one counter,
    // which gives 2 twice and 20 once, 24 points in all.
    area().SetHolesPoints({1, 10, 1});
    ChooseMultiplierIndex(1);
    Start();
    Drop();
    ASSERT_TRUE(LandAndReport({2, 20, 2}));
    EXPECT_EQ(service->Points(), 24);
    const Api::GoldenBallResultRequest report = LastReport();
    EXPECT_EQ(report.event_id(), GoldenBallArea::EventId);
    EXPECT_EQ(report.transaction_id(), "gb-tx-1");
    EXPECT_EQ(report.points(), 24);
    EXPECT_EQ(report.multiplier(), 2);
    ASSERT_EQ(report.win_field_counter_size(), 2);
    EXPECT_EQ(report.win_field_counter(0).score(), 2);
    EXPECT_EQ(report.win_field_counter(0).counter(), 2);
    EXPECT_EQ(report.win_field_counter(1).score(), 20);
    EXPECT_EQ(report.win_field_counter(1).counter(), 1);
    // No bumper was completed in this drop, so the release carries false.
    EXPECT_EQ(resets, std::vector<bool>{false});
    EXPECT_EQ(area().Points(), 24) << "the server adds the landings itself";
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(GoldenBallDropServiceTest, ABallTakenOffTheBoardEndsTheDropWithThoseLanded) {
    Start();
    Drop();
    resets.clear();
    service->TriggerHit(0, 3, 4, 0);
    // Basket -1 with value 0 is the ball taken off. It counts as one of the three balls but adds
    // no points and no counter.
    service->TriggerHit(0, -1, 0, 0);
    EXPECT_TRUE(resets.empty());
    // The third ball ends the drop: 4 and 1 make 5 points in two counters.
    service->TriggerHit(1, 0, 1, 0);
    ASSERT_TRUE(RunUntil([&] { return !resets.empty(); }, 5));
    const Api::GoldenBallResultRequest report = LastReport();
    EXPECT_EQ(report.points(), 5);
    ASSERT_EQ(report.win_field_counter_size(), 2);
    EXPECT_EQ(area().Points(), 5) << "the server takes it";
}

// Charges bumper 0 just below and just at completion. From 9 of 10 it shows 10, returns to 0 and
// counts one completion; from 8 at the first multiplier it shows 9 and stays there.
TEST_F(GoldenBallDropServiceTest, ABumperChargesByTheMultiplierAndACompletionPaysOnceAtTheServer) {
    struct Case {
        int from;
        int multiplierIndex;
        int shown;
        int pointsAfter;
        int completedAfter;
        int landing;  // a basket's shown value at the multiplier
    };
    // Bumper 0 needs 10 points.
    for (const Case c : {Case{9, 2, 10, 0, 1, 3}, Case{8, 0, 9, 9, 0, 1}}) {
        ChooseMultiplierIndex(c.multiplierIndex);
        area().StartEvent();
        Start();
        const std::vector<IGoldenBallDropViewModel::Bumper> bumpers = service->GetBumpers(3);
        ASSERT_EQ(bumpers.size(), 3u);
        EXPECT_EQ(bumpers[0]->index(), 1) << "the charged bumper first";
        // The list starts with the charged bumper, so bumper 0 has to be looked up by its index
        // instead of by position.
        const auto zero =
            *std::find_if(bumpers.begin(), bumpers.end(), [](const auto& b) { return b->index() == 0; });
        zero->set_points(c.from);
        Drop();
        EXPECT_EQ(service->TriggerBumper(*zero), c.shown) << c.from;
        EXPECT_EQ(zero->points(), c.pointsAfter) << c.from;
        EXPECT_EQ(zero->completed_counter(), c.completedAfter) << c.from;
        ASSERT_TRUE(LandAndReport({c.landing, c.landing, c.landing}));
        // The report carries just the bumper that was hit, even when the hit did not complete it.
        ASSERT_EQ(LastReport().bumpers_size(), 1);
        EXPECT_EQ(LastReport().bumpers(0).completed_counter(), c.completedAfter);
        EXPECT_EQ(resets, std::vector<bool>{c.completedAfter > 0}) << "bumper rewards may wait";
        service->Dispose();
    }
    // The back end's pending rewards are counted after both cases, so the sum of 1 shows that the
    // case without a completion paid nothing.
    std::size_t bumperRewards = 0;
    const Api::RewardsListResponse pending = backend.Area<Backend::RewardArea>().Pending();
    for (const Api::BonusReward& reward : pending.bonus_rewards()) {
        bumperRewards += reward.type() == Api::golden_ball_bumper ? 1 : 0;
    }
    EXPECT_EQ(bumperRewards, 1u);
}

TEST_F(GoldenBallDropServiceTest, AReportThatTimesOutIsSentAgainTwoSecondsLater) {
    // An HTTP layer of one attempt, so that its time-out reaches the service.
    Net::HttpApiSettings once{[this] { return backend.Environment().ApiEndpointUri; }};
    once.retryCount = 1;
    auto onceHttp = std::make_shared<Net::HttpApiRequestService>(
        once, Net::HttpTransportOptions{backend.CertificatePem()});
    auto onceSession = std::make_shared<Net::ApplicationApiService>(onceHttp, storage, Net::SessionSettings{},
                                                                    driver.Clock());
    onceSession->Initialize();
    // The fixture's own service has not been started yet, so it can be replaced here; the release
    // handler then has to be connected to the new one.
    service = std::make_shared<GoldenBallDropService>(onceSession, popUps, storage);
    connection = service->OnGameReset().Connect([this](bool completed) { resets.push_back(completed); });
    Start();
    Drop();
    area().FailNextResults({0});
    ASSERT_TRUE(LandAndReport({1, 2, 3}, 20));
    // Two requests but one counted result: the first added nothing at the server, and 1 + 2 + 3
    // gives 6 points once.
    EXPECT_EQ(Requests("/golden-ball/drop-result"), 2u);
    EXPECT_EQ(area().Results(), 1);
    EXPECT_EQ(area().Points(), 6);
    EXPECT_FALSE(Stored());
    // The service uses this session, so it is disposed first. The fixture's destructor disposes
    // the service once more, which Dispose has to bear.
    service->Dispose();
    onceSession->Dispose();
}

TEST_F(GoldenBallDropServiceTest,
       AResultKeptAfterANetworkErrorReleasesTheScreensAndSurvivesALaterDropsReport) {
    Start();
    Drop();
    // The four 503 answers are used up by one send with its repeats, so the stored result counts a
    // single failed try.
    area().FailNextResults({503, 503, 503, 503});
    ASSERT_TRUE(LandAndReport({1, 2, 3}, 20)) << "the screens are released";
    std::optional<GoldenBallDropCachedData> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SendTries, 1);
    EXPECT_EQ(stored->EventTransactionId, "gb-tx-1");
    EXPECT_EQ(stored->Points, 6);
    EXPECT_EQ(stored->WinFieldCounters.size(), 3u);

    // The next drop reports its own landings alone, and its success leaves the other drop's result kept.
    Drop();
    // Three landings of 4 make one counter of 3 and 12 points. The kept 6 points stay out of this
    // report and reach the server with the resend below, for 18.
    ASSERT_TRUE(LandAndReport({4, 4, 4}));
    const Api::GoldenBallResultRequest second = LastReport();
    EXPECT_EQ(second.transaction_id(), "gb-tx-2");
    ASSERT_EQ(second.win_field_counter_size(), 1);
    EXPECT_EQ(second.win_field_counter(0).counter(), 3);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(area().Points(), 12);

    // Sent again, the kept result counts at the server and leaves the device.
    service->TrySendCachedResult();
    ASSERT_TRUE(RunUntil([&] { return !Stored(); }, 5));
    EXPECT_EQ(area().Points(), 18);
    EXPECT_EQ(area().Results(), 2);
}

TEST_F(GoldenBallDropServiceTest, AStoredResultIsDroppedAfterThreeFailedSendsAndARefusedOneStaysAsItIs) {
    Start();
    GoldenBallDropCachedData cached;
    cached.EventId = GoldenBallArea::EventId;
    // The server never granted this transaction, so it refuses the result, which is a different
    // outcome from a network error.
    cached.EventTransactionId = "gb-tx-unknown";
    cached.Multiplier = 1;
    cached.Points = 3;
    // Two tries are already on record, so one more network error brings the count to the limit of
    // three.
    cached.SendTries = 2;
    storage->Store<GoldenBallDropCachedData>(Key::BallDropCachedResultKey, cached);

    // Refused by the server: kept with its count, the event fetched again.
    const std::size_t fetches = Requests("/golden-ball/event-data");
    service->TrySendCachedResult();
    ASSERT_TRUE(RunUntil([&] { return Requests("/golden-ball/event-data") > fetches; }, 5));
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->SendTries, 2);

    // A network error: kept with a third failed send, then dropped unsent at the next attempt.
    area().FailNextResults({503, 503, 503, 503});
    service->TrySendCachedResult();
    ASSERT_TRUE(RunUntil([&] { return Stored() && Stored()->SendTries == 3; }, 20));
    const std::size_t sent = Requests("/golden-ball/drop-result");
    service->TrySendCachedResult();
    // The record is gone as soon as the call returns, and the unchanged request count shows that
    // it was removed without a send.
    EXPECT_FALSE(Stored());
    EXPECT_EQ(Requests("/golden-ball/drop-result"), sent);
    const std::vector<std::string> errors = Lines("ERROR");
    EXPECT_NE(
        std::find(errors.begin(), errors.end(),
                  "GoldenBallDropService. Cached drop result send tries exceeded. Event ID: golden-ball-1"),
        errors.end());
}

// A failed drop may or may not have been charged, so the balance has to come from the server: 120
// less 3 balls is 117 where the server granted it, and 120 where it refused.
TEST_F(GoldenBallDropServiceTest, ADropTheServerCouldNotAnswerFetchesTheEventAndDropsNothing) {
    struct Case {
        const char* name;
        std::vector<int> statuses;  // the drop's answers; none: its reply held past the time-out
        std::size_t sent;
        int tokensAfter;  // the balance the event's fetch brings
    };
    const Case cases[] = {
        {"503, then granted", {503}, 2, 117},
        {"429 four times", {429, 429, 429, 429}, 4, 120},
        {"held past the time-out", {}, 1, 117},
    };
    for (const Case& c : cases) {
        // Restarting the event restores the 120 tokens that each case counts from.
        area().StartEvent();
        Start();
        if (c.statuses.empty()) {
            area().HoldNextDropReply();
        } else {
            area().FailNextDrops(c.statuses);
        }
        const std::size_t before = Requests("/golden-ball/drop");
        Rx::Testing::Recorder<bool> drop;
        // Watched directly instead of through Run, because the manual clock must move on for the
        // retries and the time-out to happen.
        drop.Watch(service->Drop());
        if (c.statuses.empty()) {
            // Past the client's time-out, then the server lets the held reply go and answers what follows.
            RunUntil([] { return false; }, 10.5);
            backend.ForgetHeldRequests();
        }
        ASSERT_TRUE(RunUntil([&] { return drop.Ended(); }, 30)) << c.name;
        // Only the case with a single failure is granted, after one repeat; four refusals or a
        // held reply end with false.
        const bool granted = c.statuses.size() == 1;
        EXPECT_EQ(drop.values, std::vector<bool>{granted}) << c.name;
        EXPECT_EQ(Requests("/golden-ball/drop") - before, c.sent) << c.name << ": a spend is not sent twice";
        EXPECT_EQ(service->GoldenBallsAmount(), c.tokensAfter) << c.name;
        backend.ForgetHeldRequests();
        service->Dispose();
    }
}

// With multipliers 4 and 6, the stored index 5 lies past the list and reads the first, 4.
// SetMultiplier takes an index, so 1 selects 6, and the next increase wraps round to index 0 and
// stores it.
TEST_F(GoldenBallDropServiceTest, TheMultiplierStepsThroughTheListAndAStoredIndexPastANewListReadsItsFirst) {
    area().SetMultipliers({4, 6});
    ChooseMultiplierIndex(5);
    Start();
    EXPECT_EQ(service->Multiplier(), 4);
    service->SetMultiplier(1);
    EXPECT_EQ(service->Multiplier(), 6);
    service->IncreaseMultiplier();
    EXPECT_EQ(service->MultiplierIndex(), 0);
    EXPECT_EQ(storage->Load<GoldenBallDropUserData>(Key::BallDropUserDataKey)->MultiplierIndex, 0);
    // An empty list leaves nothing to select, and the multiplier falls back to 1.
    area().SetMultipliers({});
    Run(service->GetEventConfig());
    EXPECT_EQ(service->Multiplier(), 1);
}

TEST_F(GoldenBallDropServiceTest, WithoutEventDataTheDropReadsDisabledAndCompleted) {
    // Initialize alone fetches nothing the test waits for, so these are the values a screen reads
    // before the first configuration.
    service->Initialize();
    EXPECT_EQ(service->Multiplier(), 1);
    EXPECT_EQ(service->BallsPerDrop(), 1);
    EXPECT_EQ(service->GoldenBallsAmount(), 0);
    EXPECT_TRUE(service->Baskets().empty());
    EXPECT_TRUE(service->IsCompleted());
    EXPECT_FALSE(service->IsEnabled());
    EXPECT_FALSE(service->IsActive());
    EXPECT_TRUE(service->GetBumpers(3).empty());
    EXPECT_EQ(service->GetBumper(), nullptr);
}

TEST_F(GoldenBallDropServiceTest, TheEventRunsUntilItsEndAndTheIntroIsSeenPerEvent) {
    Start();
    EXPECT_TRUE(service->IsActive());
    EXPECT_FALSE(service->IsIntroSeen());
    service->SetIntroSeen();
    EXPECT_TRUE(service->IsIntroSeen());
    EXPECT_EQ(storage->Load<GoldenBallDropUserData>(Key::BallDropUserDataKey)->EventId,
              GoldenBallArea::EventId);
    // The event started at Now() and runs for a week, so this sets the service's clock one second
    // past the end. The back end keeps its own clock.
    driver.Clock().SetUtcNow(Core::DateTime::FromUnixTimeSeconds(Now() + GoldenBallArea::Week + 1));
    EXPECT_TRUE(service->IsEnded());
    EXPECT_FALSE(service->IsActive());
}

}  // namespace
}  // namespace Tovak::Application::Testing
