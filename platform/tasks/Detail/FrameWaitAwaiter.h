#pragma once

#include <coroutine>
#include <functional>
#include <optional>

#include "platform/core/Event.h"
#include "platform/core/FramePhase.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Detail/CancellableWait.h"

namespace Tovak::Core {
class FrameLoop;
}

namespace Tovak::Tasks::Detail {

// Waits on the installed frame loop: from the suspension on, `isDue` is tested in every run of
// `phase` and the awaiting coroutine resumes in the first run where it holds (or fails with what
// `isDue` throws). Cancelling the token ends the wait at once with OperationCanceledException.
// Destroying the awaiter (with its frame) leaves nothing registered.
class FrameWaitAwaiter final : public CancellableWait {
public:
    FrameWaitAwaiter(Core::FramePhase phase, std::function<bool()> isDue, CancellationToken token);
    ~FrameWaitAwaiter() override;

    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        return Suspend(Continuation::Of(awaiting));
    }
    void await_resume() const { ThrowIfFailed(); }

private:
    void Hook() override;
    void Unhook() override;
    void OnPhase();

    Core::FramePhase phase_;
    std::function<bool()> isDue_;
    Core::FrameLoop* loop_ = nullptr;
    std::optional<Core::EventHandlerId> handler_;
};

}  // namespace Tovak::Tasks::Detail
