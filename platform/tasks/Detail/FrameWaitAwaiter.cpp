/*
 * Polls a condition each time its frame phase runs, and ends the wait once it holds.
 */
#include "platform/tasks/Detail/FrameWaitAwaiter.h"

#include <exception>

#include "platform/core/FrameLoop.h"

namespace Tovak::Tasks::Detail {

FrameWaitAwaiter::FrameWaitAwaiter(Core::FramePhase phase, std::function<bool()> isDue,
                                   CancellationToken token)
    : CancellableWait(std::move(token)), phase_(phase), isDue_(std::move(isDue)) {}

FrameWaitAwaiter::~FrameWaitAwaiter() {
    // Has to happen here, as the base destructor can no longer reach this override.
    Unhook();
}

void FrameWaitAwaiter::Hook() {
    loop_ = &Core::FrameLoop::Main();
    handler_ = loop_->AddPhaseHandler(phase_, [this] { OnPhase(); });
}

void FrameWaitAwaiter::Unhook() {
    // Makes a second call harmless, such as the destructor's after the wait has ended.
    if (handler_.has_value()) {
        loop_->RemovePhaseHandler(phase_, *handler_);
        handler_.reset();
    }
}

void FrameWaitAwaiter::OnPhase() {
    std::exception_ptr error;
    try {
        if (!isDue_()) {
            return;
        }
    } catch (...) {
        // A condition that throws ends the wait, and the error surfaces at the co_await.
        error = std::current_exception();
    }
    End(std::move(error));
}

}  // namespace Tovak::Tasks::Detail
