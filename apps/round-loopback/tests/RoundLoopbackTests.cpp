// A round end to end: the game's compositions and network stack against the loopback back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/round-loopback/tests/RoundLoopbackClient.h"
#include "bingo/BingoService.h"
#include "framework/contracts/ShowGameModel.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/common.pb.h"

namespace Tovak::RoundLoopback {
namespace {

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
    // The log's last lines, for a failure.
    std::string Tail() const {
        const std::vector<std::string> lines = log.Lines();
        std::string text;
        for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) {
            text += lines[i].substr(0, 300) + "\n";
        }
        return text;
    }
    bool InState(ApplicationState state) {
        auto navigator = client.Navigator();
        return navigator != nullptr && navigator->State() == state;
    }
    // Enters the room as the lobby will, and waits for its join.
    void Join() {
        Framework::ShowGameModel room;
        room.GameId = backend.GameId();
        room.GameName = "Loopback Hall";
        room.GameType = Api::game_type_regular;
        client.Navigator()->PlayGame(room);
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
        backend.CallBall(number);
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() > before; }));
    }
    std::string InSeconds(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }

    Rx::CompositeDisposable purchases;
    RoundLoopbackBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
};

TEST_F(RoundLoopbackTest, ARoundFromTheLogInToTheNextRound) {
    backend.ScheduleRound(InSeconds(30));
    LogIn();
    ASSERT_EQ(backend.RequestsTo("/authorization/v2").size(), 1u);
    Join();
    EXPECT_EQ(client.Round()->RoundId(), backend.RoundId());
    ASSERT_EQ(backend.UpgradeTargets().size(), 1u);
    EXPECT_EQ(backend.UpgradeTargets()[0],
              "/socket?game_id=" + backend.GameId() + "&token=" + backend.SessionToken() + "&source=client");

    Buy(2);
    ASSERT_EQ(client.Round()->Cards().Count(), 4);
    client.RunFor(Core::TimeSpan::FromSeconds(31));
    // The first card's top row, then other numbers.
    const Api::Card first = backend.Cards()[0];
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
            client.Round()->DaubCell(0, daubed.back().cellIndex);
        }
        client.RunFor(Core::TimeSpan::FromSeconds(3));
    }
    // Each daub went out in a daub frame and is held by the back end once.
    ASSERT_TRUE(client.PumpUntil([&] { return backend.HeldDaubs().size() >= daubed.size(); }));
    EXPECT_EQ(backend.HeldDaubs(), daubed);
    client.Round()->CallBingo(0, false);
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards()[0]->CardPlace() > 0; }));
    EXPECT_EQ(client.Round()->Cards()[0]->CardPlace(), 1);
    EXPECT_EQ(client.Round()->Cards()[0]->CardState(), Api::bingo);
}

}  // namespace
}  // namespace Tovak::RoundLoopback
