#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/FramePhase.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/TimeKind.h"

namespace Tovak::Core {

// The frame loop of the main thread. Each frame reads the clock once, then runs its phases in the
// fixed order of FramePhase; later layers plug a handler into their phase. A handler that throws is
// reported on the console and the frame goes on.
//
// Time follows the engine's conventions: Time() and DeltaTime() are scaled game time (seconds),
// UnscaledTime() and UnscaledDeltaTime() are not, WallTime() is the clock's UTC time since the loop
// began (it follows the wall clock when that is set, back as well as forward), and
// RealtimeSinceStartup() reads the clock live. Time, unscaled time and wall time are read once a frame.
// During the n-th frame FrameCount() is n; it is 0 before the first frame.
class FrameLoop {
public:
    explicit FrameLoop(IClock& clock);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The loop installed as the process's main loop, or null. The most recently constructed loop that
    // still lives is installed; destroying it brings back the one before, in whatever order loops end.
    static FrameLoop* Current();
    // The installed loop; aborts when there is none.
    static FrameLoop& Main();

    EventHandlerId AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    bool RemovePhaseHandler(FramePhase phase, EventHandlerId id);

    // Runs one frame; a call from inside a frame is refused with a console error.
    void RunFrame();

    bool IsInFrame() const { return currentPhase_.has_value(); }
    std::optional<FramePhase> CurrentPhase() const { return currentPhase_; }

    double Time() const { return time_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double WallTime() const { return wallTime_; }
    // This frame's time on the given clock, in seconds.
    double Now(TimeKind kind) const;
    double RealtimeSinceStartup() const;
    double TimeScale() const { return timeScale_; }
    // Negative scales and NaN count as 0.
    void SetTimeScale(double scale);
    std::int64_t FrameCount() const { return frameCount_; }

    IClock& Clock() const { return clock_; }
    MainThreadQueue& Queue() { return queue_; }

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    std::thread::id MainThreadId() const { return mainThread_; }

    // The application's lifecycle. Resume without an earlier pause does nothing, and so does a
    // second pause; Quit raises Quitting once and marks the loop as quitting.
    void Pause();
    void Resume();
    void SetFocus(bool focused);
    void Quit();
    bool IsPaused() const { return paused_; }
    bool HasFocus() const { return focused_; }
    bool IsQuitting() const { return quitting_; }

    Event<>& Paused() { return pausedEvent_; }
    Event<>& Resumed() { return resumedEvent_; }
    Event<bool>& FocusChanged() { return focusEvent_; }
    Event<>& Quitting() { return quitEvent_; }

private:
    IClock& clock_;
    MainThreadQueue queue_;
    std::array<Event<>, FramePhaseCount> phases_;
    std::thread::id mainThread_;

    TimeSpan start_;
    TimeSpan lastFrame_;
    DateTime wallStart_;
    double time_ = 0;
    double deltaTime_ = 0;
    double unscaledTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double wallTime_ = 0;
    double timeScale_ = 1;
    std::int64_t frameCount_ = 0;
    std::optional<FramePhase> currentPhase_;

    bool paused_ = false;
    bool focused_ = true;
    bool quitting_ = false;
    Event<> pausedEvent_;
    Event<> resumedEvent_;
    Event<bool> focusEvent_;
    Event<> quitEvent_;
};

// Posts work to the installed loop's queue from any thread; dropped when no loop is installed.
void PostToMainThread(std::function<void()> work);
void PostToMainThread(LivenessToken owner, std::function<void()> work);
// Wakes a wait on the installed loop's queue without posting work (see MainThreadQueue::Wake).
void WakeMainThread();

}  // namespace Tovak::Core
