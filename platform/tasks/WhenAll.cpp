/*
 * Joins tasks without values and rethrows the failure at the index the join reports, if any.
 */
#include "platform/tasks/WhenAll.h"

namespace Tovak::Tasks {

Task<> WhenAll(std::vector<Task<>> tasks) {
    const std::size_t failed =
        co_await Detail::JoinAwaiter(Detail::JoinAwaiter::Mode::All, Detail::StatesOf(tasks));
    if (failed != Detail::JoinAwaiter::NoIndex) {
        std::rethrow_exception(tasks[failed].Exception());
    }
}

}  // namespace Tovak::Tasks
