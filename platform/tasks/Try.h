#pragma once

#include <type_traits>
#include <vector>

#include "platform/tasks/Detail/JoinAwaiter.h"
#include "platform/tasks/Outcome.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/WhenAll.h"

namespace Tovak::Tasks {

// Awaits the task without throwing and yields how it ended. `co_await` may not stand in a catch
// block, so code that must await while handling a failure writes
//     auto outcome = co_await Try(LoadAsync());
//     if (!outcome.Succeeded()) { co_await ShowErrorAsync(); }
// It also serves waits whose cancellation is not an error: `(co_await Try(Delay(d, t))).IsCanceled()`.
template <typename T>
Task<Outcome<T>> Try(Task<T> awaited) {
    const std::vector<Task<T>> tasks = Detail::TaskVector(std::move(awaited));
    co_await Detail::JoinAwaiter(Detail::JoinAwaiter::Mode::Any, Detail::StatesOf(tasks));
    const Task<T>& task = tasks.front();
    if (std::exception_ptr error = task.Exception()) {
        co_return Outcome<T>(error);
    }
    if constexpr (std::is_void_v<T>) {
        co_return Outcome<T>();
    } else {
        co_return Outcome<T>(Detail::TaskAccess::StateOf(task)->TakeValue());
    }
}

}  // namespace Tovak::Tasks
