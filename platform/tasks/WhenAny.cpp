/*
 * Races tasks without values and yields the index of the first to complete.
 */
#include "platform/tasks/WhenAny.h"

namespace Tovak::Tasks {

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    const std::size_t first =
        co_await Detail::JoinAwaiter(Detail::JoinAwaiter::Mode::Any, Detail::StatesOf(tasks));
    // Rethrows that task's failure, so an index is returned only on success.
    tasks[first].Result();
    co_return first;
}

}  // namespace Tovak::Tasks
