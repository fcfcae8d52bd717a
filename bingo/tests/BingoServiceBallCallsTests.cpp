/*
 * Pushes balls, bingo calls and clock steps at the service and checks what it derives from them:
 * the called balls, the bingos left, the highlighted cells, the late-ball report and the watchdog
 * for the next ball. Each test joins a round first, mostly through JoinWithBalls, then sends
 * pushes and reads Balls(), the recorded calls or the sent analytics. Ball lists run in two
 * directions: a join takes them oldest first, while Balls() and the earlier balls inside a ball
 * message are newest first. The recorders add up, so they are cleared after a join to leave only
 * what the pushes caused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/CardViewModel.h"
#include "bingo/testing/BingoServiceFixture.h"
#include "framework/Config.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/common/ClientConfig.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Testing::MakeBall;
using Testing::MakeBingoCalls;
using Testing::MakeCard;
using Testing::MakeRound;

// Adds a join with a current and a next round to the fixture. On card-a the numbers 1 to 12 sit
// one cell below their value, which is where the cell numbers in these tests come from: ball 7
// belongs to cell 6.
class BingoServiceBallCallsTest : public Testing::BingoServiceFixture {
protected:
    // Round 1 with card-a (numbers 1 to 24 around the free centre) and round 2 scheduled, with the balls
    // given oldest first.
    void JoinWithBalls(std::vector<int> balls, int bingoLeft = 10, double startsIn = 30) {
        Api::RoundState state = State(MakeRound("round-1"), startsIn, bingoLeft, 10);
        *state.mutable_next_round() = MakeRound("round-2");
        *state.add_cards() = MakeCard("card-a", "round-1", 0);
        for (int ball : balls) {
            state.add_ball_calls(ball);
        }
        // The clears must follow the join, or anything recorded while joining would show up in the
        // assertions about later balls.
        Join(state);
        calls->clear();
        audio->calls.clear();
    }

    // Indexes without a check, so a round with at least one card must have been joined.
    std::shared_ptr<ICardViewModel> FirstCard() { return service->Cards()[0]; }
};

TEST_F(BingoServiceBallCallsTest, MissedBallsAreCaughtUpAndNoBallIsHeldTwice) {
    struct Case {
        const char* name;
        std::vector<int> held;  // oldest first
        Api::BallCallNotification ball;
        std::vector<int> expected;  // newest first
        std::vector<std::string> calledOut;
    };
    // In the first case 33 and 21 are missing between the held 12 and the new 40; both are filled
    // in, but only 40 is called out. With nothing held the earlier balls 4 and 3 are not taken
    // over. A ball that is already held changes neither the list nor the audio.
    const Case cases[] = {
        {"missed two",
         {7, 12},
         MakeBall(40, {33, 21, 12, 7}, 10),
         {40, 33, 21, 12, 7},
         {"PlayBallNumber(40)"}},
        {"empty list", {}, MakeBall(5, {4, 3}, 10), {5}, {"PlayBallNumber(5)"}},
        {"repeated", {7, 12}, MakeBall(12, {7}, 10), {12, 7}, {}},
    };
    for (const Case& c : cases) {
        JoinWithBalls(c.held);
        Ball(c.ball);
        EXPECT_THAT(Balls(), ElementsAreArray(c.expected)) << c.name;
        EXPECT_THAT(audio->calls, ElementsAreArray(c.calledOut)) << c.name;
    }
}

TEST_F(BingoServiceBallCallsTest, ARepeatedBallStillRaisesThePoolAndTheCount) {
    JoinWithBalls({7, 12});

    // Ball 12 is held already, but its message carries 30 where the join gave 10. The duplicate
    // check may drop the ball, not the figures that come with it.
    Ball(MakeBall(12, {7}, 30));

    EXPECT_THAT(Balls(), ElementsAre(12, 7));
    EXPECT_EQ(service->BingoPool(), 30);
    EXPECT_EQ(service->BingoLeft().Value(), 30);
    EXPECT_THAT(audio->calls, IsEmpty());
}

TEST_F(BingoServiceBallCallsTest, ABallOfTheNextRoundWaitsForTheSwitchAndAThirdRoundsIsDropped) {
    JoinWithBalls({7, 12});

    // Round-2 is announced as the next round, so its balls are kept back without touching the list
    // of round-1. Round-3 is neither current nor next, so its ball is lost for good.
    Ball(MakeBall(11, {}, 10, "round-2"));
    Ball(MakeBall(50, {}, 10, "round-3"));
    Ball(MakeBall(13, {11}, 10, "round-2"));
    EXPECT_THAT(Balls(), ElementsAre(12, 7));

    Api::RoundFinishedNotification finished;
    *finished.mutable_next_round() = MakeRound("round-2");
    service->SwitchToNextRound(finished, true);

    EXPECT_EQ(service->RoundId(), "round-2");
    EXPECT_THAT(Balls(), ElementsAre(13, 11));
    // Balls kept back are called out at the switch in the order they arrived, and the balls of
    // round-1 are gone from the list.
    EXPECT_THAT(audio->calls, ElementsAre("PlayBallNumber(11)", "PlayBallNumber(13)"));

    // The switch names no round after round-2, so a ball of round-3 is still dropped.
    Ball(MakeBall(50, {}, 10, "round-3"));
    EXPECT_THAT(Balls(), ElementsAre(13, 11));
}

TEST_F(BingoServiceBallCallsTest, FromTheSeventhBallTheCountFollowsTheBingoCallsExceptAZero) {
    JoinWithBalls({1, 2, 3, 4, 5, 6}, 10);

    // Six balls are held, so this is the seventh. Its 9 is ignored and the count stays at the 10
    // of the join; before this point a ball's own figure counts, as the test of the repeated ball
    // shows.
    Ball(MakeBall(7, {6, 5, 4, 3, 2}, 9));
    EXPECT_EQ(service->BingoLeft().Value(), 10);

    service->BingoCalls().Count();
    api->CallBingos(MakeBingoCalls({"player-2"}, 9));
    EXPECT_EQ(service->BingoLeft().Value(), 9);

    api->CallBingos(MakeBingoCalls({}, 0));
    EXPECT_EQ(service->BingoLeft().Value(), 0);
    // A count of zero is the exception: the eighth ball's 12 replaces it, although the seventh
    // ball's figure was ignored.
    Ball(MakeBall(8, {7, 6, 5, 4, 3}, 12));
    EXPECT_EQ(service->BingoLeft().Value(), 12);
}

TEST_F(BingoServiceBallCallsTest, BingoCallsOfTheRoundAreAppendedAndOthersIgnored) {
    JoinWithBalls({1});
    std::vector<std::string> added;
    auto connection = service->BingoCallAdded().Connect(
        [&](const Api::BingoCall& call) { added.push_back(call.player_id()); });
    std::vector<int> counts;
    // Subscribing delivers the current value at once, which is the leading 10 in the expected
    // counts.
    auto subscription = service->BingoLeft().Subscribe([&](int left) { counts.push_back(left); });

    api->CallBingos(MakeBingoCalls({"player-2", "player-3"}, 6, "round-1"));
    // A push for another round adds no caller and does not set the count: its 1 never appears
    // among the counts.
    api->CallBingos(MakeBingoCalls({"player-9"}, 1, "round-2"));
    api->CallBingos(MakeBingoCalls({}, 6));

    EXPECT_THAT(added, ElementsAre("player-2", "player-3"));
    EXPECT_EQ(service->BingoCalls().Count(), 2);
    // Every set notifies, also an unchanged count.
    EXPECT_THAT(counts, ElementsAre(10, 6, 6));
    subscription.Dispose();
}

TEST_F(BingoServiceBallCallsTest, DuringALiveShowTheHostCallsTheBalls) {
    JoinWithBalls({});
    Api::LiveShowNotification live;
    live.set_status(Api::started);
    service->OnLiveShowStatusChanged(live);

    // Ball 3 joins the list silently while the show runs, and it is not called out afterwards
    // either; the audio starts again with ball 4.
    Ball(MakeBall(3, {}, 10));
    live.set_status(Api::finished);
    service->OnLiveShowStatusChanged(live);
    Ball(MakeBall(4, {3}, 10));

    EXPECT_THAT(Balls(), ElementsAre(4, 3));
    EXPECT_THAT(audio->calls, ElementsAre("PlayBallNumber(4)"));
}

TEST_F(BingoServiceBallCallsTest, ALateBallIsReportedOnlyWithTheFlagAndWithinItsWindow) {
    Api::ClientConfig config;
    // Asking for the mutable submessages makes both present in the config, though empty.
    config.mutable_ftue();
    config.mutable_slots_config();
    config.set_game_websocket_url("wss://localhost/room");
    config.set_analytics_enabled(true);
    Framework::Config::SetClientConfig(&config);
    JoinWithBalls({1});

    // Of the three gaps only the first is reported. The gap of 25 s lies outside the window, and
    // the last ball comes after 7 s again but with an empty list of earlier balls.
    Advance(7);
    Ball(MakeBall(2, {1}, 10));
    Advance(25);
    Ball(MakeBall(3, {2, 1}, 10));
    Advance(7);
    Ball(MakeBall(4, {}, 10));

    const auto delays = Sent(Framework::AnalyticsHook::ball_delay_occured);
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_EQ(delays[0].Data->Find("delay")->ToString(), "7");
    EXPECT_EQ(delays[0].Data->Find("bingo_balls_left")->ToString(), "10");
    EXPECT_EQ(delays[0].Data->Find("internet_reachability")->ToString(), "ReachableViaLocalAreaNetwork");
    EXPECT_EQ(delays[0].ContextKeys.front(), "round_id");
}

TEST_F(BingoServiceBallCallsTest, WithoutTheFlagNoDelayIsReported) {
    JoinWithBalls({1});
    // The same gap and the same ball as the one reported above, so the config is the only
    // difference.
    Advance(7);
    Ball(MakeBall(2, {1}, 10));
    EXPECT_THAT(Sent(Framework::AnalyticsHook::ball_delay_occured), IsEmpty());
}

TEST_F(BingoServiceBallCallsTest, AutoDaubOnlyHighlightsTheBallsCellAndOffersItAsAHandPoint) {
    struct Case {
        const char* name;
        bool active;
        BingoClient::AutoDaubType type;
        bool hardcore;
        std::vector<std::string> cellUpdates;
        std::vector<std::string> columnUpdates;
        std::vector<std::string> handPoints;
    };
    // A plain highlight updates the ball's own cell. In hardcore mode the new cell goes through
    // the column signal, and ball 8 also updates cell 6, where ball 7 was. With the type off the
    // cells are still offered as hand points; with auto-daub off nothing happens.
    const Case cases[] = {
        {"highlight",
         true,
         BingoClient::AutoDaubType::Highlight,
         false,
         {"7 on 6", "8 on 7"},
         {},
         {"AddCalledCell(0, 6)", "AddCalledCell(0, 7)"}},
        {"hardcore",
         true,
         BingoClient::AutoDaubType::Highlight,
         true,
         {"8 on 6"},
         {"7 on 6", "8 on 7"},
         {"AddCalledCell(0, 6)", "AddCalledCell(0, 7)"}},
        {"type off",
         true,
         BingoClient::AutoDaubType::Off,
         false,
         {},
         {},
         {"AddCalledCell(0, 6)", "AddCalledCell(0, 7)"}},
        {"auto-daub off", false, BingoClient::AutoDaubType::Off, false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        Api::RoundState state = State(MakeRound("round-1"));
        state.mutable_round()->mutable_round_rules()->set_hardcore_daub_hint_enabled(c.hardcore);
        *state.add_cards() = MakeCard("card-a", "round-1", 0);
        Join(state);
        autoDaub->isActive = c.active;
        autoDaub->autoDaubType = c.type;
        calls->clear();
        std::vector<std::string> cells;
        std::vector<std::string> columns;
        int ball = 0;
        // The lambdas read ball by reference, so it has to be set before the push; the text then
        // tells which ball raised the update.
        auto cellConnection = FirstCard()->CellUpdated().Connect(
            [&](int cell) { cells.push_back(std::to_string(ball) + " on " + std::to_string(cell)); });
        auto columnConnection = FirstCard()->ColumnUpdated().Connect(
            [&](int cell) { columns.push_back(std::to_string(ball) + " on " + std::to_string(cell)); });

        for (int number : {7, 8}) {
            ball = number;
            Ball(MakeBall(number, {}, 10));
        }

        EXPECT_THAT(cells, ElementsAreArray(c.cellUpdates)) << c.name;
        EXPECT_THAT(columns, ElementsAreArray(c.columnUpdates)) << c.name;
        EXPECT_THAT(Calls("AddCalledCell"), ElementsAreArray(c.handPoints)) << c.name;
        // Highlighting never daubs by itself, so no case may send a daub to the API.
        EXPECT_THAT(api->daubs, IsEmpty()) << c.name;
    }
}

TEST_F(BingoServiceBallCallsTest, SwitchingAutoDaubOnHighlightsTheCalledCellsUnlessTheTypeIsOff) {
    JoinWithBalls({3, 7});
    std::vector<int> cells;
    auto connection = FirstCard()->CellUpdated().Connect([&](int cell) { cells.push_back(cell); });

    // Active with the type off highlights nothing. The switch off in between makes the next call a
    // real switch on, which then covers the balls held already: 3 and 7 on cells 2 and 6.
    autoDaub->SetActive(true, BingoClient::AutoDaubType::Off);
    EXPECT_THAT(cells, IsEmpty());
    autoDaub->SetActive(false);
    autoDaub->SetActive(true, BingoClient::AutoDaubType::Highlight);
    EXPECT_THAT(cells, ElementsAre(2, 6));
}

TEST_F(BingoServiceBallCallsTest, TheWatchdogIsDueNineSecondsAfterABallOrAfterTheStart) {
    JoinWithBalls({}, 10, 20);
    // Before the first ball the wait is the time to the start plus nine seconds: 20 + 9 = 29.
    EXPECT_THAT(container->RunningWatchdogs(), ElementsAre(TimeSpan::FromSeconds(29)));

    Advance(25);
    api->CallBall(MakeBall(1, {}, 10));
    EXPECT_THAT(container->RunningWatchdogs(), ElementsAre(TimeSpan::FromSeconds(9)));
    // The ball replaces the running watchdog instead of adding a second one, so the old 29 s one
    // must be disposed exactly once.
    EXPECT_THAT(Calls("DisposeNextBallCallDue"), ElementsAre("DisposeNextBallCallDue(29s)"));
}

TEST_F(BingoServiceBallCallsTest, BeforeTheFirstBallAPassedStartCountsAsZero) {
    JoinWithBalls({}, 10, -5);
    // The start was 5 s ago, and that counts as 0 and not as -5: the wait is 9 s, not 4 s.
    EXPECT_THAT(container->RunningWatchdogs(), ElementsAre(TimeSpan::FromSeconds(9)));
}

TEST_F(BingoServiceBallCallsTest, TheWatchdogStopsAndRestartsAsTheRoomAndTheAppDo) {
    JoinWithBalls({1});

    api->CallBingos(MakeBingoCalls({"player-2"}, 0));
    EXPECT_EQ(container->RunningWatchdogs().size(), 1u) << "a bingo-call push does not stop it";

    driver.Loop().Pause();
    EXPECT_THAT(container->RunningWatchdogs(), IsEmpty());
    driver.Loop().Resume();
    // Resuming begins a full nine seconds again.
    EXPECT_THAT(container->RunningWatchdogs(), ElementsAre(TimeSpan::FromSeconds(9)));

    container->connectionLost.Raise();
    EXPECT_THAT(container->RunningWatchdogs(), IsEmpty());

    Api::RoundStartTimeChanged change;
    change.set_round_id("round-1");
    change.set_round_start_time(InSeconds(40));
    api->ChangeStartTime(change);
    // The new start is 40 s away, yet the wait is 9 s and not 49 s, because a ball is held already
    // and the start no longer matters.
    EXPECT_THAT(container->RunningWatchdogs(), ElementsAre(TimeSpan::FromSeconds(9)));

    service->Dispose();
    EXPECT_THAT(container->RunningWatchdogs(), IsEmpty());
}

}  // namespace
}  // namespace Tovak::BingoClient
