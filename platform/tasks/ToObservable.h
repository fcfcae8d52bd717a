#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/rx/Observable.h"
#include "platform/tasks/Detail/TaskSubscription.h"
#include "platform/tasks/Task.h"

namespace Tovak::Tasks {

namespace Detail {
template <typename R>
concept IsTask = std::same_as<R, Task<typename R::ValueType>>;
}  // namespace Detail

// A cold stream over tasks:
//     Rx::Observable<Profile> profile = ToObservable([this] { return LoadProfileAsync(); });
// each subscription calls the factory and follows the task it returns: the task's value then
// completion (Unit for a Task<>), or its failure as the stream's error, a cancelled task giving
// OperationCanceledException. A task that has already completed delivers during Subscribe.
// Disposing the subscription before the task ends destroys the task, so it never resumes. An
// exception from the factory, or an empty task, is the stream's error. Main thread only.
template <typename F>
requires Detail::IsTask<std::invoke_result_t<const F&>>
auto ToObservable(F factory) {
    using T = typename std::invoke_result_t<const F&>::ValueType;
    using V = Detail::StreamValue<T>;
    return Rx::Observable<>::Create<V>([factory = std::move(factory)](Rx::Observer<V> observer) {
        auto subscription = std::make_shared<Detail::TaskSubscription<T>>(factory(), std::move(observer));
        subscription->Start();
        return Rx::Disposable(subscription);
    });
}

}  // namespace Tovak::Tasks
