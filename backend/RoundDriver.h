#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Backend {

class RoomArea;
class RoundScript;

// Plays the room's rounds without end, for the play program: a count-down, then a ball every few seconds
// in an order drawn from the seed, others' bingos after some of the balls, and the round's end with its
// winners (the round's bingos, the player's among them, in place order) once its bingos are all won or its
// balls run out, then the break to the next round: long enough for the round's end on the players' screens,
// a show game, the prompts after it and a count-down still to see. Ticked
// by the frame loop and timed by the loop's clock only, so a headless run on a stepped clock repeats
// exactly. While another drives the room (a host's studio, `Options::givesWay`), it calls nothing; when the
// room comes back to it, it ends the round left with balls, or starts from the round the room has scheduled.
class RoundDriver {
public:
    struct Options {
        std::uint64_t seed = 7;
        // The first round's count-down, and the break from a round's end to the next round's start (also
        // from a round found running, which the first start ends).
        Core::TimeSpan countdown = Core::TimeSpan::FromSeconds(20);
        Core::TimeSpan breakAfterRound = Core::TimeSpan::FromSeconds(45);
        Core::TimeSpan ballEvery = Core::TimeSpan::FromSeconds(3);
        // The balls a round calls at most: a round whose bingos outlast them ends after the last.
        int ballsPerRound = 75;
        // Others call bingo right after these balls (counted from 1; a ball listed twice, twice), while the
        // round has bingos left: by default the room's whole pool, faster as the round goes on, the last
        // after the 40th ball.
        std::vector<int> othersBingoAfterBall{16, 19, 22, 24, 26, 27, 28, 29, 30, 31, 31, 32, 32, 33, 33,
                                              34, 34, 35, 35, 36, 36, 37, 37, 37, 38, 38, 39, 39, 40, 40};
        std::vector<std::string> othersNames{"Rosa", "Bob", "Mireille", "Tom", "Ada",
                                             "Nell", "Vic", "Joan",     "Sid", "Elsie"};
        // The credits of the winners by place; places beyond the list win the last amount.
        std::vector<int> prizes{1200, 600, 300, 150};
        // Called when a round has ended, with the next round's start (the play program's video break).
        std::function<void(Core::DateTime nextRoundStart)> betweenRounds;
        // Whether another drives the room now; none: the driver always drives.
        std::function<bool()> givesWay;
    };

    // Starts at the loop's next frame, with the first count-down; a round the room has already scheduled
    // starts at its own time. The room and the loop outlive the driver.
    RoundDriver(RoomArea& room, Core::FrameLoop& loop);
    RoundDriver(RoomArea& room, Core::FrameLoop& loop, Options options);
    // Over another script (a host's studio); the script outlives the driver.
    RoundDriver(RoundScript& room, Core::FrameLoop& loop, Options options);
    ~RoundDriver();
    RoundDriver(const RoundDriver&) = delete;
    RoundDriver& operator=(const RoundDriver&) = delete;

    int RoundsFinished() const { return roundsFinished_; }
    // The current round's balls in the order they are called.
    const std::vector<int>& BallOrder() const { return order_; }

private:
    void Attach();
    void Tick();
    void BeginRound(Core::DateTime start);
    void FinishRound(Core::DateTime now);

    // The room's own script when made over the room's area.
    std::unique_ptr<RoundScript> ownScript_;
    RoundScript& room_;
    Core::FrameLoop& loop_;
    Options options_;
    Core::EventHandlerId tick_{};
    bool started_ = false;
    bool givingWay_ = false;
    Core::DateTime start_{};
    std::vector<int> order_;
    int called_ = 0;
    int roundsFinished_ = 0;
};

}  // namespace Tovak::Backend
