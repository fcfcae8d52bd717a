// A round end to end: the game's compositions and network stack against the loopback back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "bingo/GameService.h"
#include "bingo/contracts/IGameViewModel.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/winners/WinnerItemModel.h"
#include "bingo/views/winners/WinnerLabelView.h"
#include "bingo/views/winners/WinnerPopUpView.h"
#include "bingo/views/winners/WinnerView.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ShowGameModel.h"
#include "framework/popups/ARewardPopUpView.h"
#include "framework/popups/GenericPopUpView.h"
#include "net/WebSocketConnection.h"
#include "platform/core/IoActivity.h"
#include "platform/engine/ui/RichText.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/common/Card.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Backend::HeldDaub;
using Framework::ApplicationState;

class RoundLoopbackTest : public ::testing::Test {
protected:
    ~RoundLoopbackTest() override {
        purchases.Dispose();
        EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
    }

    // Logs in as a device guest and waits in the lobby.
    void LogIn() {
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return InState(ApplicationState::Lobby); })) << Tail();
    }
    static constexpr std::size_t TailLines = 40;
    // The log's last lines, for a failure.
    std::string Tail() const {
        const std::vector<std::string> lines = log.Lines();
        std::string text;
        for (std::size_t i = lines.size() > TailLines ? lines.size() - TailLines : 0; i < lines.size(); ++i) {
            text += lines[i].substr(0, 300) + "\n";
        }
        return text;
    }
    bool InState(ApplicationState state) { return client.InState(state); }
    // Enters the room as the lobby will, and waits for its join.
    void Join() {
        client.Navigator()->PlayGame(client.BackendRoom());
        ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }))
            << Tail();
    }
    // Buys the package this many times, each once its cards are in.
    void Buy(int times) {
        for (int time = 0; time < times; ++time) {
            const int before = client.Round()->Cards().Count();
            purchases.Add(
                client.Round()->PurchaseCardPackage(0, false, false, false).Subscribe([](const Rx::Unit&) {
                }));
            ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() > before; })) << Tail();
        }
    }
    // The back end calls the ball; the round has it once it is applied.
    void Ball(int number) {
        const int before = client.Round()->BallCalls().Count();
        backend.Room().CallBall(number);
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() > before; })) << Tail();
    }
    // Logs in, joins, buys two packages and lets the round start.
    void StartRound() {
        backend.Room().ScheduleRound(InSeconds(30));
        LogIn();
        Join();
        Buy(2);
        client.RunFor(Core::TimeSpan::FromSeconds(31));
    }
    // Calls the ball and daubs it on the first card when it is there; the daub made, if any.
    std::optional<HeldDaub> PlayBall(int number) {
        Ball(number);
        const auto& card = client.Round()->Cards()[0];
        const auto& cells = card->Cells();
        const auto cell = std::find(cells.begin(), cells.end(), number);
        if (cell == cells.end()) {
            return std::nullopt;
        }
        client.Round()->DaubCell(0, static_cast<int>(cell - cells.begin()));
        return HeldDaub{card->CardId(), static_cast<int>(cell - cells.begin())};
    }
    // The first card's top row.
    std::vector<int> TopRow() const {
        const Api::Card first = backend.Room().Cards()[0];
        return std::vector<int>(first.cells().begin(), first.cells().begin() + 5);
    }
    // Calls and daubs the first card's top row.
    void CompleteTopRow() {
        for (int ball : TopRow()) {
            PlayBall(ball);
            client.RunFor(Core::TimeSpan::FromSeconds(3));
        }
    }
    // No log line, analytics event or crash-report field holds the session token, the device secret or the
    // socket address's query.
    void ExpectNoSecretLeft() { client.ExpectNoSecretLeft(log); }
    BingoClient::WinnerPopUpView* WinnerPopUp() {
        Engine::Scene* scene = client.RoomScene();
        Framework::APopUpView* popUp =
            scene != nullptr ? BingoClient::RoundScreenComposition::FindOpenPopUp(*scene, "WinnerPopUp")
                             : nullptr;
        return dynamic_cast<BingoClient::WinnerPopUpView*>(popUp);
    }
    // Confirms the open generic pop-up; false without one.
    bool ConfirmPopUp() {
        const auto open = client.OpenPopUps();
        if (open.empty()) {
            return false;
        }
        open.front()->Confirm();
        return true;
    }
    std::string JoinPath() const { return "/games/" + backend.GameId() + "/join"; }
    std::string BingoPath() const { return "/rounds/" + backend.Room().RoundId() + "/bingo-call"; }
    std::string PurchasePath() const {
        return "/rounds/" + backend.Room().RoundId() + "/purchase-card-package";
    }
    std::string InSeconds(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }

    Rx::CompositeDisposable purchases;
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
};

