#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/core/TimeKind.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Rx {

// The phase in which a per-frame action runs: the frame loop's Timers phase (with due timers) or its
// LateUpdate phase.
enum class FrameSlot { Update, LateUpdate };

// Timers and per-frame actions on the installed frame loop, main thread only. One scheduler per loop
// keeps every timer in a queue ordered by due time and plugs one handler into the Timers phase and one
// into the LateUpdate phase, so a frame costs little however many timers wait.
//
// Time is the frame's time on the chosen clock (scaled, unscaled or wall), in whole ticks. Due timers run in
// the Timers phase in the order of their due times, timers due at the same time in the order they were
// scheduled; an action scheduled in a frame never runs before the next Timers phase unless its delay
// is zero or less. Disposing the returned handle cancels: the action is never called afterwards and is
// released at once (or when it returns, if it is running). An action that throws is reported on the
// console and the other timers still run.
class FrameScheduler {
public:
    static Core::TimeSpan Now(Core::TimeKind kind);
    static std::int64_t FrameCount();

    // Runs the action once after the delay; a delay of zero or less runs it at once, before returning.
    static Disposable Schedule(Core::TimeKind kind, Core::TimeSpan delay, std::function<void()> action);
    // Runs the action once in the first Timers phase whose time on the clock is at or past dueTime.
    static Disposable ScheduleAt(Core::TimeKind kind, Core::TimeSpan dueTime, std::function<void()> action);
    // Runs the action after firstDelay (at once when zero or less), then every period, at most once a
    // frame: ticks stay on the period's grid, and ticks that a long frame passed over are skipped, not
    // made up. A period of zero (or less) runs it once in every frame.
    static Disposable SchedulePeriodic(Core::TimeKind kind, Core::TimeSpan firstDelay, Core::TimeSpan period,
                                       std::function<void()> action);
    // Runs the action once in the Timers phase of the frame that comes `frames` frames after this one
    // (at least 1).
    static Disposable ScheduleFrames(int frames, std::function<void()> action);
    // Runs the action in every frame after this one, in the slot's phase, until disposed.
    static Disposable EveryFrame(FrameSlot slot, std::function<void()> action);

    // How many timers and per-frame actions are scheduled and not yet finished or cancelled.
    static std::size_t LiveCount();
};

}  // namespace Tovak::Rx
