#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Detail/CancellableWait.h"

namespace Tovak::Tasks::Detail {

// Awaits a stream's first value: subscribes at the suspension and resumes with the value (as soon as
// it comes, the subscription released), with none when the stream completes without one, or with
// the stream's error. Notifications from another thread reach the awaiter through the main-thread
// queue. Cancelling the token disposes the subscription and ends the wait with
// OperationCanceledException; so does destroying the awaiter with its frame, without resuming.
template <typename T>
class StreamAwaiter final : public CancellableWait {
public:
    StreamAwaiter(Rx::Observable<T> stream, CancellationToken token)
        : CancellableWait(std::move(token)), stream_(std::move(stream)) {}
    ~StreamAwaiter() override { Unhook(); }

    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        return Suspend(Continuation::Of(awaiting));
    }
    std::optional<T> await_resume() {
        ThrowIfFailed();
        return std::move(value_);
    }

private:
    void Hook() override {
        Rx::Observable<T> first = stream_.Take(1);
        if (Core::FrameLoop::Current() != nullptr) {
            first = first.ObserveOnMainThread();
        }
        subscription_ =
            first.Subscribe([this](const T& value) { value_.emplace(value); },
                            [this](std::exception_ptr error) { End(std::move(error)); }, [this] { End(); });
    }
    void Unhook() override { std::exchange(subscription_, Rx::Disposable()).Dispose(); }

    Rx::Observable<T> stream_;
    Rx::Disposable subscription_;
    std::optional<T> value_;
};

}  // namespace Tovak::Tasks::Detail
