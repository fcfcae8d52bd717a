#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/core/Console.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Unit.h"
#include "platform/tasks/Task.h"

namespace Tovak::Tasks::Detail {

// The value a task gives as a stream: its own, or Unit for a task without a value.
template <typename T>
using StreamValue = std::conditional_t<std::is_void_v<T>, Rx::Unit, T>;

// One subscription of ToObservable: owns the task it started and tells the observer how it ended
// (its value and completion, or its error). While the task runs, the subscription holds itself
// through the observer, as a source holds its observers; disposing it before the task ends
// destroys the task, so that it never resumes. Main thread only.
template <typename T>
class TaskSubscription final : public Core::IDisposable,
                               public std::enable_shared_from_this<TaskSubscription<T>> {
public:
    TaskSubscription(Task<T> task, Rx::Observer<StreamValue<T>> observer)
        : task_(std::move(task)), observer_(std::move(observer)) {}
    ~TaskSubscription() override { Dispose(); }
    TaskSubscription(const TaskSubscription&) = delete;
    TaskSubscription& operator=(const TaskSubscription&) = delete;

    // Tells the observer at once when the task has already ended; an observer that throws then
    // throws to the subscriber, as a synchronous stream does.
    void Start() {
        const auto& core = TaskAccess::StateOf(task_);
        if (core == nullptr) {
            throw std::invalid_argument("The task factory gave an empty task");
        }
        if (core->IsCompleted()) {
            Deliver();
        } else {
            core->SetContinuation(Continuation::Callback(&TaskSubscription::OnCompleted, this, nullptr));
        }
    }

    // Destroys a task that is still running, without telling the observer.
    void Dispose() override {
        Task<T> task = std::move(task_);
        const auto& core = TaskAccess::StateOf(task);
        if (core != nullptr && !core->IsCompleted()) {
            core->ClearContinuation();
        }
        observer_ = Rx::Observer<StreamValue<T>>();
    }

private:
    // A later end has no subscriber frame to throw to: an observer that throws is reported on the
    // engine console.
    static void OnCompleted(void* context) {
        std::shared_ptr<TaskSubscription> self = static_cast<TaskSubscription*>(context)->shared_from_this();
        try {
            self->Deliver();
        } catch (...) {
            Core::Console::Exception(std::current_exception());
        }
    }

    void Deliver() {
        Task<T> task = std::move(task_);
        Rx::Observer<StreamValue<T>> observer = std::move(observer_);
        observer_ = Rx::Observer<StreamValue<T>>();
        if (std::exception_ptr error = task.Exception()) {
            observer.OnError(error);
            return;
        }
        if constexpr (std::is_void_v<T>) {
            observer.OnNext(Rx::Unit{});
        } else {
            const T value = TaskAccess::StateOf(task)->TakeValue();
            observer.OnNext(value);
        }
        observer.OnCompleted();
    }

    Task<T> task_;
    Rx::Observer<StreamValue<T>> observer_;
};

}  // namespace Tovak::Tasks::Detail
