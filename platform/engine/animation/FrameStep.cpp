/*
 * Hooks a callback into a frame loop's Animators phase and unhooks it again. Start clears the
 * previous step before it adds the new one, and the destructor stops too, so an object has at most
 * one handler registered.
 */
#include "platform/engine/animation/FrameStep.h"

#include <exception>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine {

FrameStep::~FrameStep() {
    Stop();
}

void FrameStep::Start(const Component& owner, std::function<void(Core::FrameLoop& loop)> step) {
    Stop();
    Core::FrameLoop& loop = owner.Object().World()->Loop();
    loop_ = &loop;
    id_ = loop.AddPhaseHandler(Core::FramePhase::Animators, [&loop, step = std::move(step)] {
        try {
            step(loop);
        } catch (...) {
            // Caught here, so the exception does not leave the handler and the step stays
            // registered for the next frame.
            Core::Console::Exception(std::current_exception());
        }
    });
}

void FrameStep::Stop() {
    // A null loop_ means nothing is registered, which makes a repeated Stop harmless; id_ has
    // meaning only beside a loop.
    if (loop_ != nullptr) {
        loop_->RemovePhaseHandler(Core::FramePhase::Animators, id_);
        loop_ = nullptr;
    }
}

}  // namespace Tovak::Engine
