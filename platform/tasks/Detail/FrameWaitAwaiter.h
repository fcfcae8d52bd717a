#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>

#include "platform/core/Event.h"
#include "platform/core/FramePhase.h"
#include "platform/core/Liveness.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Detail/TaskState.h"

namespace Tovak::Core {
class FrameLoop;
}

namespace Tovak::Tasks::Detail {

// Waits on the installed frame loop: from the suspension on, `isDue` is tested in every run of
// `phase` and the awaiting coroutine resumes in the first run where it holds. Cancelling the token
// ends the wait at once with OperationCanceledException. Destroying the awaiter (with its frame)
// leaves nothing registered.
class FrameWaitAwaiter {
public:
    FrameWaitAwaiter(Core::FramePhase phase, std::function<bool()> isDue, CancellationToken token);
    ~FrameWaitAwaiter();
    FrameWaitAwaiter(const FrameWaitAwaiter&) = delete;
    FrameWaitAwaiter& operator=(const FrameWaitAwaiter&) = delete;

    bool await_ready() const noexcept { return token_.IsCancellationRequested(); }
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        return Suspend(Continuation::Of(awaiting));
    }
    void await_resume();

private:
    bool Suspend(Continuation continuation);
    void OnPhase();
    void OnCanceled();
    void Unhook();
    void Finish();

    Core::FramePhase phase_;
    std::function<bool()> isDue_;
    CancellationToken token_;
    Core::FrameLoop* loop_ = nullptr;
    std::optional<Core::EventHandlerId> handler_;
    CancellationTokenRegistration registration_;
    std::optional<Core::Liveness> alive_;
    Continuation continuation_;
    bool suspending_ = false;
    bool canceled_ = false;
    std::exception_ptr error_;
};

}  // namespace Tovak::Tasks::Detail
