#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/tasks/WhenAll.h"

namespace Tovak::Tasks {

template <typename T>
struct WhenAnyResult {
    WhenAnyResult(std::size_t index, T value) : index(index), value(std::move(value)) {}
    std::size_t index;
    T value;
};

// Completes with the first task to complete (the first in order among those already completed):
// its index and value, or its failure. The other tasks are destroyed with the combinator, so none
// of them resumes afterwards. No tasks fails with std::invalid_argument. The tasks must be valid.
template <typename T>
requires(!std::is_void_v<T>) Task<WhenAnyResult<T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    const std::size_t first =
        co_await Detail::JoinAwaiter(Detail::JoinAwaiter::Mode::Any, Detail::StatesOf(tasks));
    T value = Detail::TaskAccess::StateOf(tasks[first])->TakeValue();
    co_return WhenAnyResult<T>(first, std::move(value));
}

// The index of the first task to complete, or its failure.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

template <typename T, typename... Rest>
requires(std::same_as<Rest, Task<T>>&&...) auto WhenAny(Task<T> first, Rest... rest) {
    return WhenAny(Detail::TaskVector(std::move(first), std::move(rest)...));
}

}  // namespace Tovak::Tasks
