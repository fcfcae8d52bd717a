#pragma once

#include <exception>
#include <optional>

#include "platform/core/Liveness.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Detail/TaskState.h"

namespace Tovak::Tasks::Detail {

// What the waits of this library share: an awaiter that suspends until something it hooks into
// ends the wait (End), or until the token is cancelled, which ends it at once with
// OperationCanceledException. A wait that ends while it is being hooked does not suspend at all.
// A cancel from another thread comes back through the main-thread queue, and only while the
// awaiter still exists. Destroying the awaiter (with its frame) leaves nothing registered: each
// derived awaiter calls its own Unhook in its destructor.
class CancellableWait {
public:
    CancellableWait(const CancellableWait&) = delete;
    CancellableWait& operator=(const CancellableWait&) = delete;

    bool await_ready() const noexcept { return token_.IsCancellationRequested(); }

protected:
    explicit CancellableWait(CancellationToken token);
    virtual ~CancellableWait();

    // Registers on the token, then hooks the wait; false when the wait has already ended.
    bool Suspend(Continuation continuation);
    // Ends the wait, with the error if any, and resumes the awaiting coroutine; later calls do nothing.
    // Main thread only. Resuming may destroy this awaiter.
    void End(std::exception_ptr error = nullptr);
    // For await_resume: rethrows the wait's error, or throws OperationCanceledException when the
    // token has been cancelled.
    void ThrowIfFailed() const;

    // Starts waiting; may end the wait at once.
    virtual void Hook() = 0;
    // Stops waiting; also called when nothing was hooked.
    virtual void Unhook() = 0;

private:
    void Release();

    CancellationToken token_;
    CancellationTokenRegistration registration_;
    std::optional<Core::Liveness> alive_;
    Continuation continuation_;
    bool suspending_ = false;
    bool ended_ = false;
    bool canceled_ = false;
    std::exception_ptr error_;
};

}  // namespace Tovak::Tasks::Detail