TEST_F(RoundLoopbackTest, ARoundFromTheLogInToTheNextRound) {
    backend.Room().ScheduleRound(InSeconds(30));
    LogIn();
    ASSERT_EQ(backend.RequestsTo("/authorization/v2").size(), 1u);
    Join();
    EXPECT_EQ(client.Round()->RoundId(), backend.Room().RoundId());
    ASSERT_EQ(backend.UpgradeTargets().size(), 1u);
    EXPECT_EQ(backend.UpgradeTargets()[0],
              "/socket?game_id=" + backend.GameId() + "&token=" + backend.SessionToken() + "&source=client");

    Buy(2);
    ASSERT_EQ(client.Round()->Cards().Count(), 4);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    client.Shoot("cards-bought");
    // The round's rules weigh the power-ups the player holds, so the meter has its next one from the join.
    EXPECT_FALSE(log.HasLineContaining("No Booster found")) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(30));
    // The first card's top row, then other numbers.
    const Api::Card first = backend.Room().Cards()[0];
    std::vector<int> balls;
    for (int cell = 0; cell < 5; ++cell) {
        balls.push_back(first.cells(cell));
    }
    for (int number = 1; balls.size() < 12; ++number) {
        if (std::find(balls.begin(), balls.end(), number) == balls.end()) {
            balls.push_back(number);
        }
    }
    std::vector<HeldDaub> daubed;
    for (int ball : balls) {
        Ball(ball);
        const auto& cells = client.Round()->Cards()[0]->Cells();
        const auto cell = std::find(cells.begin(), cells.end(), ball);
        if (cell != cells.end()) {
            daubed.push_back({first.card_id(), static_cast<int>(cell - cells.begin())});
            ASSERT_TRUE(client.TapCell(0, daubed.back().cellIndex));
            EXPECT_TRUE(
                client.Round()->Cards()[0]->Daubs()[static_cast<std::size_t>(daubed.back().cellIndex)])
                << "a tap at cell " << daubed.back().cellIndex;
        }
        client.RunFor(Core::TimeSpan::FromSeconds(3));
    }
    // Each daub went out in a daub frame and is held by the back end once.
    ASSERT_TRUE(client.PumpUntil([&] { return backend.Room().HeldDaubs().size() >= daubed.size(); }));
    EXPECT_EQ(backend.Room().HeldDaubs(), daubed);
    client.Shoot("mid-round-daubs");
    ASSERT_TRUE(client.TapBingoButton(0));
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards()[0]->CardPlace() > 0; }));
    EXPECT_EQ(client.Round()->Cards()[0]->CardPlace(), 1);
    EXPECT_EQ(client.Round()->Cards()[0]->CardState(), Api::bingo);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    client.Shoot("bingo");

    // Others' bingos, one of them with markup in the name, reach the round's calls as typed.
    for (const char* name : {"Bob", "<color=red>Eve</color>"}) {
        const int before = client.Round()->BingoCalls().Count();
        backend.Room().CallOthersBingo(name);
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BingoCalls().Count() > before; }));
        client.RunFor(Core::TimeSpan::FromSeconds(1));
    }
    std::vector<std::string> names;
    for (const auto& call : client.Round()->BingoCalls().Items()) {
        names.push_back(call->display_name());
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "<color=red>Eve</color>"), names.end());
    // Three bingos of 30: the winners have no pictures, and the count still follows every call.
    EXPECT_EQ(client.Round()->BingoLeft().Value(), 27);
    client.RunFor(Core::TimeSpan::FromSeconds(3));
    client.Shoot("winners");

    // The round ends with its winners: the player's first place opens the winner pop-up with the three
    // rewarded winners in place order, the player's entry marked, the names as typed.
    backend.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}, {"<color=red>Eve</color>", 3, 300}},
                               InSeconds(40));
    ASSERT_TRUE(client.RunUntil([&] { return WinnerPopUp() != nullptr; }, 600)) << Tail();
    EXPECT_EQ(client.Round()->RoundId(), backend.Room().RoundId());
    client.RunFor(Core::TimeSpan::FromSeconds(0.6));
    client.Shoot("winner-popup");
    BingoClient::WinnerPopUpView* popUp = WinnerPopUp();
    ASSERT_NE(popUp, nullptr);
    std::vector<std::string> rewarded;
    for (const auto& item : popUp->Items()) {
        ASSERT_NE(item->CurrentLabel(), nullptr);
        // What the label shows of its markup.
        rewarded.push_back(Engine::RichText::StripTags(item->CurrentLabel()->_nameText->Text()));
    }
    // The long name is cut to its label's width, its start shown as typed.
    ASSERT_EQ(rewarded.size(), 3u);
    EXPECT_EQ(rewarded[0], "Guest 1");
    EXPECT_EQ(rewarded[1], "Bob");
    EXPECT_EQ(rewarded[2].rfind("<color=", 0), 0u) << rewarded[2];
    EXPECT_EQ(rewarded[2].substr(rewarded[2].size() - 3), "\u2026") << rewarded[2];
    EXPECT_TRUE(popUp->Items()[0]->_currentPlayer->ActiveSelf());
    EXPECT_FALSE(popUp->Items()[1]->_currentPlayer->ActiveSelf());
    // It closes itself; the winners list keeps the round's bingos, the highest place first, until the next
    // round's first ball.
    ASSERT_TRUE(client.RunUntil([&] { return WinnerPopUp() == nullptr; }, 600)) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    BingoClient::WinnerView* winners =
        BingoClient::RoundScreenComposition::FindWinnerView(*client.RoomScene());
    ASSERT_NE(winners, nullptr);
    std::vector<std::string> listed;
    for (const BingoClient::WinnerItemModel& row : winners->_lastWinnerList->Data->List()) {
        listed.push_back(std::to_string(row.BingoCall.place()) + " " + row.BingoCall.display_name());
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"3 <color=red>Eve</color>", "2 Bob", "1 Guest 1"}));

    // The next round counts down and cards are bought again.
    EXPECT_TRUE(log.HasLineContaining("ANALYTICS|round_finish")) << Tail();
    EXPECT_EQ(client.Round()->RoundId(), std::optional<std::string>("round-2"));
    EXPECT_GT(client.Round()->RoundStartTime(), client.Driver().Clock().UtcNow());
    Buy(1);
    ASSERT_GT(client.Round()->Cards().Count(), 0);
    EXPECT_EQ(client.Round()->Cards()[0]->RoundId(), "round-2");

    ExpectNoSecretLeft();
}

