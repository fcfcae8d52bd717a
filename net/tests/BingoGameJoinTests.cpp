/*
 * Checks joining a game from the first socket upgrade to the events raised for the reply. A join
 * opens the socket, posts the REST join once the socket is open, and applies the reply; only after
 * that do incoming frames count. The tests script the socket server and the fake session's replies
 * separately, so that each stage can hang, drop or fail on its own. They then check whether the
 * join is retried or ends, and what state it leaves behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/api/SessionExceptions.h"
#include "net/tests/BingoApiTestSupport.h"
#include "platform/core/FormatException.h"
#include "platform/rx/Exceptions.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"

namespace Tovak::Net::Testing {
namespace {

using Core::TimeSpan;

TEST_F(BingoApiTest, JoinOpensTheSocketThenPostsTheJoinAndFramesCountOnlyAfterTheReply) {
    // Each special character here would break an unescaped query: & starts a new parameter, # a
    // fragment, and + may be read as a space. The target below must therefore hold
    // a%26b%23c%2Bd%20e.
    session->token = "a&b#c+d e";
    Make();
    // The reply is held back, which stops the join between its POST and its result so that a frame
    // can arrive in the gap.
    auto reply = QueueReply();
    StartJoin("7");

    ASSERT_EQ(session->requests.size(), 1u);
    EXPECT_EQ(session->requests[0].path, "games/7/join");
    EXPECT_EQ(session->requests[0].method, Framework::HttpApiMethod::POST);
    EXPECT_EQ(session->requests[0].body, nullptr);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.OpenCount() == 1; }));
    // The configured query is replaced; the token arrives whole and shows in no log line.
    EXPECT_EQ(server.UpgradeTargets().at(0), "/socket?game_id=7&token=a%26b%23c%2Bd%20e&source=client");

    // Ball 1 comes before the reply and is dropped, not kept for later: after the join the list is
    // {2}, not {1, 2}.
    SendAndWait({Frame("ball_call", Ball(1))});
    EXPECT_TRUE(balls.empty());
    EXPECT_EQ(gameJoined, 0);

    // The reply is applied during this call, so the checks below need no pumping.
    reply.EmitAndComplete(JoinReply("7"));
    EXPECT_EQ(join.values.size(), 1u);
    EXPECT_EQ(gameJoined, 1);
    EXPECT_EQ(service->AgoraToken(), "video-secret");
    EXPECT_EQ(service->AgoraUserId(), 42u);
    SendAndWait({Frame("ball_call", Ball(2))});
    EXPECT_EQ(balls, std::vector<int>{2});
    // The raw and the escaped form are both searched for, since a log line could quote either the
    // token or the socket address.
    EXPECT_EQ(CountLines("a&b"), 0u);
    EXPECT_EQ(CountLines("a%26b"), 0u);
    EXPECT_EQ(CountLines("video-secret"), 0u);
}

// Seconds of frame time until the condition holds, stepping frame by frame.
double SecondsUntil(Core::TestDriver& driver, const std::function<bool()>& condition) {
    // Measured on the driver's clock, so the result doesn't depend on how fast the test machine
    // is.
    const TimeSpan start = driver.Clock().Elapsed();
    // A failed wait is reported without leaving the helper; the caller still gets the time that
    // passed.
    EXPECT_TRUE(driver.RunUntil(condition, 100'000));
    return (driver.Clock().Elapsed() - start).TotalSeconds();
}

TEST_F(BingoApiTest, FourConnectTimeOutsInARowFailTheJoin) {
    // The single scripted step serves all four upgrades: the server goes on using the last step
    // once the list is used up.
    server.ScriptUpgrades({UpgradeStep::Hold});
    Make();
    join.Watch(service->JoinGame("7")).AddTo(subscriptions);
    // Four connects of 10 s with three pauses of 2 s between them: the join fails after about 46 s
    // of frame time. The socket counts as alive as soon as a connect starts, even though the held
    // upgrade never completes, so its two edges mark the start and the end of each attempt.
    for (std::size_t attempt = 1; attempt <= 4; ++attempt) {
        if (attempt > 1) {
            // The pause before each retry.
            EXPECT_NEAR(SecondsUntil(driver, [&] { return service->IsSocketAlive(); }), 2, 0.05);
        }
        // The upgrade has to be at the server before the clock is run on, so that the time
        // measured next is the connect limit alone.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return server.HeldCount() == attempt; }));
        // Each connect is aborted at its limit.
        EXPECT_NEAR(SecondsUntil(driver, [&] { return !service->IsSocketAlive(); }), 10, 0.05) << attempt;
        EXPECT_EQ(join.Ended(), attempt == 4) << attempt;
    }
    ASSERT_EQ(join.errors.size(), 1u);
    EXPECT_TRUE(Rx::IsError<Rx::TimeoutException>(join.lastError));
    // Every attempt logs its time-out, though the caller sees one error, from the last.
    EXPECT_EQ(CountLines("TimeoutException: BingoApiService.JoinGame"), 4u);
    // The socket never opened, so the REST join was never posted.
    EXPECT_TRUE(session->requests.empty());
}

TEST_F(BingoApiTest, ADropDuringTheRestJoinRetriesWithAFreshTimeOutCount) {
    // Three time-outs, an open socket dropped while the REST join is out, then time-outs again.
    server.ScriptUpgrades(
        {UpgradeStep::Hold, UpgradeStep::Hold, UpgradeStep::Hold, UpgradeStep::Accept, UpgradeStep::Hold});
    Make();
    // This reply is never answered, which keeps the REST join out when the socket drops.
    QueueReply();
    join.Watch(service->JoinGame("7")).AddTo(subscriptions);
    // Three time-outs are one short of the four that fail a join. The helper's returned seconds
    // are ignored here; only its waiting matters.
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(driver.PumpIoUntil([&] { return server.HeldCount() == attempt; }));
        SecondsUntil(driver, [&] { return !service->IsSocketAlive(); });
        SecondsUntil(driver, [&] { return service->IsSocketAlive(); });
    }
    ASSERT_TRUE(driver.PumpIoUntil([&] { return session->requests.size() == 1; }));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.OpenCount() == 1; }));
    server.Drop();
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !service->IsSocketAlive(); }));
    EXPECT_FALSE(join.Ended());

    // HeldCount goes on from the first three holds and leaves out the accepted upgrade, so 4 to 7
    // are four new time-outs. Had the count not started afresh after the open socket, hold 4 would
    // have been the last one and the join would have ended there.
    for (std::size_t attempt = 4; attempt <= 7; ++attempt) {
        SecondsUntil(driver, [&] { return service->IsSocketAlive(); });
        ASSERT_TRUE(driver.PumpIoUntil([&] { return server.HeldCount() == attempt; }));
        EXPECT_FALSE(join.Ended()) << attempt;
        SecondsUntil(driver, [&] { return !service->IsSocketAlive(); });
    }
    ASSERT_EQ(join.errors.size(), 1u);
    EXPECT_TRUE(Rx::IsError<Rx::TimeoutException>(join.lastError));
}

TEST_F(BingoApiTest, FailuresThatAreNoNetworkErrorsFailTheJoinAtOnce) {
    // The name only labels a failed check; the reply is what the fake session gives to the REST
    // join.
    struct Case {
        const char* name;
        Rx::Observable<Message> reply;
    };
    const std::vector<Case> cases = {
        {"server error", Rx::Observable<>::Throw<Message>(
                             Framework::HttpApiErrorException("Bad Request", 400, std::nullopt))},
        {"no reply", Rx::Observable<>::Empty<Message>()},
    };
    Make();
    // The recorder must hold exactly one error in each round, so this loop relies on StartJoin
    // beginning with an empty record.
    for (const Case& item : cases) {
        session->requests.clear();
        session->replies.push_back(item.reply);
        StartJoin();
        ASSERT_TRUE(driver.PumpIoUntil([&] { return join.Ended(); }));
        EXPECT_EQ(join.errors.size(), 1u) << item.name;
        EXPECT_EQ(session->requests.size(), 1u) << item.name;
        // Three seconds is longer than the 2 s retry pause, so a second request would have been
        // seen by now.
        driver.RunFor(TimeSpan::FromSeconds(3));
        EXPECT_EQ(session->requests.size(), 1u) << item.name;
    }
    // lastError belongs to the last case: a reply that completes without a message ends the join
    // as LoggedOutException. The order of the cases matters to this check.
    EXPECT_TRUE(Rx::IsError<Framework::LoggedOutException>(join.lastError));
    // One upgrade for each case, so neither failure reopened the socket.
    EXPECT_EQ(server.UpgradeTargets().size(), 2u);
}

TEST_F(BingoApiTest, NetworkErrorsOfTheRestJoinAreRetriedUntilTheFourth) {
    Make();
    // One failing reply for each allowed attempt; the fourth error must reach the caller.
    for (int i = 0; i < 4; ++i) {
        session->replies.push_back(Rx::Observable<>::Throw<Message>(
            Framework::NetworkErrorException("Cannot connect to destination host")));
    }
    join.Watch(service->JoinGame("7")).AddTo(subscriptions);
    for (std::size_t request = 1; request <= 4; ++request) {
        // The wait also stops when the join ends, so a join that gives up too early fails the
        // checks below instead of leaving the wait to run out.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return session->requests.size() == request || join.Ended(); }));
        if (request < 4) {
            EXPECT_FALSE(join.Ended());
            // Just over the 2 s pause, which lets exactly one further attempt start.
            driver.RunFor(TimeSpan::FromSeconds(2.1));
        }
    }
    ASSERT_TRUE(driver.PumpIoUntil([&] { return join.Ended(); }));
    EXPECT_TRUE(Rx::IsError<Framework::NetworkErrorException>(join.lastError));
    // A retry goes back to the beginning and opens a new socket, so four posts come with four
    // upgrades.
    EXPECT_EQ(server.UpgradeTargets().size(), 4u);
}

TEST_F(BingoApiTest, ABadServerTimeFailsTheJoinBeforeAnythingChanges) {
    Make();
    auto reply = JoinReply("7");
    // Not a form the service reads as a time. The time has to be read before any state is set, or
    // a failed join would leave half of its reply applied.
    reply->set_server_time("28/12/2026 03:00");
    auto answer = QueueReply();
    StartJoin();
    answer.EmitAndComplete(reply);

    ASSERT_EQ(join.errors.size(), 1u);
    EXPECT_TRUE(Rx::IsError<Core::FormatException>(join.lastError));
    // Nothing of the reply may have stuck: no event, no video token, and the ball sent below is
    // still ignored.
    EXPECT_EQ(gameJoined, 0);
    EXPECT_EQ(service->AgoraToken(), "");
    SendAndWait({Frame("ball_call", Ball(3))});
    EXPECT_TRUE(balls.empty());
}

TEST_F(BingoApiTest, AThrowingGameJoinedHandlerFailsTheJoinAndLeavesItNotJoined) {
    Make();
    // The exception thrown by this handler must come out as the join's own error rather than
    // escape into the code that delivers the reply.
    auto throwing = service->GameJoined().Connect(
        [](const std::shared_ptr<Api::RoundState>&) { throw std::runtime_error("engine failed"); });
    auto answer = QueueReply();
    StartJoin();
    answer.EmitAndComplete(JoinReply("7"));

    ASSERT_EQ(join.errors.size(), 1u);
    // Ball 4 shows the state left behind: the handler failed while the join was being applied, so
    // the service must not count itself as joined.
    SendAndWait({Frame("ball_call", Ball(4))});
    EXPECT_TRUE(balls.empty());
}

TEST_F(BingoApiTest, TheJoinReplyIsAppliedInOrder) {
    showGames = {{"5", "Other room", {}}, {"7", "Main room", {}}};
    // The current room is still game 5 while game 7 is joined. This mismatch is what makes the
    // service change the room silently to "7".
    application->currentRoomGame = Framework::ShowGameModel{"5", "Other room", {}};
    auto schedule = std::make_shared<Api::ShowScheduleConfig>();
    schedule->set_live_host_id("host-5");
    application->currentRoomGame->ShowScheduleConfig = schedule;
    Make();
    // All five handlers write to this one list, so it shows the order across different events and
    // not only that each was raised.
    std::vector<std::string> steps;
    auto c1 = service->MiniGameConfigReceived().Connect(
        [&](const std::shared_ptr<const MiniGameConfiguration>& config) {
            steps.push_back("minigame " + std::to_string(config->Bet) + " " +
                            config->RewardReelDatas.at(0).RewardRaw);
        });
    auto c2 = service->GameJoined().Connect([&](const std::shared_ptr<Api::RoundState>& state) {
        steps.push_back(state ? "joined" : "joined without a round");
    });
    auto c3 = service->ChatHistoryReceived().Connect(
        [&](const std::vector<std::shared_ptr<Api::ChatMessage>>& history) {
            steps.push_back("history " + history.at(0)->message());
        });
    auto c4 = service->ChatGameConfigChanged().Connect([&](const ChatGameConfig& config) {
        steps.push_back("chat " + config.GameId + " " + std::to_string(config.ChatDelay));
    });
    auto c5 = service->LiveShowStatusChanged().Connect(
        [&](const std::shared_ptr<Api::LiveShowNotification>& status) {
            steps.push_back("live show " + std::to_string(status->status()) + " " + status->host_id());
        });
    auto reply = JoinReply("7");
    reply->set_live_show(true);
    reply->set_minigame_config(
        R"({"Bet":1250,"MultiplierReelDatas":[],"RewardReelDatas":[{"RewardRaw":"Coins","Amount":5,"ReelVisualTypeRaw":"Big","Weight":1.5}],"AutoSpinCount":3})");
    reply->add_chat_history()->set_message("hello");
    Join(reply);

    EXPECT_EQ(silentChanges, std::vector<std::string>{"7"});
    // The host id is the one in the schedule set on the room above, not something the reply was
    // given here. The delay reads 1.500000 because std::to_string prints six decimals.
    EXPECT_EQ(steps, (std::vector<std::string>{"minigame 1250 Coins", "joined", "history hello",
                                               "chat 7 1.500000", "live show 1 host-5"}));
    EXPECT_TRUE(service->IsLiveShow());
}

TEST_F(BingoApiTest, AMiniGameConfigurationThatDoesNotReadIsLoggedAndTheJoinGoesOn) {
    Make();
    int configs = 0;
    auto c = service->MiniGameConfigReceived().Connect(
        [&](const std::shared_ptr<const MiniGameConfiguration>&) { ++configs; });
    auto reply = JoinReply("7");
    // Bet is text where a number is needed, so the configuration can't be read. It is an optional
    // part of the reply: its event is left out, the error is logged, and GameJoined is still
    // raised.
    reply->set_minigame_config(R"({"Bet":"a lot"})");
    Join(reply);
    EXPECT_EQ(configs, 0);
    EXPECT_EQ(gameJoined, 1);
    EXPECT_GE(CountLines("ERROR|"), 1u);
}

}  // namespace
}  // namespace Tovak::Net::Testing
