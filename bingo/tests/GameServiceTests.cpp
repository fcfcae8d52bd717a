/*
 * Drives the game service through joining a room, losing its socket, pausing and leaving, with
 * fakes in place of the network, video, pop-ups and navigation. A test queues replies for coming
 * joins, calls Start(), then raises events or advances a virtual clock and reads the calls the
 * fakes recorded. A join with no queued reply succeeds at once, so a plain Start() leaves the room
 * joined. Because joinedGameIds counts the first join as well, a size of 2 means one re-join.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/testing/GameServiceFixture.h"
#include "framework/Config.h"
#include "framework/ServerDrivenConfig.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"

namespace Tovak::BingoClient::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameServiceTest : public GameServiceFixture {
protected:
    // A join that fails with the error at its subscription.
    template <class E>
    void FailNextJoin(E error) {
        // Replies are used up one per join, so four calls fail the next four joins. Queue them
        // before the action that joins.
        gameApi->joinReplies.push_back(Rx::Observable<>::Throw(std::move(error)));
    }
    // The body sets just the code. Fields left at their defaults show up in the pop-up texts, such
    // as the date 0001-01-01T00:00:00.000Z.
    static Framework::HttpApiErrorException HttpError(int status, int code) {
        Framework::ApiServerError body;
        body.code = code;
        return Framework::HttpApiErrorException("refused", status, body);
    }
    // Tells a missing property from one set to an empty string, a difference the live-show status
    // test relies on.
    static std::string HostId() {
        const auto value = Logging::GlobalContext::Get("host_id");
        return value ? Logging::PropertyText(*value) : "<unset>";
    }
    int Count(const std::vector<std::string>& lines, std::string_view line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), std::string(line)));
    }
};

TEST_F(GameServiceTest, AJoinLoadsTheSceneInOrderAndTheRoomSessionStarts) {
    // The join's reply comes a frame later.
    gameApi->joinReplies.push_back(Rx::Observable<>::NextFrame());
    Start();
    int loaded = 0;
    auto connection = service->OnGameLoaded().Connect([&] {
        ++loaded;
        // The loading screens are down before the scene reports itself loaded.
        EXPECT_THAT(loadingScreen->calls, ElementsAre(false));
    });
    // The reply is due a frame later, so the service is caught here in the middle of its join: the
    // room has been asked for, but no show data yet. One Step() delivers the reply, and the rest
    // of the load runs within it.
    EXPECT_TRUE(service->IsReloadInProgress());
    EXPECT_THAT(gameApi->joinedGameIds, ElementsAre("room-1"));
    EXPECT_THAT(*showApi->calls, IsEmpty());
    driver.Step();
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(service->IsReloadInProgress());
    EXPECT_THAT(*showApi->calls, ElementsAre("FetchTalkingPointsConfig(room-1)"));
    EXPECT_THAT(hostLoadingScreen->calls, ElementsAre(false));
    EXPECT_TRUE(player->record->JoinedTheGame);
    EXPECT_EQ(Count(player->calls, "SetRoomSessionState(Room One, true)"), 1);
    EXPECT_EQ(Count(*rewards->calls, "ShowPendingDeepLinkRewards"), 1);
    EXPECT_EQ(HostId(), "None");
    EXPECT_THAT(*video->calls, IsEmpty());
    EXPECT_EQ(Count(*hostFollows->calls, "FetchHostFollowsList"), 1);
    // The back key now leaves for the lobby.
    service->Close();
    EXPECT_THAT(Navigation(), ElementsAre("BackToLobby"));
}

TEST_F(GameServiceTest, TheRoomsChannelAndScheduledHostComeFromItsRecord) {
    Framework::ShowGameModel room{"room-1", "Room One", Api::game_type_regular};
    room.AgoraRoomId = "channel-1";
    auto schedule = std::make_shared<Api::ShowScheduleConfig>();
    schedule->set_live_host_id("host-3");
    room.ShowScheduleConfig = schedule;
    application->currentRoomGame = room;
    gameApi->isLiveShow = true;
    Start();
    // The video joins the channel named in the room's record. Without one the room id serves as
    // the channel, as the next test shows.
    EXPECT_THAT(*video->calls, ElementsAre("JoinChannel(channel-1, token, 7)"));
    Advance(2.1);
    EXPECT_EQ(HostId(), "host-3");
}

TEST_F(GameServiceTest, ALiveShowJoinsTheVideoAndWaitsTwoSecondsBeforeLoading) {
    gameApi->isLiveShow = true;
    Start();
    EXPECT_THAT(*video->calls, ElementsAre("JoinChannel(room-1, token, 7)"));
    EXPECT_THAT(loadingScreen->calls, IsEmpty());
    // The two advances bracket the 2 s wait: at 1.9 s the loading screen is untouched, at 2.1 s it
    // is down.
    Advance(1.9);
    EXPECT_THAT(loadingScreen->calls, IsEmpty());
    Advance(0.2);
    // The loaded step asks again; the video service ignores a join while connected.
    EXPECT_THAT(*video->calls, ElementsAre("JoinChannel(room-1, token, 7)", "JoinChannel(room-1, token, 7)"));
    EXPECT_THAT(loadingScreen->calls, ElementsAre(false));
    EXPECT_FALSE(service->IsReloadInProgress());
}

TEST_F(GameServiceTest, EachJoinErrorShowsItsPopUpThenLeavesTheScene) {
    struct Row {
        int status;
        int code;
        std::string popUp;
        std::string navigation;
    };
    // The server code matters as much as the HTTP status: 400 with 33, 14 and 15 gives three
    // different pop-ups. For 15 the exception's whole text is shown, with empty fields at its end.
    const std::vector<Row> rows{
        {400, 33, "Error SomethingWentWrong: JoinGame", "BackToLobby"},
        {404, 31, "Error SomethingWentWrong: JoinGame", "BackToLobby"},
        {404, 32, "Error SomethingWentWrong: JoinGame", "BackToLobby"},
        {400, 14, "ForceUpdate", "RestartApplication"},
        {403, 18, "Maintenance: 0001-01-01T00:00:00.000Z", "RestartApplication"},
        {403, 17, "Banned: 0001-01-01T00:00:00.000Z", "RestartApplication"},
        {400, 15, "Error MaintenanceOrTechnicalIssues: refused Status Code: 400, Server Error: 0, 15, , ",
         "BackToLobby"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.status) + "/" + std::to_string(row.code));
        genericPopUps->shown.clear();
        application->calls.clear();
        FailNextJoin(HttpError(row.status, row.code));
        Start();
        EXPECT_THAT(genericPopUps->shown, ElementsAre(row.popUp));
        EXPECT_THAT(Navigation(), ElementsAre(row.navigation));
        // The failure is raised again after the action and logged; the deep-link rewards never show.
        EXPECT_EQ(Count(*rewards->calls, "ShowPendingDeepLinkRewards"), 0);
        EXPECT_FALSE(Logged("ERROR", "GameService: joining failed").empty());
        // Start() runs again for the next row, so the service is disposed first, and the
        // recordings are cleared to keep one row's results out of the next.
        service->Dispose();
        memory->Clear();
    }
}

TEST_F(GameServiceTest, AnotherJoinFailureShowsItsMessageWithoutTheAddressQuery) {
    // With the internet unreachable the way out is RestartApplication, whereas code 15 above shows
    // the same kind of pop-up but goes back to the lobby.
    internetReachable = false;
    FailNextJoin(Framework::NetworkErrorException("timed out wss://room.example/ws?game_id=1&token=secret"));
    Start();
    EXPECT_THAT(genericPopUps->shown,
                ElementsAre("Error MaintenanceOrTechnicalIssues: timed out wss://room.example/ws"));
    EXPECT_THAT(Navigation(), ElementsAre("RestartApplication"));
}

TEST_F(GameServiceTest, WithoutUrlQueriesDropsEveryQueryAndFragment) {
    // Within an address, the text from the first ? or # up to the next space goes and the rest of
    // the message stays. In the fifth row this happens twice, dropping ?t=1 and ?x=2. A question
    // mark outside an address is kept.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"", ""},
        {"no address here", "no address here"},
        {"wss://a.b/ws?token=x", "wss://a.b/ws"},
        {"open https://a.b/p#frag failed", "open https://a.b/p failed"},
        {"a wss://h/?t=1 and https://k/q?x=2 end", "a wss://h/ and https://k/q end"},
        {"question? not a url", "question? not a url"},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(GameService::WithoutUrlQueries(text), expected) << text;
    }
}

TEST_F(GameServiceTest, TheWatchdogShowsTheIndicatorAfterTheDelayAndRejoinsTenSecondsLater) {
    Start();
    // The call is due in 9 s, so the indicator appears at 9 s and the re-join starts at 9 + 10 =
    // 19 s. The advances stop on both sides of each: 8.9 and 9.1, then 18.9 and 19.1.
    Rx::Disposable watchdog = service->ScheduleNextBallCallDue(Core::TimeSpan::FromSeconds(9));
    Advance(8.9);
    EXPECT_THAT(transparentLoadingScreen->waitingCalls, IsEmpty());
    Advance(0.2);
    EXPECT_THAT(transparentLoadingScreen->waitingCalls, ElementsAre(true));
    Advance(9.8);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 1u);
    Advance(0.2);
    // Hidden, then shown for the re-join, which hides it again when it succeeds.
    EXPECT_THAT(transparentLoadingScreen->waitingCalls, ElementsAre(true, false, true, false));
    EXPECT_EQ(gameApi->joinedGameIds.size(), 2u);
    EXPECT_THAT(player->calls, ::testing::Contains("SetSessionPause(false)"));
    // Disposing after the re-join started leaves the indicator to it.
    watchdog.Dispose();
    EXPECT_EQ(transparentLoadingScreen->waitingCalls.size(), 4u);
}

TEST_F(GameServiceTest, AStoppedWatchdogHidesItsIndicatorUnlessAPurchaseRuns) {
    Start();
    for (const bool purchase : {false, true}) {
        transparentLoadingScreen->waitingCalls.clear();
        store->isPurchaseInProgress = purchase;
        Rx::Disposable watchdog = service->ScheduleNextBallCallDue(Core::TimeSpan::FromSeconds(9));
        // This lies between the indicator at 9 s and the re-join at 19 s. Disposing here must
        // cancel the re-join, which the 20 s wait below confirms, and hides the indicator unless a
        // purchase is running.
        Advance(9.5);
        watchdog.Dispose();
        const std::vector<bool> expected =
            purchase ? std::vector<bool>{true} : std::vector<bool>{true, false};
        EXPECT_EQ(transparentLoadingScreen->waitingCalls, expected);
        Advance(20);
        EXPECT_EQ(gameApi->joinedGameIds.size(), 1u);
    }
}

TEST_F(GameServiceTest, TheRejoinPausesTheSessionBeforeAndResumesItAfterSuccess) {
    Start();
    player->calls.clear();
    CloseSocket(1006, false);
    // Read false as the pause and true as the resume: false arrives as the re-join begins, true
    // once it has succeeded.
    EXPECT_THAT(player->calls, ElementsAre("SetSessionPause(false)", "SetSessionPause(true)"));
    EXPECT_EQ(gameApi->joinedGameIds.size(), 2u);
    EXPECT_FALSE(service->IsReloadInProgress());
}

TEST_F(GameServiceTest, SocketClosesByCode) {
    Start();
    int lost = 0;
    auto connection = service->ConnectionLost().Connect([&] { ++lost; });

    // Codes 1000 and 1001 raise ConnectionLost, while 1002 raises nothing and restarts the
    // application. The counts carry over from step to step, so after the last close both lost and
    // the number of joins are still 2.
    CloseSocket(1000);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 2u);
    EXPECT_FALSE(Logged("INFO", "GameService OnClose closed 1000").empty());

    // A log-in in progress keeps the re-join from starting, not the event.
    applicationApi->logInInProgress.SetValue(true);
    CloseSocket(1001, false);
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 2u);
    EXPECT_FALSE(Logged("ERROR", "GameService OnClose closed 1001").empty());
    applicationApi->logInInProgress.SetValue(false);

    CloseSocket(1002);
    EXPECT_EQ(lost, 2);
    EXPECT_THAT(Navigation(), ElementsAre("RestartApplication"));
    EXPECT_FALSE(Logged("ERROR", "Can't connect, socket is closed on the server side!").empty());
}

TEST_F(GameServiceTest, NothingHappensOnceTheRoomIsClosed) {
    Framework::ServerDriven().SpecificAnalyticsEnabled = true;
    Start();
    int lost = 0;
    auto connection = service->ConnectionLost().Connect([&] { ++lost; });
    Framework::Config::RoomClosed = true;
    // Cleared after Start(), whose own log lines would otherwise fail the check for an empty log.
    // Analytics are switched on above so that the silence comes from the closed room and not from
    // a disabled report.
    memory->Clear();
    CloseSocket(1006, false);
    CloseSocket(1002);
    gameApi->socketErrorReceived.Raise(Net::WebSocketErrorEvent{"broken", nullptr});
    EXPECT_EQ(lost, 0);
    EXPECT_THAT(Navigation(), IsEmpty());
    EXPECT_THAT(genericPopUps->shown, IsEmpty());
    EXPECT_THAT(memory->Texts(), IsEmpty());
}

TEST_F(GameServiceTest, ASocketErrorAsksToReloadAndReportsNoAddressQuery) {
    Framework::ServerDriven().SpecificAnalyticsEnabled = true;
    Start();
    memory->Clear();
    gameApi->socketErrorReceived.Raise(Net::WebSocketErrorEvent{
        "read failed",
        std::make_exception_ptr(std::runtime_error("wss://room.example/ws?game_id=1&token=secret reset"))});
    EXPECT_THAT(genericPopUps->shown,
                ElementsAre("Error SomethingWentWrongAndReload: Socket Error Received"));
    EXPECT_THAT(Navigation(), ElementsAre("RestartGame"));
    bool reported = false;
    // Two checks work together: no line may hold the token, and at least one must hold the address
    // with its query cut out. The second keeps the test from passing when nothing is logged.
    for (const std::string& text : memory->Texts()) {
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
        reported = reported || text.find("wss://room.example/ws reset") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

TEST_F(GameServiceTest, FourNetworkFailuresTwoSecondsApartShowConnectionLostAndRestartTheGame) {
    Start();
    // Four failures cover the re-join at the socket close and three retries. Counted from the
    // close, these joins run at 0, 2, 4 and 6 s, and the first join makes 5. The advances below
    // add up to 1.9, 2.1 and 6.2 s.
    for (int attempt = 0; attempt < 4; ++attempt) {
        FailNextJoin(Framework::NetworkErrorException("unreachable"));
    }
    CloseSocket(1006, false);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 2u);
    Advance(1.9);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 2u);
    Advance(0.2);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 3u);
    Advance(4.1);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 5u);
    EXPECT_THAT(genericPopUps->shown, ElementsAre("Error ConnectionLost: Unsuccessful reconnect"));
    EXPECT_THAT(Navigation(), ElementsAre("RestartGame"));
    EXPECT_EQ(Logged("DEBUG", "unreachable").size(), 4u);
    // Giving up is final: ten more seconds would leave room for several retries 2 s apart.
    Advance(10);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 5u);
}

TEST_F(GameServiceTest, AnotherRejoinFailureIsNotRetried) {
    Start();
    // A server error is not a network failure, so the 2 s retries do not apply and the game
    // restarts at the first failure.
    FailNextJoin(HttpError(500, 0));
    CloseSocket(1006, false);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 2u);
    EXPECT_THAT(Navigation(), ElementsAre("RestartGame"));
}

TEST_F(GameServiceTest, PauseLimits) {
    struct Row {
        bool inPurchase;
        double seconds;
        std::vector<std::string> navigation;
        int socketCloses;
    };
    // Neighbouring rows bracket the limits. Outside a purchase 25 s passes without effect, 26 s
    // restarts the game, and by 36 s the socket is closed too, while the application restart shows
    // at 601 s. In a purchase the order turns: 121 s restarts the application with the socket
    // still open, and by 131 s that is closed as well.
    const std::vector<Row> rows{
        {false, 25, {}, 0},
        {false, 26, {"RestartGame"}, 0},
        {false, 36, {"RestartGame"}, 1},
        {false, 601, {"RestartApplication"}, 1},
        {true, 60, {"RestartGame"}, 0},
        {true, 121, {"RestartApplication"}, 0},
        {true, 131, {"RestartApplication"}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.seconds) + (row.inPurchase ? " in a purchase" : ""));
        application->calls.clear();
        gameApi->closeCount = 0;
        store->isInAppPurchaseInProgress = row.inPurchase;
        Start();
        Pause(true);
        Advance(row.seconds);
        Pause(false);
        EXPECT_EQ(Navigation(), row.navigation);
        EXPECT_EQ(gameApi->closeCount, row.socketCloses);
        service->Dispose();
    }
}

TEST_F(GameServiceTest, APauseLeavesTheVideoAtOnceAndAShortOneJoinsItAgainInALiveShow) {
    gameApi->isLiveShow = true;
    Start();
    Advance(2.1);
    video->calls->clear();
    Pause(true);
    EXPECT_THAT(*video->calls, ElementsAre("LeaveChannel"));
    // Short of the limit that restarts the game, so resuming keeps the session and just joins the
    // channel again.
    Advance(10);
    Pause(false);
    EXPECT_THAT(*video->calls, ElementsAre("LeaveChannel", "JoinChannel(room-1, token, 7)"));

    // In a purchase the channel is left only after 130 s.
    video->calls->clear();
    store->isInAppPurchaseInProgress = true;
    Pause(true);
    // The channel is not left in these 20 s, so resuming has nothing to join again and no call is
    // recorded.
    Advance(20);
    Pause(false);
    EXPECT_THAT(*video->calls, IsEmpty());
}

TEST_F(GameServiceTest, TheLiveShowStatusDrivesVideoMusicAndHost) {
    Start();
    audio->calls.clear();
    auto raise = [&](Api::LiveShowStatus status, std::string host) {
        auto notification = std::make_shared<Api::LiveShowNotification>();
        notification->set_status(status);
        notification->set_host_id(std::move(host));
        liveShow->liveShowStatusChanged.Raise(notification);
    };
    // A start without a host leaves None in place, while host_changed writes the id it is given,
    // even an empty one. Status 4 changes nothing although it carries host-4.
    raise(Api::started, "");
    EXPECT_EQ(HostId(), std::string("None"));
    raise(Api::host_changed, "");
    EXPECT_EQ(HostId(), std::string(""));
    raise(Api::host_changed, "host-9");
    EXPECT_EQ(HostId(), std::string("host-9"));
    raise(static_cast<Api::LiveShowStatus>(4), "host-4");
    EXPECT_EQ(HostId(), std::string("host-9"));
    raise(Api::finished, "");
    EXPECT_THAT(*video->calls, ElementsAre("JoinChannel(room-1, token, 7)", "LeaveChannel"));
    EXPECT_THAT(audio->calls, ElementsAre("StopBackgroundMusic()", "PlayBackgroundMusic(Background_1)"));
}

TEST_F(GameServiceTest, TheBackKeyLeavesForTheLobbyOnlyWhilePlaying) {
    // A reply that never comes keeps the join pending, so the back key is ignored. The second
    // Start() finds the queue empty and joins at once, and there the key works.
    gameApi->joinReplies.push_back(Rx::Observable<>::Never());
    Start();
    service->Close();
    EXPECT_THAT(Navigation(), IsEmpty());
    service->Dispose();
    Start();
    service->Close();
    EXPECT_THAT(Navigation(), ElementsAre("BackToLobby"));
    // Leaving shows the loading screen again, after the finished load had hidden it.
    EXPECT_THAT(loadingScreen->calls.back(), true);
}

TEST_F(GameServiceTest, SetGameStateRaisesOnlyOnAChange) {
    Start();
    int changes = 0;
    auto connection = service->GameStateChanged().Connect([&] { ++changes; });
    // Raises nothing, because the service is already in this state after Start(). The first InGame
    // raises the event, the second does not.
    service->SetGameState(BingoClient::GameState::WaitingToStart);
    service->SetGameState(BingoClient::GameState::InGame);
    service->SetGameState(BingoClient::GameState::InGame);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(service->GameState(), BingoClient::GameState::InGame);
}

TEST_F(GameServiceTest, ALogInSuccessRejoinsAndHandsTheStreamBack) {
    Start();
    bool done = false;
    auto subscription =
        applicationApi->logInSuccess.PublishAsync().Subscribe([&](const Rx::Unit&) { done = true; });
    // The publisher waits for the handlers of logInSuccess, so done shows that the re-join has
    // finished and let the stream continue.
    EXPECT_TRUE(done);
    EXPECT_EQ(gameApi->joinedGameIds.size(), 2u);
    EXPECT_FALSE(service->IsReloadInProgress());
}

}  // namespace
}  // namespace Tovak::BingoClient::Testing
