#include "platform/core/FrameLoop.h"

#include "platform/core/MainThread.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace Tovak::Core {

namespace {

// The installed loops, the newest last. Posters hold the lock shared while they post and a loop
// takes it exclusively to uninstall itself, so a poster never reaches a loop that is being destroyed
// and posters do not queue behind each other here. Both are never destroyed: a background thread (a
// started program's reaper) may post while the program exits, and then finds no loop instead of a
// destroyed list.
std::shared_mutex& InstalledMutex() {
    static auto* mutex = new std::shared_mutex;
    return *mutex;
}

std::vector<FrameLoop*>& Installed() {
    static auto* loops = new std::vector<FrameLoop*>;
    return *loops;
}

// Keeps the main-thread check on the installed loop's thread. Called with the lock held.
void NoteInstalled() {
    const auto& loops = Installed();
    Detail::mainThread.store(loops.empty() ? std::thread::id() : loops.back()->MainThreadId(),
                             std::memory_order_release);
}

}  // namespace

FrameLoop::FrameLoop(IClock& clock)
    : clock_(clock),
      mainThread_(std::this_thread::get_id()),
      start_(clock.Elapsed()),
      lastFrame_(start_),
      wallStart_(clock.UtcNow()) {
    // The loop owns the phase: the handler is never removed.
    (void)phases_[static_cast<std::size_t>(FramePhase::QueueDrain)].Add([this] { queue_.Drain(); });
    std::lock_guard lock(InstalledMutex());
    Installed().push_back(this);
    NoteInstalled();
}

FrameLoop::~FrameLoop() {
    std::lock_guard lock(InstalledMutex());
    auto& loops = Installed();
    loops.erase(std::remove(loops.begin(), loops.end(), this), loops.end());
    NoteInstalled();
}

FrameLoop* FrameLoop::Current() {
    std::shared_lock lock(InstalledMutex());
    return Installed().empty() ? nullptr : Installed().back();
}

FrameLoop& FrameLoop::Main() {
    FrameLoop* loop = Current();
    if (loop == nullptr) {
        std::fputs("No frame loop is installed\n", stderr);
        std::abort();
    }
    return *loop;
}

EventHandlerId FrameLoop::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    return phases_[static_cast<std::size_t>(phase)].Add(std::move(handler));
}

bool FrameLoop::RemovePhaseHandler(FramePhase phase, EventHandlerId id) {
    return phases_[static_cast<std::size_t>(phase)].Remove(id);
}

void FrameLoop::RunFrame() {
    if (IsInFrame()) {
        Console::Error("RunFrame was called inside a frame; the nested frame is skipped");
        return;
    }
    const TimeSpan now = clock_.Elapsed();
    unscaledDeltaTime_ = (now - lastFrame_).TotalSeconds();
    if (unscaledDeltaTime_ < 0) {
        unscaledDeltaTime_ = 0;
    }
    lastFrame_ = now;
    unscaledTime_ = (now - start_).TotalSeconds();
    wallTime_ = static_cast<double>(clock_.UtcNow().Ticks() - wallStart_.Ticks()) /
                static_cast<double>(TimeSpan::TicksPerSecond);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;

    for (FramePhase phase : AllFramePhases) {
        currentPhase_ = phase;
        phases_[static_cast<std::size_t>(phase)].RaiseSafe();
    }
    currentPhase_.reset();
}

double FrameLoop::Now(TimeKind kind) const {
    switch (kind) {
        case TimeKind::Scaled:
            return time_;
        case TimeKind::Unscaled:
            return unscaledTime_;
        case TimeKind::Wall:
            return wallTime_;
    }
    return time_;
}

double FrameLoop::RealtimeSinceStartup() const {
    return (clock_.Elapsed() - start_).TotalSeconds();
}

void FrameLoop::SetTimeScale(double scale) {
    timeScale_ = std::isnan(scale) || scale < 0 ? 0 : scale;
}

void FrameLoop::Pause() {
    if (paused_) {
        return;
    }
    paused_ = true;
    pausedEvent_.RaiseSafe();
}

void FrameLoop::Resume() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    resumedEvent_.RaiseSafe();
}

void FrameLoop::SetFocus(bool focused) {
    if (focused_ == focused) {
        return;
    }
    focused_ = focused;
    focusEvent_.RaiseSafe(focused);
}

void FrameLoop::Quit() {
    if (quitting_) {
        return;
    }
    quitting_ = true;
    quitEvent_.RaiseSafe();
}

void PostToMainThread(std::function<void()> work) {
    std::shared_lock lock(InstalledMutex());
    if (!Installed().empty()) {
        Installed().back()->Queue().Post(std::move(work));
    }
}

void PostToMainThread(LivenessToken owner, std::function<void()> work) {
    std::shared_lock lock(InstalledMutex());
    if (!Installed().empty()) {
        Installed().back()->Queue().Post(std::move(owner), std::move(work));
    }
}

void WakeMainThread() {
    std::shared_lock lock(InstalledMutex());
    if (!Installed().empty()) {
        Installed().back()->Queue().Wake();
    }
}

}  // namespace Tovak::Core