TEST_F(RoundLoopbackTest, ADroppedSocketRejoinsAndSendsTheQueuedDaubsAgain) {
    StartRound();
    auto game = client.RoomService<BingoClient::IGameViewModel>();
    int lost = 0;
    auto connection = game->ConnectionLost().Connect([&] { ++lost; });
    const std::vector<int> row = TopRow();
    // Balls called while the client is away come with the join.
    std::vector<int> away;
    for (int number = 61; away.size() < 2; ++number) {
        if (std::find(row.begin(), row.end(), number) == row.end()) {
            away.push_back(number);
        }
    }
    backend.Room().DropSocketAfterDaubFrames(2, away);
    std::vector<HeldDaub> daubed;
    for (int ball : row) {
        if (auto daub = PlayBall(ball)) {
            daubed.push_back(*daub);
        }
        client.RunFor(Core::TimeSpan::FromSeconds(3));
    }
    ASSERT_TRUE(client.RunUntil([&] { return lost == 1 && backend.RequestsTo(JoinPath()).size() == 2; }))
        << Tail();
    ASSERT_TRUE(client.RunUntil([&] { return backend.Room().HeldDaubs().size() == daubed.size(); }))
        << Tail();
    // The re-join acknowledged only the daubs that had arrived; the rest came after it.
    const std::vector<std::vector<HeldDaub>> joins = backend.Room().JoinedWithDaubs();
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_LT(joins[1].size(), daubed.size());
    std::vector<HeldDaub> held = backend.Room().HeldDaubs();
    std::sort(held.begin(), held.end());
    std::sort(daubed.begin(), daubed.end());
    EXPECT_EQ(held, daubed);
    for (const auto& [daub, arrivals] : backend.Room().DaubArrivals()) {
        EXPECT_EQ(arrivals, 1) << daub.cardId << ":" << daub.cellIndex;
    }
    // The history is newest first.
    const std::vector<int> history = client.Round()->BallCalls().Items();
    const std::vector<int> called = backend.Room().BallsCalled();
    EXPECT_EQ(history, std::vector<int>(called.rbegin(), called.rend()));
    for (int ball : away) {
        EXPECT_NE(std::find(history.begin(), history.end(), ball), history.end()) << ball;
    }
    const int before = client.Round()->BallCalls().Count();
    Ball(70);
    EXPECT_EQ(client.Round()->BallCalls().Count(), before + 1);
    EXPECT_EQ(lost, 1);
    ExpectNoSecretLeft();
}

