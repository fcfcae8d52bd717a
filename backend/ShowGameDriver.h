#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Backend {

class RoomArea;
class ShowGameArea;

// The live show's games for the play program: once the player has joined the room, a trivia question, its
// result and winners, then a prize wheel and its winners, each a few seconds after the one before. Ticked
// by the frame loop and timed by the loop's clock, which the show-game area's times follow too. The room,
// the area and the loop outlive the driver.
class ShowGameDriver {
public:
    ShowGameDriver(RoomArea& room, ShowGameArea& games, Core::FrameLoop& loop);
    ~ShowGameDriver();
    ShowGameDriver(const ShowGameDriver&) = delete;
    ShowGameDriver& operator=(const ShowGameDriver&) = delete;

    // The steps sent so far.
    std::size_t StepsSent() const { return next_; }

private:
    struct Step {
        double afterJoin;
        std::function<void()> send;
    };
    void Tick();

    RoomArea& room_;
    Core::FrameLoop& loop_;
    std::vector<Step> steps_;
    bool joined_ = false;
    Core::DateTime joinedAt_;
    std::size_t next_ = 0;
    Core::EventHandlerId tick_{};
};

}  // namespace Tovak::Backend
