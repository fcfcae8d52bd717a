#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/RoundDriver.h"
#include "backend/RoundScript.h"
#include "backend/areas/RoomArea.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Backend {
namespace {

// What a run shows of its rounds.
struct RunRecord {
    std::vector<std::string> starts;
    std::vector<std::vector<int>> balls;
    std::vector<std::vector<std::string>> winners;
};

// Runs the driver on a stepped clock for the span, recording each round's start and balls.
RunRecord RunRounds(std::uint64_t seed, Core::TimeSpan span) {
    Core::TestDriver driver;
    LocalBackend backend;
    RoundDriver::Options options;
    options.seed = seed;
    RoundDriver rounds(backend.Room(), driver.Loop(), options);
    RunRecord record;
    const Core::DateTime end = driver.Clock().UtcNow() + span;
    std::string round;
    while (driver.Clock().UtcNow() < end) {
        driver.Step();
        if (backend.Room().RoundId() != round) {
            round = backend.Room().RoundId();
            record.starts.push_back(backend.Room().RoundStartIso());
            record.balls.emplace_back();
        }
        record.balls.back() = backend.Room().BallsCalled();
    }
    for (const auto& finished : backend.Room().FinishedRounds()) {
        record.winners.emplace_back();
        for (const ScriptedWinner& winner : finished) {
            record.winners.back().push_back(std::to_string(winner.place) + " " + winner.displayName + " " +
                                            std::to_string(winner.amount));
        }
    }
    return record;
}

TEST(RoundDriverTest, RoundsCountDownCallABallEveryThreeSecondsAndEndWithTheirWinners) {
    Core::TestDriver driver;
    LocalBackend backend;
    RoomArea& room = backend.Room();
    RoundDriver rounds(room, driver.Loop());
    const Core::DateTime begin = driver.Clock().UtcNow();
    driver.Step();
    const Core::DateTime start = Core::DateTime::ParseIso(room.RoundStartIso());
    EXPECT_NEAR((start - begin).TotalSeconds(), 20, 0.2);

    // The count-down calls nothing; then a ball every 3 s, and others' bingos on their way, faster as the
    // round goes on, until the room's pool is gone with the 40th ball.
    driver.RunFor(start - driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(2.9));
    EXPECT_TRUE(room.BallsCalled().empty());
    std::vector<int> leftAfterBall;
    for (int ball = 1; ball <= 40; ++ball) {
        driver.RunFor(Core::TimeSpan::FromSeconds(3));
        ASSERT_EQ(room.BallsCalled().size(), static_cast<std::size_t>(ball));
        EXPECT_EQ(room.BallsCalled().back(), rounds.BallOrder()[static_cast<std::size_t>(ball - 1)]);
        leftAfterBall.push_back(room.BingosLeft());
    }
    EXPECT_EQ(leftAfterBall[14], RoomArea::BingosPerRound) << "none before the 16th ball";
    EXPECT_EQ(leftAfterBall[15], RoomArea::BingosPerRound - 1);
    EXPECT_EQ(leftAfterBall[29], RoomArea::BingosPerRound - 9) << "after the 30th ball";
    EXPECT_EQ(leftAfterBall[39], 0) << "all won with the 40th";
    const std::vector<RoundBingo> bingos = room.RoundBingos();
    ASSERT_EQ(bingos.size(), static_cast<std::size_t>(RoomArea::BingosPerRound));
    EXPECT_EQ(bingos[0].displayName, "Rosa");
    EXPECT_EQ(bingos[29].place, 30);
    std::vector<int> balls = room.BallsCalled();
    std::sort(balls.begin(), balls.end());
    EXPECT_EQ(std::unique(balls.begin(), balls.end()), balls.end()) << "a ball called twice";

    // A ball's wait after the last bingo the round ends with its bingos as winners, and the next counts down.
    driver.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_EQ(rounds.RoundsFinished(), 1);
    EXPECT_EQ(room.BallsCalled().size(), 0u) << "no ball after the pool is gone";
    ASSERT_EQ(room.FinishedRounds().size(), 1u);
    const std::vector<ScriptedWinner> winners = room.FinishedRounds()[0];
    ASSERT_EQ(winners.size(), static_cast<std::size_t>(RoomArea::BingosPerRound));
    EXPECT_EQ(winners[0].amount, 1200);
    EXPECT_EQ(winners[3].amount, 150);
    EXPECT_EQ(winners[29].amount, 150);
    EXPECT_EQ(room.RoundId(), "round-2");
    EXPECT_EQ(room.BingosLeft(), RoomArea::BingosPerRound);
    // Ended 3 s after the 40th ball, it breaks 45 s: the round's end, a show game, its prompts, a count-down.
    EXPECT_NEAR((Core::DateTime::ParseIso(room.RoundStartIso()) - start).TotalSeconds(), 41 * 3 + 45, 0.2);
}

// A round ends a ball's wait after its bingos are all won, whoever won them, or after its last ball when they
// outlast the balls; others call no bingo past the pool.
TEST(RoundDriverTest, ARoundEndsWhenItsBingosRunOutOrItsBallsDo) {
    struct Case {
        const char* what;
        int ballsPerRound;
        std::vector<int> othersAfter;
        // Bingos won in the round outside the driver's (the player's), before its first ball.
        int wonBefore;
        std::size_t ballsCalled;
        int bingosLeftAtTheEnd;
    };
    const std::vector<Case> cases{
        {"the pool gone with the 4th ball", 75, {2, 2, 3, 4}, RoomArea::BingosPerRound - 4, 4, 0},
        {"the player's bingos end it earlier", 75, {2, 2, 3, 4}, RoomArea::BingosPerRound - 2, 2, 0},
        {"others call none past the pool", 75, std::vector<int>(40, 3), 0, 3, 0},
        {"the balls run out first", 5, {2}, 0, 5, RoomArea::BingosPerRound - 1},
    };
    for (const Case& c : cases) {
        Core::TestDriver driver;
        LocalBackend backend;
        RoomArea& room = backend.Room();
        RoundDriver::Options options;
        options.ballsPerRound = c.ballsPerRound;
        options.othersBingoAfterBall = c.othersAfter;
        RoundDriver rounds(room, driver.Loop(), options);
        for (int won = 0; won < c.wonBefore; ++won) {
            room.CallOthersBingo("Guest 1");
        }
        std::size_t ballsCalled = 0;
        int bingosLeft = -1;
        while (rounds.RoundsFinished() == 0) {
            ballsCalled = room.BallsCalled().size();
            bingosLeft = room.BingosLeft();
            driver.Step();
        }
        EXPECT_EQ(ballsCalled, c.ballsCalled) << c.what;
        EXPECT_EQ(bingosLeft, c.bingosLeftAtTheEnd) << c.what;
        ASSERT_EQ(room.FinishedRounds().size(), 1u) << c.what;
        EXPECT_EQ(room.FinishedRounds()[0].size(),
                  static_cast<std::size_t>(RoomArea::BingosPerRound - c.bingosLeftAtTheEnd))
            << c.what;
    }
}

TEST(RoundDriverTest, ARunRepeatsExactlyOnTheSameSeed) {
    // Three rounds and a half.
    const Core::TimeSpan span = Core::TimeSpan::FromSeconds(3.5 * (45 + 41 * 3));
    const RunRecord first = RunRounds(7, span);
    const RunRecord again = RunRounds(7, span);
    ASSERT_EQ(first.winners.size(), 3u);
    EXPECT_EQ(first.starts, again.starts);
    EXPECT_EQ(first.balls, again.balls);
    EXPECT_EQ(first.winners, again.winners);
    // Each round draws its own order; another seed draws others.
    EXPECT_NE(first.balls[0], first.balls[1]);
    EXPECT_NE(RunRounds(8, span).balls, first.balls);
}

TEST(RoundDriverTest, ARoundTheRoomHasScheduledStartsAtItsOwnTime) {
    Core::TestDriver driver;
    LocalBackend backend;
    const std::string start = (driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(5)).ToIsoString();
    backend.Room().ScheduleRound(start);
    RoundDriver rounds(backend.Room(), driver.Loop());
    driver.RunFor(Core::TimeSpan::FromSeconds(8.1));
    EXPECT_EQ(backend.Room().RoundStartIso(), start);
    EXPECT_EQ(backend.Room().BallsCalled().size(), 1u);
}

// A script's room as the driver first finds it: a round running (balls called) or none; what it schedules.
class FoundRoom : public RoundScript {
public:
    explicit FoundRoom(bool running) : running_(running) {}
    std::string RoundStartIso() const override { return {}; }
    bool HasBalls() const override { return running_; }
    int BingosLeft() const override { return RoomArea::BingosPerRound; }
    // A start while the round runs ends it, as the studio's relay does.
    void ScheduleRound(const std::string& startIso) override {
        running_ = false;
        starts.push_back(startIso);
    }
    void CallBall(int) override {}
    void CallOthersBingo(const std::string&, int) override {}
    void FinishRound(const std::vector<int>&, const std::string&) override {}