TEST_F(RoundLoopbackTest, AHeldJoinIsAbortedOnTheClockAndRetriedOnce) {
    backend.Room().ScheduleRound(InSeconds(60));
    LogIn();
    backend.Room().HoldNextJoin();
    Framework::ShowGameModel room;
    room.GameId = backend.GameId();
    room.GameType = Api::game_type_regular;
    client.Navigator()->PlayGame(room);
    // The seconds of manual clock, frame by frame, until done; none when it stays undone for 30 s. From
    // `dueAfter` seconds on, each frame also waits for the network thread to end the client's held
    // transfer: the back end still holds the request, so the client's settling alone would let the manual
    // clock run on while the time-out is on its way.
    const auto secondsUntil = [&](const std::function<bool()>& done,
                                  double dueAfter = 1e9) -> std::optional<double> {
        const Core::DateTime start = client.Driver().Clock().UtcNow();
        const auto elapsed = [&] { return (client.Driver().Clock().UtcNow() - start).TotalSeconds(); };
        for (int frame = 0; frame < 30 * 60 && !done(); ++frame) {
            client.Frame();
            if (elapsed() >= dueAfter) {
                EXPECT_TRUE(client.PumpUntil([&] {
                    return Core::IoActivity::InFlight() <= backend.OpenSockets() ||
                           client.Driver().Loop().Queue().Pending() > 0;
                }));
            }
        }
        if (!done()) {
            return std::nullopt;
        }
        return elapsed();
    };
    ASSERT_TRUE(secondsUntil([&] { return backend.HeldRequests() == 1; })) << Tail();
    // Only the manual clock ends the attempt, ten seconds after the back end got it.
    const std::optional<double> waited =
        secondsUntil([&] { return log.HasLineContaining("Timeout was reached"); }, 10);
    ASSERT_TRUE(waited) << Tail();
    EXPECT_GE(*waited, 10 - 1e-6);
    EXPECT_LE(*waited, 10.05);
    backend.ForgetHeldRequests();
    const std::optional<double> retried =
        secondsUntil([&] { return backend.RequestsTo(JoinPath()).size() >= 2; });
    ASSERT_TRUE(retried) << Tail();
    EXPECT_GE(*retried, 2 - 1e-6);
    EXPECT_LE(*retried, 2.05);
    std::cout << "aborted after " << *waited << " s, retried " << *retried << " s later\n";
    ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }))
        << Tail();
    EXPECT_EQ(backend.RequestsTo(JoinPath()).size(), 2u);
    EXPECT_EQ(log.Count("OnGameJoined()"), 1);
    ExpectNoSecretLeft();
}

