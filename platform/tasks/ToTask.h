#pragma once

#include <optional>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Detail/StreamAwaiter.h"
#include "platform/tasks/Task.h"

namespace Tovak::Tasks {

// A task over a stream's first value:
//     std::optional<Profile> profile = co_await ToTask(api->FetchProfile(), token);
// subscribes at once and completes with the first value (the subscription then released), with none
// when the stream completes without a value, or with the stream's error. A stream that delivers
// synchronously completes the task before ToTask returns. Cancelling the token disposes the
// subscription and ends the task as cancelled; a token already cancelled fails it at once, without
// subscribing. Destroying the task before it completes disposes the subscription too. Values made
// on another thread reach the task through the main-thread queue.
template <typename T>
Task<std::optional<T>> ToTask(Rx::Observable<T> stream, CancellationToken token = {}) {
    co_return co_await Detail::StreamAwaiter<T>(std::move(stream), std::move(token));
}

// A signal stream awaited as a step: `co_await ToTask(popUps->ShowErrorPopUp(id), token);`.
// Completes at the stream's first value or at its completion, whichever comes first, so that both
// ways a Unit stream says "done" (a value and completion, or a bare completion) let the caller go
// on; fails with the stream's error. Cancellation and lifetime as above.
Task<> ToTask(Rx::Observable<Rx::Unit> stream, CancellationToken token = {});

}  // namespace Tovak::Tasks
