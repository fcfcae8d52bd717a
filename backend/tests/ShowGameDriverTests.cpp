// The play program's show on the local back end: its games run between rounds, from a few seconds after the
// player's join, one a break while a break has room for a whole game.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/RoundDriver.h"
#include "backend/ShowGameDriver.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowGameArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::Backend {
namespace {

TEST(ShowGameDriverTest, GamesRunInTheBreaksBetweenRoundsNeverWhileBallsAreCalled) {
    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    RoomArea& room = backend.Room();
    RoundDriver rounds(room, driver.Loop());
    ShowGameDriver show(room, backend.Area<ShowGameArea>(), driver.Loop());
    using Games = std::vector<std::string>;

    driver.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_EQ(show.GamesStarted(), Games{}) << "nobody has joined";
    ASSERT_EQ(Testing::PostTo(driver, transport, backend, "games/room-1/join", std::nullopt).statusCode, 200);
    // The first count-down ends 20 s in: after the 8 s from the join it has no room for a game.
    driver.RunFor(Core::TimeSpan::FromSeconds(12));
    EXPECT_EQ(show.GamesStarted(), Games{});

    // Through the round: nothing while its balls are called, nor while the round's end shows on the screens.
    bool startedDuringBalls = false;
    while (rounds.RoundsFinished() < 1) {
        driver.Step();
        startedDuringBalls = startedDuringBalls || (!room.BallsCalled().empty() && !show.GamesStarted().empty());
    }
    EXPECT_FALSE(startedDuringBalls);
    const Core::DateTime roundStart = Core::DateTime::ParseIso(room.RoundStartIso());
    driver.RunFor(Core::TimeSpan::FromSeconds(ShowGameDriver::AfterRoundEnd - 0.5));
    EXPECT_EQ(show.GamesStarted(), Games{}) << "the round's end still shows";
    driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(show.GamesStarted(), Games{"trivia question-1"});
    driver.RunFor(Core::TimeSpan::FromSeconds(ShowGameDriver::TriviaLength));
    EXPECT_EQ(show.StepsSent(), 3u) << "the question, its result and its winners";
    // The game over, the break keeps room for the prompts after it and a count-down to see.
    EXPECT_GE((roundStart - driver.Clock().UtcNow()).TotalSeconds(), ShowGameDriver::BreakMargin);
    EXPECT_TRUE(room.BallsCalled().empty());

    // The next break has the wheel, with ids of its own; one game a break.
    while (rounds.RoundsFinished() < 2) {
        driver.Step();
    }
    const Core::DateTime nextStart = Core::DateTime::ParseIso(room.RoundStartIso());
    driver.RunFor(Core::TimeSpan::FromSeconds(ShowGameDriver::AfterRoundEnd - 0.5));
    EXPECT_EQ(show.GamesStarted(), (Games{"trivia question-1"}));
    driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(show.GamesStarted(), (Games{"trivia question-1", "wheel spin-1"}));
    driver.RunFor(Core::TimeSpan::FromSeconds(ShowGameDriver::WheelLength));
    EXPECT_EQ(show.StepsSent(), 5u) << "the wheel and its winners";
    EXPECT_GE((nextStart - driver.Clock().UtcNow()).TotalSeconds(), ShowGameDriver::BreakMargin);
    while (room.BallsCalled().empty()) {
        driver.Step();
    }
    EXPECT_EQ(show.GamesStarted().size(), 2u);
}

}  // namespace
}  // namespace Tovak::Backend