TEST_F(RoundLoopbackTest, CorruptFramesAreLoggedAndSkipped) {
    StartRound();
    const std::vector<std::string> corrupt{R"({"type":"ball_call","payload":"***","message_id":0})",
                                           R"({"type":"ball_call","payload":)",
                                           R"({"type":"no_such_type","payload":"","message_id":0})"};
    for (const std::string& frame : corrupt) {
        backend.Room().SendRaw(frame);
    }
    Ball(5);
    EXPECT_EQ(client.Round()->BallCalls().Items(), std::vector<int>{5});
    for (const char* line : {"ERROR|BingoApiService dropped a ball_call frame whose payload is not base64",
                             "ERROR|BingoApiService dropped a frame that is not a socket frame",
                             "ERROR|Unknown notification type no_such_type"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
}

TEST_F(RoundLoopbackTest, ARefusedBingoLocksTheCardForThirtySeconds) {
    StartRound();
    CompleteTopRow();
    backend.Room().RefuseNextBingo(InSeconds(30));
    client.Round()->CallBingo(0, false);
    const auto card = client.Round()->Cards()[0];
    ASSERT_TRUE(client.RunUntil([&] { return card->CardState() == Api::bad_bingo; })) << Tail();
    EXPECT_NEAR(card->BingoTimeout().TotalSeconds(), 30, 0.2);
    // The round goes on, a ball every 3 s.
    for (int ball = 1; ball <= 10; ++ball) {
        Ball(ball);
        client.RunFor(Core::TimeSpan::FromSeconds(3));
        if (ball == 3) {
            EXPECT_NEAR(card->BingoTimeout().TotalSeconds(), 21, 1.1);
        }
    }
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(card->CardState(), Api::playable) << card->BingoTimeout().TotalSeconds() << " s left" << Tail();
    EXPECT_EQ(backend.RequestsTo(JoinPath()).size(), 1u);
    EXPECT_FALSE(log.HasLineContaining("WinnerPopUp"));
    EXPECT_EQ(WinnerPopUp(), nullptr);
}

TEST_F(RoundLoopbackTest, ABingoAnsweredWithCode16ShowsSomethingWentWrongAndKeepsTheCard) {
    StartRound();
    CompleteTopRow();
    backend.Room().FailNextBingo(400, 16);
    const auto card = client.Round()->Cards()[0];
    const Api::BitArray daubs = card->Daubs();
    client.Round()->CallBingo(0, false);
    const Api::CardState called = card->CardState();
    ASSERT_TRUE(client.RunUntil([&] { return backend.RequestsTo(BingoPath()).size() == 1; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(card->CardState(), called);
    EXPECT_EQ(card->Daubs(), daubs);
    EXPECT_TRUE(
        log.HasLineContaining("error_popup, [[popup: 3][location: Bingo Service -> BingoCall Exception]"))
        << Tail();
}

// --- What a faulty server costs the player: each fault of the back end with what the player sees and what
// the back end recorded.

class ServerFaultTest;

struct ServerFault {
    std::string name;
    void (ServerFaultTest::*run)();
};

void PrintTo(const ServerFault& fault, std::ostream* out) {
    *out << fault.name;
}

class ServerFaultTest : public RoundLoopbackTest, public ::testing::WithParamInterface<ServerFault> {
public:
    // The token revoked on the server while it is still valid by its date, at the bingo claim: a silent
    // log-in and the claim sent again; the bingo counts, and no error pop-up shows.
    void RevokedTokenAtTheBingo() {
        auto& test = *this;
        test.StartRound();
        test.CompleteTopRow();
        test.backend.RevokeTokenAtCall(1);
        test.client.Round()->CallBingo(0, false);
        ASSERT_TRUE(test.client.RunUntil([&] {
            return test.backend.RequestsTo(test.BingoPath()).size() == 2;
        })) << test.Tail();
        ASSERT_TRUE(test.client.RunUntil([&] {
            const std::vector<Backend::RoundBingo> bingos = test.backend.Room().RoundBingos();
            return std::any_of(bingos.begin(), bingos.end(), [](const auto& bingo) { return bingo.player; });
        })) << test.Tail();
        test.client.RunFor(Core::TimeSpan::FromSeconds(1));
        EXPECT_EQ(test.backend.RefusedTokenCalls(), std::vector<std::string>{"POST " + test.BingoPath()});
        EXPECT_EQ(test.backend.RequestsTo("/authorization/v2").size(), 2u);
        EXPECT_FALSE(test.log.HasLineContaining("error_popup")) << test.Tail();
        EXPECT_TRUE(test.InState(ApplicationState::Game));
    }

    // A second 401 on the replayed claim is the claim's error: one silent log-in, the error pop-up, no loop.
    void TokenRefusedAgainAfterTheLogIn() {
        auto& test = *this;
        test.StartRound();
        test.CompleteTopRow();
        test.backend.RefuseTokenOnPath(test.BingoPath(), 2);
        test.client.Round()->CallBingo(0, false);
        ASSERT_TRUE(test.client.RunUntil([&] {
            return test.log.HasLineContaining(
                "error_popup, [[popup: 3][location: Bingo Service -> BingoCall Exception]");
        })) << test.Tail();
        EXPECT_EQ(test.backend.RefusedTokenCalls(), std::vector<std::string>(2, "POST " + test.BingoPath()));
        EXPECT_EQ(test.backend.RequestsTo("/authorization/v2").size(), 2u);
        EXPECT_TRUE(test.InState(ApplicationState::Game));
    }

    // A token past its end of validity: a silent log-in before the claim goes, which counts at once.
    void ExpiredToken() {
        auto& test = *this;
        const Core::DateTime start = test.client.Driver().Clock().UtcNow();
        test.backend.LogIn().SetTokenValidTo((start + Core::TimeSpan::FromSeconds(40)).ToUnixTimeSeconds());
        test.backend.Room().ScheduleRound(test.InSeconds(30));
        test.LogIn();
        test.backend.LogIn().SetTokenValidTo((start + Core::TimeSpan::FromDays(1)).ToUnixTimeSeconds());
        test.Join();
        test.Buy(2);
        test.client.RunFor(Core::TimeSpan::FromSeconds(31));
        test.CompleteTopRow();
        ASSERT_GT(test.client.Driver().Clock().UtcNow(), start + Core::TimeSpan::FromSeconds(40));
        test.client.Round()->CallBingo(0, false);
        ASSERT_TRUE(test.client.RunUntil([&] { return test.client.Round()->Cards()[0]->CardPlace() == 1; }))
            << test.Tail();
        EXPECT_EQ(test.backend.RequestsTo("/authorization/v2").size(), 2u);
        EXPECT_EQ(test.backend.RequestsTo(test.BingoPath()).size(), 1u);
        EXPECT_TRUE(test.backend.RefusedTokenCalls().empty());
        EXPECT_FALSE(test.log.HasLineContaining("error_popup")) << test.Tail();
    }

    // The REST join answered 503 twice: sent again 2 s apart, the third joins; no pop-up.
    void JoinAnswered503() {
        auto& test = *this;
        test.backend.Room().ScheduleRound(test.InSeconds(60));
        test.LogIn();
        test.backend.Room().FailNextJoins({503, 503});
        test.Join();
        EXPECT_EQ(test.backend.RequestsTo(test.JoinPath()).size(), 3u);
        EXPECT_EQ(test.log.Count("OnGameJoined()"), 1);
        EXPECT_FALSE(test.log.HasLineContaining("error_popup")) << test.Tail();
        EXPECT_TRUE(test.InState(ApplicationState::Game));
    }

    // A banned player's log-in is refused: the ban's pop-up on the log-in scene, no lobby, nothing loaded.
    void BannedPlayer() {
        auto& test = *this;
        test.backend.LogIn().BanPlayer(test.InSeconds(3600));
        test.client.Start();
        ASSERT_TRUE(test.client.RunUntil([&] {
            const auto open = test.client.OpenPopUps();
            return std::any_of(open.begin(), open.end(), [](const Framework::GenericPopUpView* view) {
                return view->Object().Name().find("PlayerBanned") != std::string::npos;
            });
        })) << test.Tail();
        EXPECT_FALSE(test.InState(ApplicationState::Lobby));
        EXPECT_TRUE(test.backend.RequestsTo("/inventory/v2").empty());
        EXPECT_EQ(test.backend.RequestsTo("/authorization/v2").size(), 1u);
    }

    // Buys once more with the back end's fault on, and checks what the player holds against what the back
    // end charged: every paid card shown, nothing paid twice, the balance the server's.
    void BuyOnceMoreAgainst(const std::function<void()>& fault, std::size_t sent) {
        auto& test = *this;
        test.backend.Room().ScheduleRound(test.InSeconds(60));
        test.LogIn();
        test.Join();
        test.Buy(1);
        // The room has loaded, its loading screen gone, as for a player who buys.
        ASSERT_TRUE(test.client.RunUntil([&] {
            return !test.client.RoomService<BingoClient::GameService>()->IsReloadInProgress();
        })) << test.Tail();
        fault();
        test.purchases.Add(
            test.client.Round()->PurchaseCardPackage(0, false, false, false).Subscribe([](const Rx::Unit&) {
            }));
        ASSERT_TRUE(test.client.RunUntil([&] { return test.client.Round()->Cards().Count() == 4; }))
            << test.Tail();
        test.backend.ForgetHeldRequests();
        test.client.RunFor(Core::TimeSpan::FromSeconds(1));
        const std::string path = test.PurchasePath();
        EXPECT_EQ(test.backend.RequestsTo(path).size(), sent);
        EXPECT_EQ(test.backend.Room().PurchasesPaid(), 2);
        std::int64_t wallet = 0;
        {
            std::lock_guard lock(test.backend.State().mutex);
            wallet = test.backend.State().player.Amount(Api::BingoCredits);
        }
        ASSERT_TRUE(test.client.RunUntil([&] {
            return test.client.app.Container()
                       .Resolve<Framework::IInventoryViewModel>()
                       ->BingoCredits()
                       .Value() == wallet;
        })) << wallet
            << test.Tail();
        EXPECT_FALSE(test.log.HasLineContaining("error_popup")) << test.Tail();
    }

    // The purchase's reply held past the time-out after the server charged: not sent again; the join that
    // follows shows the paid cards at once, the inventory the balance.
    void PurchaseWithoutAnswer() {
        BuyOnceMoreAgainst([this] { backend.Room().DelayNextPurchaseReply(); }, 2);
        EXPECT_EQ(backend.RequestsTo(JoinPath()).size(), 2u);
    }

    // The purchase read on a kept connection, charged, and the connection closed with no reply: the server
    // may have acted, so it is not written again; the join that follows shows the paid cards.
    void PurchaseClosedUnanswered() {
        BuyOnceMoreAgainst([this] { backend.CloseAfterHandlingNext(PurchasePath()); }, 2);
        const std::string path = PurchasePath();
        EXPECT_GT(backend.RequestsTo(path).back().onConnection, 1u) << "sent on a kept connection";
        EXPECT_EQ(backend.RequestsTo(JoinPath()).size(), 2u);
    }

    // The purchase answered 503, then 429: the server did nothing, so it is sent again; paid once.
    void PurchaseAnswered503And429() {
        BuyOnceMoreAgainst([this] { backend.Room().FailNextPurchases({503, 429}); }, 4);
    }

    // The claim's reply held past the client's time-out while the server counted it: the round's winners
    // give the card its place; the claim sent again after the round's end is refused, and that changes
    // nothing.
    void LateBingoReply() {
        auto& test = *this;
        test.StartRound();
        test.CompleteTopRow();
        const std::string bingoPath = test.BingoPath();
        const auto card = test.client.Round()->Cards()[0];
        test.backend.Room().DelayNextBingoReply();
        test.client.Round()->CallBingo(0, false);
        ASSERT_TRUE(test.client.RunUntil([&] { return test.backend.HeldRequests() == 1; })) << test.Tail();
        const std::vector<Backend::RoundBingo> counted = test.backend.Room().RoundBingos();
        ASSERT_EQ(counted.size(), 1u);
        ASSERT_TRUE(counted[0].player);
        EXPECT_EQ(card->CardPlace(), 0);

        test.backend.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}}, test.InSeconds(40));
        ASSERT_TRUE(test.client.RunUntil([&] { return card->CardPlace() == 1; })) << test.Tail();
        ASSERT_TRUE(test.client.RunUntil([&] { return test.backend.RequestsTo(bingoPath).size() == 2; }))
            << test.Tail();
        test.backend.ForgetHeldRequests();
        ASSERT_TRUE(test.client.RunUntil([&] {
            return test.log.HasLineContaining("BingoCall failed after the round's end settled it");
        })) << test.Tail();
        EXPECT_EQ(card->CardPlace(), 1);
        EXPECT_TRUE(test.log.HasLineContaining("settled by the round's winners: place 1")) << test.Tail();
        // Only the won round's reward pop-up may show: no error pop-up.
        const auto open = test.client.OpenPopUps();
        EXPECT_TRUE(std::all_of(open.begin(), open.end(), [](Framework::GenericPopUpView* popUp) {
            return dynamic_cast<Framework::ARewardPopUpView*>(popUp) != nullptr;
        }));
        EXPECT_FALSE(test.log.HasLineContaining("error_popup")) << test.Tail();
        EXPECT_TRUE(test.InState(ApplicationState::Game));
    }

    // A close frame 1011 and then a reset: the player is silently re-joined, every daub kept.
    void CloseThenDrop() {
        auto& test = *this;
        test.StartRound();
        auto game = test.client.RoomService<BingoClient::IGameViewModel>();
        int lost = 0;
        auto connection = game->ConnectionLost().Connect([&] { ++lost; });
        const std::optional<HeldDaub> daub = test.PlayBall(test.TopRow()[0]);
        ASSERT_TRUE(daub);
        ASSERT_TRUE(test.client.RunUntil([&] { return test.backend.Room().HeldDaubs().size() == 1; }));
        test.backend.Room().CloseSocketThenDrop(1011);
        ASSERT_TRUE(test.client.RunUntil([&] {
            return lost == 1 && test.backend.RequestsTo(test.JoinPath()).size() == 2;
        })) << test.Tail();
        ASSERT_TRUE(test.client.RunUntil([&] { return test.backend.OpenSockets() == 1; })) << test.Tail();
        EXPECT_TRUE(test.log.HasLineContaining("GameService OnClose  1011")) << test.Tail();
        EXPECT_FALSE(test.log.HasLineContaining("Socket Error Received")) << test.Tail();
        EXPECT_TRUE(test.InState(ApplicationState::Game)) << test.Tail();
        EXPECT_EQ(test.backend.Room().JoinedWithDaubs().back(), std::vector<HeldDaub>{*daub});
        test.Ball(test.TopRow()[1]);
    }

    // Frames over the size limit, again and again: three silent re-joins, then the lobby with the
    // technical-issues pop-up.
    void FramesOverTheLimit() {
        auto& test = *this;
        test.StartRound();
        auto game = test.client.RoomService<BingoClient::IGameViewModel>();
        int lost = 0;
        auto connection = game->ConnectionLost().Connect([&] { ++lost; });
        for (std::size_t rejoin = 1; rejoin <= 3; ++rejoin) {
            ASSERT_TRUE(test.client.RunUntil([&] { return test.backend.OpenSockets() == 1; })) << test.Tail();
            test.backend.Room().SendFrameOverLimit();
            ASSERT_TRUE(test.client.RunUntil([&] {
                return test.backend.RequestsTo(test.JoinPath()).size() == rejoin + 1 &&
                       !test.client.RoomService<BingoClient::GameService>()->IsReloadInProgress();
            })) << rejoin
                << test.Tail();
        }
        EXPECT_EQ(lost, 3);
        EXPECT_EQ(test.backend.Room().ClientCloseCodes(), std::vector<std::uint16_t>(3, 1009));
        ASSERT_TRUE(test.client.RunUntil([&] { return test.backend.OpenSockets() == 1; })) << test.Tail();
        test.backend.Room().SendFrameOverLimit();
        ASSERT_TRUE(test.client.RunUntil([&] {
            return test.log.HasLineContaining("error_popup, [[popup: 5][location: Socket frames too big]");
        })) << test.Tail();
        ASSERT_TRUE(test.client.RunUntil([&] { return test.ConfirmPopUp(); })) << test.Tail();
        ASSERT_TRUE(test.client.RunUntil([&] { return test.InState(ApplicationState::Lobby); }))
            << test.Tail();
        EXPECT_EQ(lost, 3);
        EXPECT_EQ(test.backend.RequestsTo(test.JoinPath()).size(), 4u);
    }

    // The upgrade refused with 404 and code 31, its body "application/json; charset=utf-8": the join's own
    // handling (an error pop-up, then the lobby), not four network errors and a maintenance pop-up.
    void UpgradeRefused() {
        auto& test = *this;
        test.backend.Room().ScheduleRound(test.InSeconds(60));
        test.LogIn();
        test.backend.Room().RefuseUpgrades(4, 404, 31);
        Framework::ShowGameModel room;
        room.GameId = test.backend.GameId();
        room.GameType = Api::game_type_regular;
        test.client.Navigator()->PlayGame(room);
        ASSERT_TRUE(test.client.RunUntil([&] {
            return test.log.HasLineContaining("error_popup, [[popup: 3][location: JoinGame]");
        })) << test.Tail();
        ASSERT_TRUE(test.client.RunUntil([&] { return test.ConfirmPopUp(); })) << test.Tail();
        ASSERT_TRUE(test.client.RunUntil([&] { return test.InState(ApplicationState::Lobby); }))
            << test.Tail();
        EXPECT_EQ(test.backend.UpgradeTargets().size(), 1u);
        EXPECT_TRUE(test.backend.RequestsTo(test.JoinPath()).empty());
        EXPECT_FALSE(test.log.HasLineContaining("popup: 5")) << test.Tail();
    }

    // One refusal of the upgrade with 503 and the server's error body: the server did nothing, so the join
    // tries again, as REST does after a 503, and the player is in the room with no pop-up.
    void UpgradeRefusedWith503Once() {
        auto& test = *this;
        test.backend.Room().ScheduleRound(test.InSeconds(60));
        test.LogIn();
        test.backend.Room().RefuseUpgrades(1, 503, 18);
        test.Join();
        EXPECT_EQ(test.backend.UpgradeTargets().size(), 2u);
        EXPECT_EQ(test.backend.RequestsTo(test.JoinPath()).size(), 1u);
        EXPECT_TRUE(test.log.HasLineContaining("upgrade refused: HTTP/1.1 503")) << test.Tail();
        EXPECT_FALSE(test.log.HasLineContaining("error_popup")) << test.Tail();
        EXPECT_TRUE(test.InState(ApplicationState::Game));
    }

    // Leaving the room closes its socket with a normal close, without holding the frame loop.
    void Leaving() {
        auto& test = *this;
        test.StartRound();
        // Earlier tests may have left theirs, their frame loops gone.
        const std::size_t closingBefore = Net::WebSocketConnection::ClosingInBackground();
        test.client.Navigator()->BackToLobby();
        ASSERT_TRUE(test.client.RunUntil([&] { return test.InState(ApplicationState::Lobby); }))
            << test.Tail();
        ASSERT_TRUE(test.client.PumpUntil([&] { return !test.backend.Room().ClientCloseCodes().empty(); }))
            << test.Tail();
        EXPECT_EQ(test.backend.Room().ClientCloseCodes(), std::vector<std::uint16_t>{1000});
        EXPECT_TRUE(test.client.RunUntil(
            [&] { return Net::WebSocketConnection::ClosingInBackground() == closingBefore; }));
    }
};

TEST_P(ServerFaultTest, ThePlayerLosesNothing) {
    (this->*GetParam().run)();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ServerFaultTest,
    ::testing::Values(ServerFault{"RevokedTokenAtTheBingo", &ServerFaultTest::RevokedTokenAtTheBingo},
                      ServerFault{"TokenRefusedAgainAfterTheLogIn",
                                  &ServerFaultTest::TokenRefusedAgainAfterTheLogIn},
                      ServerFault{"ExpiredToken", &ServerFaultTest::ExpiredToken},
                      ServerFault{"JoinAnswered503", &ServerFaultTest::JoinAnswered503},
                      ServerFault{"BannedPlayer", &ServerFaultTest::BannedPlayer},
                      ServerFault{"PurchaseWithoutAnswer", &ServerFaultTest::PurchaseWithoutAnswer},
                      ServerFault{"PurchaseAnswered503And429", &ServerFaultTest::PurchaseAnswered503And429},
                      ServerFault{"PurchaseClosedUnanswered", &ServerFaultTest::PurchaseClosedUnanswered},
                      ServerFault{"LateBingoReply", &ServerFaultTest::LateBingoReply},
                      ServerFault{"CloseCode1011ThenDrop", &ServerFaultTest::CloseThenDrop},
                      ServerFault{"FramesOverTheLimit", &ServerFaultTest::FramesOverTheLimit},
                      ServerFault{"UpgradeRefusedWith404", &ServerFaultTest::UpgradeRefused},
                      ServerFault{"UpgradeRefusedWith503Once", &ServerFaultTest::UpgradeRefusedWith503Once},
                      ServerFault{"LeavingClosesNormally", &ServerFaultTest::Leaving}),
    [](const ::testing::TestParamInfo<ServerFault>& info) { return info.param.name; });

}  // namespace
}  // namespace Tovak::RoundLoopback
