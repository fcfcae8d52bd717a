#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Backend {

class EventArea;
class RewardArea;
class RoomArea;
class ShowGameArea;

// The live show's games for the play program, run as a studio runs them: between rounds, never while one
// calls its balls (a ball call takes the games off the players' screens). From a few seconds after the
// player's join, so that the room has loaded, each break that has room for a whole game, after the round's
// end on the screens and before the prompts and the count-down that follow it, gets the next one: a trivia
// question with its result and winners, then a prize wheel and its winners, and so on, each game with ids of
// its own. The player's screen shows a game only once the round end's pop-ups are done, the game's times
// running on meanwhile, so the break's game waits for the player's round end: while a reward of it is still
// to collect (the round's, or an event's stage reward), given the events until the client has listed them
// again after the round (its round end does so after the rating and the rewards, before an event's STAGE
// pop-ups and the pull-tab party's rules), and until a few seconds after the last of these steps; a break
// left without room for the game by then has none. Ticked by the frame loop and timed by the loop's clock,
// which the show-game area's times follow too: as the frame began, since the area reads its clock on the
// server's thread too, where the loop's clock is not to be read. The room, the area and the loop outlive
// the driver.
class ShowGameDriver {
public:
    // Seconds from the join to the first game.
    static constexpr double FirstGameAfterJoin = 8;
    // Seconds a game takes, from its question or wheel to the end of its winners.
    static constexpr double TriviaLength = 18;
    static constexpr double WheelLength = 16;
    // Seconds from a round's end to a game: the players' screens show the round's end first.
    static constexpr double AfterRoundEnd = 6;
    // Seconds from the last step of the player's round end the back end sees to a game: the pop-ups that
    // follow it (an event's STAGE pop-up, the pull-tab party's rules) read and closed.
    static constexpr double AfterRoundEndSteps = 4;
    // Seconds a break must leave after a game before the round's start: the prompts that wait for the game
    // to end, and the count-down to the round that the players still see.
    static constexpr double BreakMargin = 15;
    // Seconds from a game's end to the next game in the same break: the client takes a game's views away
    // a moment after its winners end, and would take the next game's with them.
    static constexpr double BetweenGames = 2;

    // The rewards and the events, when given, outlive the driver.
    ShowGameDriver(RoomArea& room, ShowGameArea& games, Core::FrameLoop& loop,
                   const RewardArea* rewards = nullptr, const EventArea* events = nullptr);
    ~ShowGameDriver();
    ShowGameDriver(const ShowGameDriver&) = delete;
    ShowGameDriver& operator=(const ShowGameDriver&) = delete;

    // The steps sent so far, of every game.
    std::size_t StepsSent() const { return stepsSent_; }
    // The games started, in order: "trivia question-1", "wheel spin-1", "trivia question-2" ...
    const std::vector<std::string>& GamesStarted() const { return started_; }

private:
    struct Step {
        double afterStart;
        std::function<void()> send;
    };
    void Tick();
    // Whether the room is between rounds with time for a game of that length before the round starts.
    bool BreakHasRoomFor(double seconds, Core::DateTime now) const;
    void StartGame(Core::DateTime now);

    RoomArea& room_;
    ShowGameArea& games_;
    Core::FrameLoop& loop_;
    const RewardArea* rewards_;
    const EventArea* events_;
    // When the back end last saw a step of the player's round end (a reward pending or collected, the events
    // listed), and the listings counted then; none yet: long ago.
    Core::DateTime roundEndStepAt_{};
    std::size_t listings_ = 0;
    // Whether the events have been listed since the room last had a round's balls (before the first round:
    // yes); without the events, always.
    bool listedSinceBalls_ = true;
    bool joined_ = false;
    Core::DateTime joinedAt_;
    // When the room last had a round's balls; none yet: long ago.
    Core::DateTime ballsSeenAt_{};
    // The running game's steps, timed from its start.
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    Core::DateTime gameStart_;
    double gameLength_ = 0;
    std::size_t stepsSent_ = 0;
    std::vector<std::string> started_;
    // The loop's clock in Unix milliseconds as the frame began, for the area on any thread.
    std::shared_ptr<std::atomic<std::int64_t>> nowMilliseconds_;
    Core::EventHandlerId sample_{};
    Core::EventHandlerId tick_{};
};

}  // namespace Tovak::Backend