    std::vector<std::string> starts;

private:
    bool running_;
};

// Started over a room whose round is already running (a host joining mid-round), the driver's first start
// ends that round: the players get the whole break after it, not the first count-down.
TEST(RoundDriverTest, AFirstStartOverARunningRoundGivesItsEndTheWholeBreak) {
    const RoundDriver::Options options;
    struct Case {
        bool running;
        Core::TimeSpan wait;
    };
    for (const Case& c : {Case{true, options.breakAfterRound}, Case{false, options.countdown}}) {
        Core::TestDriver driver;
        FoundRoom room(c.running);
        const Core::DateTime at = driver.Clock().UtcNow();
        RoundDriver rounds(room, driver.Loop(), options);
        driver.Step();
        ASSERT_EQ(room.starts.size(), 1u) << c.running;
        EXPECT_NEAR((Core::DateTime::ParseIso(room.starts[0]) - at).TotalSeconds(), c.wait.TotalSeconds(), 0.1)
            << (c.running ? "a running round" : "no round");
    }
}

// Between rounds the driver names the next round's start, once a round, as the room schedules it.
TEST(RoundDriverTest, EachRoundsEndNamesTheNextRoundsStart) {
    Core::TestDriver driver;
    LocalBackend backend;
    RoundDriver::Options options;
    std::vector<std::string> between;
    options.betweenRounds = [&between](Core::DateTime next) { between.push_back(next.ToIsoString()); };
    RoundDriver rounds(backend.Room(), driver.Loop(), options);
    while (rounds.RoundsFinished() < 2) {
        driver.Step();
    }
    ASSERT_EQ(between.size(), 2u);
    EXPECT_EQ(between.back(), backend.Room().RoundStartIso());
}

}  // namespace
}  // namespace Tovak::Backend
