#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

class Component;

// A step that runs once a frame in FramePhase::Animators of a component's world, from Start until Stop (or
// its end): how animators, animation components, particle systems and trails follow the frames while they are
// enabled. A step that throws is reported on the console.
class FrameStep {
public:
    FrameStep() = default;
    ~FrameStep();
    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;

    // Replaces a step already running; the component must sit in a scene.
    void Start(const Component& owner, std::function<void(Core::FrameLoop& loop)> step);
    void Stop();

private:
    Core::FrameLoop* loop_ = nullptr;
    Core::EventHandlerId id_ = 0;
};

}  // namespace Tovak::Engine
