/*
 * Moves a manual clock and runs frames in step with it, so simulated time passes only when a test
 * asks. StepFrames, RunFor and RunUntil all go through Step. The two pump methods run frames too,
 * but leave the manual clock alone and measure their limit on the real steady clock.
 */
#include "platform/core/TestDriver.h"

#include <stdexcept>

#include "platform/core/IoActivity.h"

namespace Tovak::Core {

// The loop is built on the clock, so clock_ must stay declared before loop_.
TestDriver::TestDriver(DateTime utcStart) : clock_(utcStart), loop_(clock_) {}

void TestDriver::Step(TimeSpan delta) {
    clock_.Advance(delta);
    loop_.RunFrame();
}

void TestDriver::StepFrames(int frames, TimeSpan delta) {
    for (int i = 0; i < frames; ++i) {
        Step(delta);
    }
}

void TestDriver::RunFor(TimeSpan span, double framesPerSecond) {
    const TimeSpan frame = TimeSpan::FromSeconds(1.0 / framesPerSecond);
    // The negated comparison also rejects NaN. A rate so high that a frame rounds to zero ticks is
    // refused because the loop below would never end.
    if (!(framesPerSecond > 0) || frame <= TimeSpan::Zero()) {
        throw std::invalid_argument("TestDriver::RunFor needs a positive frame rate of at most 10^7");
    }
    TimeSpan left = span;
    while (left > TimeSpan::Zero()) {
        // One second at 60 frames per second is 59 frames of 166,667 ticks and a last one of
        // 166,647.
        const TimeSpan step = left < frame ? left : frame;
        Step(step);
        left -= step;
    }
}

bool TestDriver::RunUntil(const std::function<bool()>& condition, int maxFrames, TimeSpan delta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Step(delta);
    }
    // The last step may have met the condition, so it is tested once more.
    return condition();
}

bool TestDriver::PumpIo(std::chrono::milliseconds wallLimit) {
    return PumpIoUntil(
        [this] { return IoActivity::InFlight() == 0 && loop_.Queue().Pending() == 0; }, wallLimit);
}

bool TestDriver::PumpIoUntil(const std::function<bool()>& condition, std::chrono::milliseconds wallLimit) {
    const auto deadline = std::chrono::steady_clock::now() + wallLimit;
    while (true) {
        loop_.RunFrame();
        if (condition()) {
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return false;
        }
        if (loop_.Queue().Pending() == 0) {
            if (IoActivity::InFlight() == 0) {
                // Nothing can arrive any more.
                return condition();
            }
            loop_.Queue().WaitForPost(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
        }
    }
}

}  // namespace Tovak::Core
