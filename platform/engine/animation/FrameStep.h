#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/core/FramePhase.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

// A step that runs once a frame in one phase of a frame loop, from Start until Stop (or its end): how
// animators, animation components, particle systems and trails follow the frames while they are enabled.
class FrameStep {
public:
    FrameStep() = default;
    ~FrameStep();
    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;

    // Replaces a step already running.
    void Start(Core::FrameLoop& loop, Core::FramePhase phase, std::function<void()> step);
    void Stop();
    bool IsRunning() const { return loop_ != nullptr; }

private:
    Core::FrameLoop* loop_ = nullptr;
    Core::FramePhase phase_ = Core::FramePhase::Animators;
    Core::EventHandlerId id_ = 0;
};

}  // namespace Tovak::Engine
