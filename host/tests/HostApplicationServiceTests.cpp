/*
 * Checks the host's room monitor from start to way back: the start-up loads, the log-in, the join,
 * the room's pushes and the recovery when a join or the socket fails. The Monitor fixture wires
 * the service to fakes and turns its events and scene loads into one ordered list of lines. A test
 * changes the listed rooms or scripts the join replies, calls Start, raises pushes or moves the
 * clock, and then takes the lines and compares them. Rooms and replies needed by the first attempt
 * must be set before Start, because the start joins at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "bingo/testing/FakeBingoApiService.h"
#include "framework/Config.h"
#include "framework/contracts/ShowGameModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "host/HostApplicationService.h"
#include "host/tests/FakeRoomPushes.h"
#include "host/tests/HostTestFixture.h"
#include "host/tests/StartUpImages.h"
#include "net/WebSocketConnection.h"
#include "net/testing/FakeApplicationApiService.h"
#include "net/testing/FakeGameApiService.h"
#include "net/testing/FakeLiveShowViewModel.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::HostApplication::Testing {
namespace {

// An empty name is allowed; the service then shows the id in its place. The online number is what
// the timed count reads later.
Framework::ShowGameModel Room(const std::string& id, const std::string& name, int online,
                              bool immortal = false) {
    Framework::ShowGameModel room;
    room.GameId = id;
    room.GameName = name;
    room.OnlineCounter = online;
    room.Immortal = immortal;
    return room;
}

// The reply always holds one bingo call, by "ann", so tests that count bingo calls start from 1.
// The balls are added in the order given, newest first in the tests.
std::shared_ptr<Api::RoundState> JoinReply(std::vector<int> balls, int bingoLeft, int pool) {
    auto state = std::make_shared<Api::RoundState>();
    state->mutable_round()->set_round_id("round-1");
    state->mutable_next_round()->set_round_id("round-2");
    for (int ball : balls) {
        state->add_ball_calls(ball);
    }
    state->add_bingo_calls()->set_player_id("ann");
    state->set_bingo_left(bingoLeft);
    state->set_bingo_pool(pool);
    return state;
}

// The room monitor over fakes of everything it calls, the listed rooms "7" (Room Seven, 40 online, the main
// room) and "8"; its events and the scenes it loads are lines.
struct Monitor : HostTestFixture {
    std::shared_ptr<StartUpImages> images = std::make_shared<StartUpImages>();
    std::shared_ptr<BingoClient::Testing::FakeBingoApiService> bingo =
        std::make_shared<BingoClient::Testing::FakeBingoApiService>();
    std::shared_ptr<Net::Testing::FakeGameApiService> game =
        std::make_shared<Net::Testing::FakeGameApiService>();
    std::shared_ptr<FakeRoomPushes> room = std::make_shared<FakeRoomPushes>();
    std::shared_ptr<Application::FakeShowApiService> show =
        std::make_shared<Application::FakeShowApiService>();
    std::shared_ptr<Net::Testing::FakeApplicationApiService> session =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Net::Testing::FakeLiveShowViewModel> liveShow =
        std::make_shared<Net::Testing::FakeLiveShowViewModel>();
    std::shared_ptr<Framework::FakeUnlockablesService> unlockables =
        std::make_shared<Framework::FakeUnlockablesService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    // One list for the service's events, the scene loads and the keep-awake call, so their order
    // relative to each other can be compared.
    std::vector<std::string> events;
    int logIns = 0;
    std::vector<Api::GameType> geometries;
    // The environment's answer whether the back end has ended for good (none: never asked).
    std::function<bool()> backEndEnded;
    // Null until Start. It is built there and not in the constructor, so that a test can still
    // change the fakes.
    std::shared_ptr<HostApplicationService> service;
    std::vector<Core::EventConnection> watching;

    Monitor() {
        // The order matters: the first listed room is the one joined at start and the one taken
        // when an id is unknown.
        show->showGames = {Room("7", "Room Seven", 40, true), Room("8", "", 12)};
        // Defer runs its function on each subscription, so logIns counts log-ins actually begun
        // and not the calls that just fetch the observable.
        session->logInResult = Rx::Observable<>::Defer([this] {
            ++logIns;
            return Rx::Observable<>::ReturnUnit();
        });
    }
    ~Monitor() {
        // The connections go first, so that what the service raises while it is disposed is not
        // recorded any more.
        watching.clear();
        if (service) {
            service->Dispose();
        }
        // A global flag that the start turns on; it is put back so that later tests do not run as
        // a host application.
        Framework::Config::IsHostApplication = false;
    }

    void Start() {
        HostApplicationEnvironment environment;
        environment.keepAwake = [this] { events.emplace_back("keepAwake"); };
        environment.setCardGeometry = [this](Api::GameType type) { geometries.push_back(type); };
        environment.loadScene = [this](int index) {
            events.push_back("loadScene(" + std::to_string(index) + ")");
        };
        // Copied at this moment, so a test must assign backEndEnded before it calls Start.
        environment.backEndEnded = backEndEnded;
        service = std::make_shared<HostApplicationService>(
            HostApplicationService::Services{images, bingo, game, room, show, session, application, liveShow,
                                             unlockables},
            environment, driver.Loop());
        // The pop-ups and both connections are in place before Initialize, because Initialize
        // starts the join at once and its first events would otherwise be lost.
        service->Inject(popUps);
        watching.push_back(service->LoadingScreenStateChanged().Connect(
            [this](bool on) { events.push_back(std::string("loading(") + (on ? "true" : "false") + ")"); }));
        watching.push_back(service->RoomNameChanged().Connect(
            [this](const std::string& name) { events.push_back("RoomNameChanged(" + name + ")"); }));
        service->Initialize();
    }
    // Empties the list as it returns it, so the next comparison sees just what happened since.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    // Copies the service's list into a vector, which the tests can compare as a whole.
    std::vector<int> Balls() const {
        std::vector<int> balls;
        const auto list = service->BallCalls();
        for (int i = 0; i < list.Count(); ++i) {
            balls.push_back(list[i]);
        }
        return balls;
    }
    // Builds a ball push as the room sends it: the new ball, the balls before it, and the bingos
    // left. The new ball is not part of last5 in these tests.
    void Ball(int ball, std::vector<int> last5, int bingoLeft) {
        auto push = std::make_shared<Api::BallCallNotification>();
        push->set_ball_call(ball);
        for (int previous : last5) {
            push->add_last_5_balls(previous);
        }
        push->set_bingo_left(bingoLeft);
        bingo->ballCalled.Raise(push);
    }
    void Close(bool clean) {
        Net::WebSocketCloseEvent closed;
        closed.wasClean = clean;
        game->socketClosed.Raise(closed);
    }
};

// Covers a start without trouble, from the wake lock to the player counts. The loading screen
// stays on after the join call and goes off when the room's own state arrives.
TEST(HostApplicationService, TheFirstStartJoinsTheFirstListedRoomAndCountsItsPlayersTenSecondsLater) {
    Monitor m;
    m.Start();
    EXPECT_TRUE(Framework::Config::IsHostApplication);
    EXPECT_EQ(m.images->calls, (std::vector<std::string>{"LoadProfileImages", "LoadProfileFrameImages",
                                                         "LoadChatNameplateImages"}));
    EXPECT_EQ(m.unlockables->loads, 1);
    EXPECT_EQ(m.logIns, 1);
    EXPECT_EQ(m.service->CurrentRoomId(), "7");
    EXPECT_EQ(m.application->calls, std::vector<std::string>{"PlayGame 7"});
    EXPECT_EQ(m.game->joinedGameIds, std::vector<std::string>{"7"});
    EXPECT_EQ(m.geometries, std::vector<Api::GameType>{Api::game_type_regular});
    EXPECT_EQ(*m.show->calls, (std::vector<std::string>{"GetListOfGames", "FetchTalkingPointsConfig(7)"}));
    EXPECT_EQ(m.Take(),
              (std::vector<std::string>{"keepAwake", "loading(true)", "RoomNameChanged(Room Seven)"}));
    EXPECT_FALSE(m.service->IsReloadInProgress());

    // The joined push, raised by the test, hides the loading screen and fills the balls, the
    // rounds and the bingos left.
    m.bingo->gameJoined.Raise(JoinReply({12, 5, 60}, 9, 9));
    EXPECT_EQ(m.Take(), std::vector<std::string>{"loading(false)"});
    EXPECT_EQ(m.Balls(), (std::vector<int>{12, 5, 60}));
    EXPECT_EQ(m.service->BingoLeft().Value(), 9);
    EXPECT_EQ(m.service->Round().round_id(), "round-1");
    EXPECT_EQ(m.service->NextRound().round_id(), "round-2");
    EXPECT_EQ(m.service->BingoCalls().Count(), 1);

    // The first count comes 10 s after the join: 9.9 s show 0, and 10.1 s show the 40 listed for
    // room 7.
    m.Seconds(9.9);
    EXPECT_EQ(m.service->PlayersOnline().Value(), 0);
    m.Seconds(0.2);
    EXPECT_EQ(m.service->PlayersOnline().Value(), 40);
    m.show->showGames[0].OnlineCounter = 44;
    // Cleared so that the comparison below covers the next 30 s alone, in which exactly one count
    // must be made.
    m.show->calls->clear();
    m.Seconds(30);
    EXPECT_EQ(m.service->PlayersOnline().Value(), 44);
    EXPECT_EQ(*m.show->calls, (std::vector<std::string>{"GetListOfGames", "FetchTalkingPointsConfig(7)"}));
}

// Each case joins with a list, sends one ball and compares the list and the bingos left. The join
// replaces whatever the case before it left behind.
TEST(HostApplicationService, MissedBallsAreBackFilledAndBingosLeftFollowTheListsLength) {
    Monitor m;
    m.Start();
    struct Case {
        const char* name;
        std::vector<int> listed;
        int bingoLeft;
        int ball;
        std::vector<int> last5;
        int pushedLeft;
        std::vector<int> balls;
        int left;
    };
    // In the second case 7 and 6 are missing from {5, 4, 3}, so they are put in before 8, giving
    // {8, 7, 6, 5, 4, 3}. With an empty list nothing is filled in: the push names 7 and 6, yet
    // just 8 is listed. The bingos left come from the push while fewer than ten balls are listed;
    // with ten, a count of 9 stays although the push says 7, and a count of 0 takes the push's 4.
    const std::vector<Case> cases{
        {"newest first in the push", {5, 4, 3}, 9, 8, {5, 4, 3}, 7, {8, 5, 4, 3}, 7},
        {"two missed", {5, 4, 3}, 9, 8, {7, 6, 5, 4, 3}, 9, {8, 7, 6, 5, 4, 3}, 9},
        {"ten listed keep their count",
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         9,
         11,
         {10},
         7,
         {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         9},
        {"ten listed and none left take the push's",
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         0,
         11,
         {10},
         4,
         {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         4},
        {"an empty list takes the ball alone", {}, 3, 8, {7, 6}, 2, {8}, 2},
    };
    for (const Case& c : cases) {
        m.bingo->gameJoined.Raise(JoinReply(c.listed, c.bingoLeft, 9));
        m.Ball(c.ball, c.last5, c.pushedLeft);
        EXPECT_EQ(m.Balls(), c.balls) << c.name;
        EXPECT_EQ(m.service->BingoLeft().Value(), c.left) << c.name;
    }
}

// The push repeats the value 5 on purpose: a property that drops equal values would announce it
// once. The pool is 9, so 5 left is more than half and 4 left is less.
TEST(HostApplicationService, ABingoCallAlwaysAnnouncesBingosLeftAndTheLastWinnersThresholdIsHalfThePool) {
    Monitor m;
    m.Start();
    m.bingo->gameJoined.Raise(JoinReply({1}, 5, 9));
    int announced = 0;
    auto counting = m.service->BingoLeft().Subscribe([&](int) { ++announced; });
    auto calls = std::make_shared<Api::BingoCallNotification>();
    calls->add_bingo_calls()->set_player_id("bo");
    calls->set_bingo_left(5);
    m.bingo->bingoCalled.Raise(calls);
    EXPECT_EQ(announced, 2) << "the current value, then the push's although unchanged";
    // One call came with the join reply and one with the push.
    EXPECT_EQ(m.service->BingoCalls().Count(), 2);
    EXPECT_FALSE(m.service->IsLastWinnersThresholdValid()) << "5 of 9 left";
    // The same notification is changed and raised again, so the caller "bo" is sent a second time;
    // the test does not count the calls after this.
    calls->set_bingo_left(4);
    m.bingo->bingoCalled.Raise(calls);
    EXPECT_TRUE(m.service->IsLastWinnersThresholdValid()) << "4 of 9 left";
    counting.Dispose();
}

// Changes the online number between counts and compares it with the round's number. Within a round
// that number may fall but not rise, so 40, 44, 35, 44 online give 40, 40, 35, 35 in the round.
TEST(HostApplicationService, ARoundsPlayersAreThoseOnlineAtItsFirstBallLessThoseWhoLeaveUntilItsEnd) {
    Monitor m;
    m.Start();
    auto roundEnd = std::make_shared<Api::RoundFinishedNotification>();
    // A next round is named so that the round's end does not bring up the question to the host.
    roundEnd->mutable_next_round()->set_round_id("round-2");
    std::vector<int> seen;
    auto watch = m.service->PlayersInRound().Subscribe([&](int players) { seen.push_back(players); });

    // Joined with an empty ball list, so no round is running yet and the first count touches the
    // online number alone.
    m.bingo->gameJoined.Raise(JoinReply({}, 30, 30));
    m.Seconds(10.1);
    EXPECT_EQ(m.service->PlayersOnline().Value(), 40);
    EXPECT_EQ(m.service->PlayersInRound().Value(), 0) << "no round runs before its first ball";
    m.Ball(17, {}, 30);
    EXPECT_EQ(m.service->PlayersInRound().Value(), 40);
    m.show->showGames[0].OnlineCounter = 44;
    m.Seconds(30);
    m.Ball(3, {17}, 29);
    EXPECT_EQ(m.service->PlayersOnline().Value(), 44);
    EXPECT_EQ(m.service->PlayersInRound().Value(), 40) << "late comers wait for the next round";
    m.show->showGames[0].OnlineCounter = 35;
    m.Seconds(30);
    EXPECT_EQ(m.service->PlayersInRound().Value(), 35) << "who leaves the room leaves the round";
    m.show->showGames[0].OnlineCounter = 44;
    m.Seconds(30);
    EXPECT_EQ(m.service->PlayersInRound().Value(), 35);
    m.bingo->roundFinished.Raise(roundEnd);
    EXPECT_EQ(m.service->PlayersInRound().Value(), 0);
    // By now 44 are online, and the first ball of the new round takes that number.
    m.Ball(9, {}, 30);
    EXPECT_EQ(m.service->PlayersInRound().Value(), 44) << "the next round counts again";

    // The list leaves out repeats: the ball and the counts that left the number unchanged
    // announced nothing.
    EXPECT_EQ(seen, (std::vector<int>{0, 40, 35, 0, 44}));
    watch.Dispose();

    // A second monitor for a host who joins while balls are already out. The first ball has been
    // missed, so the first timed count has to supply the number.
    Monitor late;
    late.Start();
    late.bingo->gameJoined.Raise(JoinReply({12, 5}, 9, 30));
    EXPECT_EQ(late.service->PlayersInRound().Value(), 0) << "joined mid-round, nobody counted yet";
    late.Seconds(10.1);
    EXPECT_EQ(late.service->PlayersInRound().Value(), 40) << "the first count of a round joined mid-way";

    // Switched to room "8" mid-round: ONLINE still shows room 7's players until room 8 is counted.
    late.service->SetGameRoom("8");
    // Room 8 is also mid-round. Taking the 40 still shown online would credit it with the players
    // of room 7, so its number waits at 0 until its own count gives 12.
    late.bingo->gameJoined.Raise(JoinReply({7, 3}, 9, 30));
    EXPECT_EQ(late.service->PlayersOnline().Value(), 40);
    EXPECT_EQ(late.service->PlayersInRound().Value(), 0) << "no count of another room's";
    late.Seconds(10.1);
    EXPECT_EQ(late.service->PlayersInRound().Value(), 12);
}

// Without a next round the service asks the host what to do, yet it also empties the balls, the
// calls and the bingos left, and it passes on the round's end once.
TEST(HostApplicationService, ARoundEndWithoutANextRoundAsksTheHostAndStillClearsTheRound) {
    Monitor m;
    m.Start();
    m.bingo->gameJoined.Raise(JoinReply({1, 2}, 3, 9));
    int finished = 0;
    m.watching.push_back(m.service->RoundFinished().Connect([&] { ++finished; }));
    m.bingo->roundFinished.Raise(std::make_shared<Api::RoundFinishedNotification>());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(m.popUps->shown, std::vector<std::string>{
                                   "Choose: Room is closing, Please choose..., To Another Room, To Lobby"});
    EXPECT_TRUE(m.Balls().empty());
    EXPECT_EQ(m.service->BingoCalls().Count(), 0);
    EXPECT_EQ(m.service->BingoLeft().Value(), 0);
    m.application->calls.clear();
    // Both buttons are pressed one after the other to check what each does: confirming plays the
    // first listed room, cancelling goes to the lobby.
    m.popUps->lastConfirmAction();
    m.popUps->lastCancelAction();
    EXPECT_EQ(m.application->calls, (std::vector<std::string>{"PlayGame 7", "BackToLobby"}));

    // A normal end follows in the same session. It must fill the id, the rules and the start time
    // from the next round and must not show a second pop-up.
    auto next = std::make_shared<Api::RoundFinishedNotification>();
    next->mutable_next_round()->set_round_id("round-9");
    next->mutable_next_round()->mutable_round_rules()->set_is_hot(true);
    next->set_round_start_time("2026-12-31T21:00:00.000Z");
    m.bingo->roundFinished.Raise(next);
    EXPECT_EQ(m.popUps->shown.size(), 1u);
    EXPECT_EQ(m.service->RoundId(), "round-9");
    EXPECT_TRUE(m.service->RoundRules()->is_hot());
    EXPECT_EQ(m.service->RoundStartTime(), Core::DateTime(2026, 12, 31, 21, 0, 0, Core::DateTimeKind::Utc));
}

// Compares what follows each kind of close once the first join is over. The joins include the "7"
// from the start, so {"7"} means that no new join was made.
TEST(HostApplicationService, SocketEndsReconnectMoveToAnotherRoomOrReloadTheHostScene) {
    struct Case {
        const char* name;
        bool clean;
        bool closing;
        bool listed;
        std::vector<std::string> events;
        std::vector<std::string> joins;
    };
    // A clean close looks at the listed rooms first: with one to go to it joins again, with none
    // it loads scene 1. An unclean close loads scene 1 although a room is listed. The closing room
    // is still the first in the list, so the move ends in "7" as well.
    const std::vector<Case> cases{
        {"a clean close of an open room reconnects",
         true,
         false,
         true,
         {"loading(true)", "RoomNameChanged(Room Seven)"},
         {"7", "7"}},
        {"a clean close of a closing room moves to the first listed",
         true,
         true,
         true,
         {"loading(true)", "RoomNameChanged(Room Seven)"},
         {"7", "7"}},
        {"a clean close with nothing listed reloads the host scene",
         true,
         false,
         false,
         {"loadScene(1)"},
         {"7"}},
        {"an unclean close reloads the host scene", false, false, true, {"loadScene(1)"}, {"7"}},
    };
    for (const Case& c : cases) {
        Monitor m;
        m.Start();
        // Drops the lines of the start, so that the expected events are those of the close alone.
        m.Take();
        // Changed after the start, so the service can learn of it just by asking for the list
        // again.
        m.show->showGames[0].IsClosing = c.closing;
        if (!c.listed) {
            m.show->showGames.clear();
        }
        m.Close(c.clean);
        EXPECT_EQ(m.Take(), c.events) << c.name;
        EXPECT_EQ(m.game->joinedGameIds, c.joins) << c.name;
        // The flag is logged as "True" or "False" with a capital, unlike the lower-case words in
        // the events.
        EXPECT_EQ(m.Logged("Socket was closed. Is clean -> " + std::string(c.clean ? "True" : "False")), 1)
            << c.name;
    }
}

// A back end ended for good (a joined host's player's game closed): its socket's end is left as it is, the
// host's screen whole, nothing joined or loaded again; a back end still there gets the usual tries.
TEST(HostApplicationService, ASocketsEndOnABackEndEndedForGoodIsLeftAsItIs) {
    struct Case {
        const char* name;
        bool ended;
        std::function<void(Monitor&)> end;
        std::vector<std::string> events;
        std::vector<std::string> joins;
    };
    // The three endings with the back end gone leave no event and no second join. The last two
    // repeat both closes with the back end still there, to show that the question itself, and not
    // merely having one, makes the difference.
    const std::vector<Case> cases{
        {"a clean close, ended", true, [](Monitor& m) { m.Close(true); }, {}, {"7"}},
        {"an unclean close, ended", true, [](Monitor& m) { m.Close(false); }, {}, {"7"}},
        {"a socket error, ended",
         true,
         [](Monitor& m) {
             m.game->socketErrorReceived.Raise(Net::WebSocketErrorEvent{"reset", nullptr});
         },
         {},
         {"7"}},
        {"a clean close, still there",
         false,
         [](Monitor& m) { m.Close(true); },
         {"loading(true)", "RoomNameChanged(Room Seven)"},
         {"7", "7"}},
        {"an unclean close, still there", false, [](Monitor& m) { m.Close(false); }, {"loadScene(1)"}, {"7"}},
    };
    for (const Case& c : cases) {
        Monitor m;
        bool ended = false;
        m.backEndEnded = [&ended] { return ended; };
        m.Start();
        m.Take();
        // False during the start and changed afterwards, which works because the function reads
        // the variable by reference each time it is asked.
        ended = c.ended;
        c.end(m);
        // A minute is more than the 12 s between join attempts, so a retry that was merely delayed
        // would show up here.
        m.Seconds(60);
        EXPECT_EQ(m.Take(), c.events) << c.name;
        EXPECT_EQ(m.game->joinedGameIds, c.joins) << c.name;
        EXPECT_EQ(m.Logged("The back end has ended: the room's socket is not opened again"), c.ended ? 1 : 0)
            << c.name;
    }
}

// The first join neither succeeds nor fails, so the reload stays in progress. A socket error and
// an unclean close arrive meanwhile; neither may load scene 1 or begin another join, or two
// recoveries would run side by side.
TEST(HostApplicationService, SocketFailuresDuringAReloadAreLeftToTheRunningJoin) {
    Monitor m;
    m.game->joinReplies = {Rx::Observable<>::Never<Rx::Unit>()};
    m.Start();
    EXPECT_TRUE(m.service->IsReloadInProgress());
    m.game->socketErrorReceived.Raise(Net::WebSocketErrorEvent{"reset", nullptr});
    m.Close(false);
    EXPECT_EQ(m.Take(), (std::vector<std::string>{"keepAwake", "loading(true)"}));
}

// Scripts ten refusals. The attempts come at 0, 12, 24 and so on up to 108 s, and each begins with
// a new log-in.
TEST(HostApplicationService, TenFailedJoinsTwelveSecondsApartEndOnTheStartScreen) {
    Monitor m;
    for (int i = 0; i < 10; ++i) {
        m.game->joinReplies.push_back(Rx::Observable<>::Throw<Rx::Unit>(std::runtime_error("join refused")));
    }
    m.Start();
    EXPECT_EQ(m.logIns, 1);
    // 12 * 9 - 0.5 = 107.5 s: nine attempts have been made, the ninth at 96 s, and the loading
    // screen has been raised just once for all of them.
    m.Seconds(12 * 9 - 0.5);
    EXPECT_EQ(m.logIns, 9);
    EXPECT_EQ(m.Logged("The log-in or the join failed"), 9);
    EXPECT_EQ(m.Take(), (std::vector<std::string>{"keepAwake", "loading(true)"}));
    // Passes 108 s, where the tenth attempt fails and scene 0 is loaded in place of another try.
    m.Seconds(1);
    EXPECT_EQ(m.logIns, 10);
    EXPECT_EQ(m.game->joinedGameIds.size(), 10u);
    EXPECT_EQ(m.Take(), std::vector<std::string>{"loadScene(0)"});
    m.Seconds(60);
    EXPECT_EQ(m.logIns, 10) << "nothing runs after the restart";
}

// Nothing is listed at the start, so the attempt ends before a join is sent. The list is read
// again 12 s later, and the room found then decides the id, the card layout and the name shown.
TEST(HostApplicationService, AnEmptyListFailsTheJoinAndTheNextAttemptTakesTheRoomListedThen) {
    Monitor m;
    m.show->showGames.clear();
    m.Start();
    EXPECT_TRUE(m.game->joinedGameIds.empty());
    m.show->showGames = {Room("8", "", 12)};
    m.show->showGames[0].GameType = Api::game_type_speed_bingo;
    m.Seconds(12.1);
    EXPECT_EQ(m.geometries, std::vector<Api::GameType>{Api::game_type_speed_bingo})
        << "a speed-bingo room's 3x3 cards";
    EXPECT_EQ(m.game->joinedGameIds, std::vector<std::string>{"8"});
    // Room 8 has an empty name, so its id takes the name's place.
    EXPECT_EQ(m.Take().back(), "RoomNameChanged(8)") << "a room without a name shows its id";
}

// Just one of the image loads is made to fail. The failure is logged once and the room is still
// joined, so a missing picture does not keep the host out.
TEST(HostApplicationService, AFailedStartUpLoadIsLoggedAndTheStartGoesOn) {
    Monitor m;
    m.images->replies["LoadProfileFrameImages"] =
        Rx::Observable<>::Throw<Rx::Unit>(std::runtime_error("frames unreachable"));
    m.Start();
    EXPECT_EQ(m.Logged("The frame images failed to load; the start goes on"), 1);
    EXPECT_EQ(m.game->joinedGameIds, std::vector<std::string>{"7"});
}

// Pauses and resumes the loop twice. With a live socket nothing happens; with a dead one the room
// is loaded again, including a new log-in, which a plain room switch does not need.
TEST(HostApplicationService, AResumeReloadsTheRoomOnlyWhenItsSocketIsDead) {
    Monitor m;
    m.Start();
    m.Take();
    m.game->isSocketAlive = true;
    m.driver.Loop().Pause();
    m.driver.Loop().Resume();
    EXPECT_TRUE(m.Take().empty());
    EXPECT_EQ(m.logIns, 1);
    m.game->isSocketAlive = false;
    m.driver.Loop().Pause();
    m.driver.Loop().Resume();
    EXPECT_EQ(m.Take(), (std::vector<std::string>{"loading(true)", "RoomNameChanged(Room Seven)"}));
    EXPECT_EQ(m.logIns, 2);
    EXPECT_EQ(m.game->joinedGameIds, (std::vector<std::string>{"7", "7"}));
}

// The switch to "8" hangs on a join that does not answer, and a second switch follows it. The name
// is announced once, for the room that was joined in the end.
TEST(HostApplicationService, ARoomSwitchCancelsTheSwitchStillJoining) {
    Monitor m;
    m.Start();
    m.Take();
    // Holds one scripted reply, which the switch to "8" uses up; the switch after it gets a join
    // that succeeds.
    m.game->joinReplies = {Rx::Observable<>::Never<Rx::Unit>()};
    m.service->SetGameRoom("8");
    // The id changes as soon as the switch begins, before the join has answered.
    EXPECT_EQ(m.service->CurrentRoomId(), "8");
    m.service->SetGameRoom("missing");
    EXPECT_EQ(m.service->CurrentRoomId(), "7") << "an unknown id takes the first listed room";
    EXPECT_EQ(m.Take(),
              (std::vector<std::string>{"loading(true)", "loading(true)", "RoomNameChanged(Room Seven)"}));
    EXPECT_EQ(m.logIns, 1) << "a switch joins without a new log-in";
    EXPECT_EQ(m.application->calls, (std::vector<std::string>{"PlayGame 7", "PlayGame 8", "PlayGame 7"}));
}

// Going back loads scene 0. The minute that follows would show a timer still running, as a log-in
// or a further line.
TEST(HostApplicationService, GoingBackLoadsTheStartSceneAndNothingRunsAfterIt) {
    Monitor m;
    m.Start();
    m.Take();
    m.service->GoBack();
    EXPECT_EQ(m.Take(), std::vector<std::string>{"loadScene(0)"});
    m.Seconds(60);
    EXPECT_EQ(m.logIns, 1) << "the room's timers stop with the way back";
}

// An unknown id normally falls back to the first listed room; with an empty list there is none.
// The service then logs one line, stays in room 7 and does not raise the loading screen, which
// would have no join to lower it.
TEST(HostApplicationService, ASwitchByIdWithNothingListedIsLoggedAndChangesNothing) {
    Monitor m;
    m.Start();
    m.Take();
    m.show->showGames.clear();
    m.service->SetGameRoom("8");
    EXPECT_EQ(m.service->CurrentRoomId(), "7");
    EXPECT_TRUE(m.Take().empty());
    EXPECT_EQ(m.Logged("SetGameRoom(8): no room is listed to switch to"), 1);
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
