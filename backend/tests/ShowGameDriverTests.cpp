// The play program's show on the local back end: its games run between rounds, from a few seconds after the
// player's join, one a break while a break has room for a whole game.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/RoundDriver.h"
#include "backend/ShowGameDriver.h"
#include "backend/areas/EventArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowGameArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/Card.pb.h"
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
        startedDuringBalls =
            startedDuringBalls || (!room.BallsCalled().empty() && !show.GamesStarted().empty());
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

// A round the player won ends with its reward pop-up on the player's screen, and a round whose cards
// completed an event's stage with the stage's STAGE COMPLETE! pop-up: either holds a show game back while the
// game's times run on, as does the rating before the player's client lists the events again and an event's
// STAGE pop-up after it. The break's game waits for the reward's collection and for that listing, and comes
// a few seconds after the last of them; a break with no room left for a whole game by then has none.
TEST(ShowGameDriverTest, ABreaksGameWaitsForThePlayersRoundEndToBeDone) {
    struct Case {
        const char* what;
        // Seconds after the round's end that the player collects; negative: never.
        double collectAfter;
        // Seconds after the round's end that the game starts; negative: none in this break.
        double gameAfter;
        // The reward an event's completed stage gave, not the won round's.
        bool stageReward = false;
        // Seconds after the round's end that the player's client lists the events; negative: never.
        double listAfter = 0.5;
    };
    constexpr double steps = ShowGameDriver::AfterRoundEndSteps;
    const std::vector<Case> cases = {
        {"collected before the round's end has shown", 2, ShowGameDriver::AfterRoundEnd},
        {"collected later, with room left", 5, 5 + steps},
        {"collected too late for a whole game", 14, -1},
        {"never collected", -1, -1},
        {"a stage reward collected later, with room left", 5, 5 + steps, true},
        {"a stage reward never collected", -1, -1, true},
        {"collected, then the events listed", 3, 5 + steps, false, 5},
        {"the events listed after the round's end has shown", 1, 4 + steps, false, 4},
        {"the events listed too late for a whole game", 1, -1, false, 14},
        {"the events not listed after the round", 1, -1, false, -1},
    };
    for (const Case& c : cases) {
        Core::TestDriver driver;
        LocalBackend backend;
        Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
        RoomArea& room = backend.Room();
        RoundDriver::Options options;
        options.ballsPerRound = 12;
        RoundDriver rounds(room, driver.Loop(), options);
        ShowGameDriver show(room, backend.Area<ShowGameArea>(), driver.Loop(), &backend.Area<RewardArea>(),
                            &backend.Area<EventArea>());
        ASSERT_EQ(Testing::PostTo(driver, transport, backend, "games/room-1/join", std::nullopt).statusCode,
                  200);
        while (room.BallsCalled().empty()) {
            driver.Step();
        }
        const std::string won = room.RoundId();
        while (rounds.RoundsFinished() < 1) {
            driver.Step();
        }
        std::string reward = "round-reward-" + won;
        if (c.stageReward) {
            // The round's cards complete the canned staged event's first stage (3 cards).
            backend.Area<EventArea>().UseCannedEvents();
            std::lock_guard lock(backend.State().mutex);
            for (int dealt = 0; dealt < 3; ++dealt) {
                Api::Card card;
                backend.State().FillCard(card);
            }
        } else {
            std::lock_guard lock(backend.State().mutex);
            backend.State().roundWins.push_back(RoundWin{won, 1, 12, 1200, 1});
        }
        if (c.stageReward) {
            const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
            ASSERT_EQ(pending.bonus_rewards_size(), 1) << c.what;
            ASSERT_EQ(pending.bonus_rewards(0).type(), Api::bonus_reward_event) << c.what;
            reward = pending.bonus_rewards(0).reward_id();
        }
        const Core::DateTime end = driver.Clock().UtcNow();
        const Core::DateTime nextStart = Core::DateTime::ParseIso(room.RoundStartIso());
        std::optional<double> startedAfter;
        bool collected = false;
        bool listed = false;
        while (room.BallsCalled().empty()) {
            const double since = (driver.Clock().UtcNow() - end).TotalSeconds();
            if (!listed && c.listAfter >= 0 && since >= c.listAfter) {
                listed = true;
                ASSERT_EQ(Testing::GetFrom(driver, transport, backend, "events/").statusCode, 200) << c.what;
            }
            if (!collected && c.collectAfter >= 0 && since >= c.collectAfter) {
                collected = true;
                Api::CollectRewardsRequest collect;
                ASSERT_EQ(Testing::PostTo(driver, transport, backend, "rewards/" + reward + "/collect",
                                          collect.SerializeAsString())
                              .statusCode,
                          200)
                    << c.what;
            }
            driver.Step();
            if (!startedAfter && !show.GamesStarted().empty()) {
                startedAfter = (driver.Clock().UtcNow() - end).TotalSeconds();
            }
        }
        if (c.gameAfter < 0) {
            EXPECT_FALSE(startedAfter.has_value()) << c.what << ": a game at " << startedAfter.value_or(0);
            continue;
        }
        ASSERT_TRUE(startedAfter.has_value()) << c.what;
        EXPECT_NEAR(*startedAfter, c.gameAfter, 0.1) << c.what;
        EXPECT_GE((nextStart - end).TotalSeconds() - *startedAfter,
                  ShowGameDriver::TriviaLength + ShowGameDriver::BreakMargin)
            << c.what << ": the game and the prompts after it fit the break";
    }
}

}  // namespace
}  // namespace Tovak::Backend
