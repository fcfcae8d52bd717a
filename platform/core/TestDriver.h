#pragma once

#include <chrono>
#include <functional>

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Core {

// Drives a frame loop over a manual clock for tests: nothing in a test sleeps or reads the wall clock.
class TestDriver {
public:
    // One frame at 60 frames per second.
    static constexpr TimeSpan DefaultFrame = TimeSpan(166'667);

    explicit TestDriver(DateTime utcStart = ManualClock::DefaultStart());
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    ManualClock& Clock() { return clock_; }
    FrameLoop& Loop() { return loop_; }

    // Moves the clock by delta, then runs one frame.
    void Step(TimeSpan delta = DefaultFrame);
    void StepFrames(int frames, TimeSpan delta = DefaultFrame);
    // Runs frames at the frame rate until the span has passed; the last frame lands on its end.
    // Throws std::invalid_argument for a rate that is not positive.
    void RunFor(TimeSpan span, double framesPerSecond = 60);
    // Steps until the condition holds (tested before each frame); false when maxFrames pass first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10'000, TimeSpan delta = DefaultFrame);

    // The one wait for real loopback I/O: runs frames without moving the clock while I/O is in flight
    // or posted work is pending, waiting on the queue in between, until the condition holds (or, with
    // no condition, until nothing is in flight or pending), or the wall-clock limit passes. Returns
    // whether it ended before the limit.
    bool PumpIo(std::chrono::milliseconds wallLimit = std::chrono::seconds(10));
    bool PumpIoUntil(const std::function<bool()>& condition,
                     std::chrono::milliseconds wallLimit = std::chrono::seconds(10));

private:
    ManualClock clock_;
    FrameLoop loop_;
};

}  // namespace Tovak::Core
