/*
 * Carries one wait from suspension to its outcome, where ended_ makes the first ending win, be it
 * the hook's or a cancel.
 */
#include "platform/tasks/Detail/CancellableWait.h"

#include <utility>

#include "platform/core/MainThread.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Tasks::Detail {

CancellableWait::CancellableWait(CancellationToken token) : token_(std::move(token)) {}

CancellableWait::~CancellableWait() = default;

bool CancellableWait::Suspend(Continuation continuation) {
    continuation_ = continuation;
    // While this is set, End only records the outcome and Suspend returns false, so the coroutine
    // is not resumed from within its own suspension.
    suspending_ = true;
    if (token_.CanBeCanceled()) {
        alive_.emplace();
        // The callback itself touches nothing of this awaiter off the main thread.
        registration_ = token_.Register([this, alive = alive_->Token()] {
            Core::RunOnMainThread(alive, [this] {
                if (!ended_) {
                    canceled_ = true;
                    End();
                }
            });
        });
    }
    if (!ended_) {
        Hook();
    }
    suspending_ = false;
    if (ended_) {
        Release();
        continuation_ = {};
        return false;
    }
    return true;
}

void CancellableWait::End(std::exception_ptr error) {
    if (ended_) {
        return;
    }
    ended_ = true;
    error_ = std::move(error);
    if (suspending_ || !continuation_) {
        return;
    }
    // Resume may destroy this awaiter, so the clean-up comes first and the continuation is moved
    // to a local.
    Release();
    Continuation continuation = std::exchange(continuation_, {});
    continuation.Resume();
}

void CancellableWait::ThrowIfFailed() const {
    if (error_) {
        std::rethrow_exception(error_);
    }
    // Asking the token as well covers a wait that await_ready skipped, where Suspend never ran and
    // canceled_ is still false.
    if (canceled_ || token_.IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

void CancellableWait::Release() {
    Unhook();
    registration_.Dispose();
    alive_.reset();
}

}  // namespace Tovak::Tasks::Detail
