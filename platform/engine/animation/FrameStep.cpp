#include "platform/engine/animation/FrameStep.h"

#include <utility>

#include "platform/core/FrameLoop.h"

namespace Tovak::Engine {

FrameStep::~FrameStep() {
    Stop();
}

void FrameStep::Start(Core::FrameLoop& loop, Core::FramePhase phase, std::function<void()> step) {
    Stop();
    loop_ = &loop;
    phase_ = phase;
    id_ = loop.AddPhaseHandler(phase, std::move(step));
}

void FrameStep::Stop() {
    if (loop_ != nullptr) {
        loop_->RemovePhaseHandler(phase_, id_);
        loop_ = nullptr;
    }
}

}  // namespace Tovak::Engine
