/*
 * Awaits a signal stream and discards the value, so only completion or failure remains.
 */
#include "platform/tasks/ToTask.h"

namespace Tovak::Tasks {

Task<> ToTask(Rx::Observable<Rx::Unit> stream, CancellationToken token) {
    co_await Detail::StreamAwaiter<Rx::Unit>(std::move(stream), std::move(token));
}

}  // namespace Tovak::Tasks
