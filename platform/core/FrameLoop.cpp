#include "platform/core/FrameLoop.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace Tovak::Core {

namespace {
std::atomic<FrameLoop*> currentLoop{nullptr};
}  // namespace

FrameLoop::FrameLoop(IClock& clock)
    : clock_(clock), mainThread_(std::this_thread::get_id()), start_(clock.Elapsed()), lastFrame_(start_) {
    previous_ = currentLoop.exchange(this);
    phases_[static_cast<std::size_t>(FramePhase::QueueDrain)].Add([this] { queue_.Drain(); });
}

FrameLoop::~FrameLoop() {
    FrameLoop* expected = this;
    currentLoop.compare_exchange_strong(expected, previous_);
}

FrameLoop* FrameLoop::Current() { return currentLoop.load(); }

FrameLoop& FrameLoop::Main() {
    FrameLoop* loop = currentLoop.load();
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
    const TimeSpan now = clock_.Elapsed();
    unscaledDeltaTime_ = (now - lastFrame_).TotalSeconds();
    if (unscaledDeltaTime_ < 0) {
        unscaledDeltaTime_ = 0;
    }
    lastFrame_ = now;
    unscaledTime_ = (now - start_).TotalSeconds();
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;

    for (FramePhase phase : AllFramePhases) {
        currentPhase_ = phase;
        phases_[static_cast<std::size_t>(phase)].RaiseSafe();
    }
    currentPhase_.reset();
}

double FrameLoop::RealtimeSinceStartup() const { return (clock_.Elapsed() - start_).TotalSeconds(); }

void FrameLoop::SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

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
    if (FrameLoop* loop = FrameLoop::Current()) {
        loop->Queue().Post(std::move(work));
    }
}

void PostToMainThread(LivenessToken owner, std::function<void()> work) {
    if (FrameLoop* loop = FrameLoop::Current()) {
        loop->Queue().Post(std::move(owner), std::move(work));
    }
}

}  // namespace Tovak::Core
