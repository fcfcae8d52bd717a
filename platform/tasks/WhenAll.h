#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/tasks/Detail/JoinAwaiter.h"
#include "platform/tasks/Task.h"

namespace Tovak::Tasks {

namespace Detail {
template <typename T>
std::vector<TaskStateBase*> StatesOf(const std::vector<Task<T>>& tasks) {
    std::vector<TaskStateBase*> cores;
    cores.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        if (!task.IsValid()) {
            throw std::invalid_argument("An empty task cannot be awaited");
        }
        cores.push_back(TaskAccess::StateOf(task).get());
    }
    return cores;
}

template <typename T, typename... Rest>
std::vector<Task<T>> TaskVector(Task<T> first, Rest... rest) {
    std::vector<Task<T>> tasks;
    tasks.reserve(1 + sizeof...(rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return tasks;
}
}  // namespace Detail

// Completes when every task has completed, with their values in the order given; fails as soon
// as one fails (or is cancelled), with that error, and then destroys the tasks still pending.
// No tasks: completes at once. The tasks must be valid.
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    const std::size_t failed =
        co_await Detail::JoinAwaiter(Detail::JoinAwaiter::Mode::All, Detail::StatesOf(tasks));
    if (failed != Detail::JoinAwaiter::NoIndex) {
        std::rethrow_exception(tasks[failed].Exception());
    }
    std::vector<T> values;
    values.reserve(tasks.size());
    for (Task<T>& task : tasks) {
        values.push_back(Detail::TaskAccess::StateOf(task)->TakeValue());
    }
    co_return values;
}

Task<> WhenAll(std::vector<Task<>> tasks);

template <typename T, typename... Rest>
requires(std::same_as<Rest, Task<T>>&&...) auto WhenAll(Task<T> first, Rest... rest) {
    return WhenAll(Detail::TaskVector(std::move(first), std::move(rest)...));
}

}  // namespace Tovak::Tasks
