#include "platform/tasks/Detail/FrameWaitAwaiter.h"

#include "platform/core/FrameLoop.h"
#include "platform/tasks/Detail/MainThread.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Tasks::Detail {

FrameWaitAwaiter::FrameWaitAwaiter(Core::FramePhase phase, std::function<bool()> isDue,
                                   CancellationToken token)
    : phase_(phase), isDue_(std::move(isDue)), token_(std::move(token)) {}

FrameWaitAwaiter::~FrameWaitAwaiter() {
    Unhook();
}

bool FrameWaitAwaiter::Suspend(Continuation continuation) {
    continuation_ = continuation;
    loop_ = &Core::FrameLoop::Main();
    handler_ = loop_->AddPhaseHandler(phase_, [this] { OnPhase(); });
    if (token_.CanBeCanceled()) {
        alive_.emplace();
        suspending_ = true;
        // A cancel from another thread comes back through the queue, and only while this
        // awaiter still exists; the callback itself touches nothing of it off the main thread.
        registration_ = token_.Register(
            [this, alive = alive_->Token()] { RunOnMainThread(alive, [this] { OnCanceled(); }); });
        suspending_ = false;
        if (canceled_) {
            Unhook();
            return false;
        }
    }
    return true;
}

void FrameWaitAwaiter::OnPhase() {
    try {
        if (!isDue_()) {
            return;
        }
    } catch (...) {
        error_ = std::current_exception();
    }
    Finish();
}

void FrameWaitAwaiter::OnCanceled() {
    canceled_ = true;
    if (!suspending_) {
        Finish();
    }
}

void FrameWaitAwaiter::Unhook() {
    if (handler_.has_value()) {
        loop_->RemovePhaseHandler(phase_, *handler_);
        handler_.reset();
    }
    registration_.Dispose();
    alive_.reset();
}

void FrameWaitAwaiter::Finish() {
    if (!continuation_) {
        return;
    }
    Unhook();
    // Resuming may destroy this awaiter.
    Continuation continuation = std::exchange(continuation_, {});
    continuation.Resume();
}

void FrameWaitAwaiter::await_resume() {
    if (error_) {
        std::rethrow_exception(error_);
    }
    if (canceled_ || token_.IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

}  // namespace Tovak::Tasks::Detail
