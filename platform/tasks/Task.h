#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/core/Liveness.h"
#include "platform/tasks/Detail/TaskState.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Tasks {

template <typename T = void>
class Task;

namespace Detail {

class PromiseBase {
public:
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    TaskStateBase* StateOf() const { return core_.get(); }

    // Started eagerly: the body runs synchronously up to its first suspension.
    std::suspend_never initial_suspend() const noexcept { return {}; }

    // Moves the outcome's owner out of the frame, frees the frame, then runs the continuation.
    class FinalAwaiter {
    public:
        FinalAwaiter() noexcept {}
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
            std::shared_ptr<TaskStateBase> core = std::move(frame.promise().core_);
            core->FrameGone();
            frame.destroy();
            core->Complete();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return FinalAwaiter(); }

    void unhandled_exception() { core_->SetError(std::current_exception()); }

protected:
    PromiseBase(std::shared_ptr<TaskStateBase> core, std::coroutine_handle<> frame) : core_(std::move(core)) {
        core_->SetFrame(frame);
    }
    ~PromiseBase() {
        if (core_ != nullptr) {
            core_->FrameGone();
        }
    }

    std::shared_ptr<TaskStateBase> core_;
};

template <typename T>
class TaskPromise final : public PromiseBase {
public:
    TaskPromise()
        : PromiseBase(std::make_shared<TaskState<T>>(),
                      std::coroutine_handle<TaskPromise>::from_promise(*this)) {}

    Task<T> get_return_object();
    void return_value(T value) { static_cast<TaskState<T>&>(*core_).SetValue(std::move(value)); }
};

template <>
class TaskPromise<void> final : public PromiseBase {
public:
    TaskPromise()
        : PromiseBase(std::make_shared<TaskState<void>>(),
                      std::coroutine_handle<TaskPromise>::from_promise(*this)) {}

    Task<void> get_return_object();
    void return_void() {}
};

// Reaches a task's core, for the combinators.
struct TaskAccess {
    template <typename T>
    static const std::shared_ptr<TaskState<T>>& StateOf(const Task<T>& task) {
        return task.core_;
    }
};

// Awaits a task: at once when it has completed, otherwise by becoming its continuation. An
// awaiter made from a moved task owns it, so destroying the awaiting frame destroys the task.
template <typename T>
class TaskAwaiter {
public:
    TaskAwaiter(std::shared_ptr<TaskState<T>> core, bool owns) : core_(std::move(core)), owns_(owns) {}
    ~TaskAwaiter() {
        if (suspended_ && core_ != nullptr && !core_->IsCompleted()) {
            core_->ClearContinuation();
        }
        if (owns_ && core_ != nullptr && !core_->IsCompleted() && core_->HasFrame()) {
            core_->Abandon();
        }
    }
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;

    bool await_ready() const noexcept { return core_ == nullptr || core_->IsCompleted(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        core_->SetContinuation(Continuation::Of(awaiting));
        suspended_ = true;
    }
    T await_resume() {
        if (core_ == nullptr) {
            throw std::logic_error("Awaiting an empty task");
        }
        if constexpr (std::is_void_v<T>) {
            core_->Value();
        } else if (owns_) {
            return core_->TakeValue();
        } else {
            return core_->Value();
        }
    }

private:
    std::shared_ptr<TaskState<T>> core_;
    bool owns_;
    bool suspended_ = false;
};

}  // namespace Detail

// An asynchronous operation on a C++20 coroutine, with a value of type T (or none).
//
// A task starts eagerly and runs synchronously to its first suspension. Awaiting it from another
// task resumes the awaiter at once, in the same call, when the task completes on the main thread.
// A Task handle owns its operation: destroying a pending task destroys its coroutine frame and
// whatever that frame awaits, so nothing resumes into freed memory (a coroutine awaiting it by
// reference ends with OperationCanceledException). Forget lets it run on alone. A running task must
// not destroy or replace its own handle. One awaiter at a time; `co_await std::move(task)` hands
// the task to the awaiting frame. Failures travel as exceptions; a task ended by cancellation holds
// OperationCanceledException. Main thread only.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    ~Task() { Release(); }
    Task(Task&& other) noexcept = default;
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            core_ = std::move(other.core_);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // False for a default-constructed, moved-from or forgotten task.
    bool IsValid() const { return core_ != nullptr; }
    bool IsCompleted() const { return core_ != nullptr && core_->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && core_->Error() == nullptr; }
    bool IsFaulted() const { return IsCompleted() && core_->IsFaulted(); }
    bool IsCanceled() const { return IsCompleted() && core_->IsCanceled(); }
    std::exception_ptr Exception() const { return core_ != nullptr ? core_->Error() : nullptr; }

    // The value of a completed task; rethrows its failure. Fails when the task has not completed.
    decltype(auto) Result() const {
        if (!IsCompleted()) {
            throw std::logic_error("The task has not completed");
        }
        return core_->Value();
    }

    // Ties the task's later resumptions to an owner: once the owner is gone the task is not
    // resumed again but ends as cancelled, its frame destroyed. Covers the tasks it awaits.
    Task BindTo(Core::LivenessToken owner) && {
        if (core_ != nullptr) {
            core_->BindTo(std::move(owner));
        }
        return std::move(*this);
    }

    // Lets the task run to its end on its own. A failure (other than a cancellation) is written
    // to the engine console as an exception, never lost.
    void Forget() {
        if (auto core = std::move(core_)) {
            core->Detach();
        }
    }

    Detail::TaskAwaiter<T> operator co_await() && noexcept {
        return Detail::TaskAwaiter<T>(std::move(core_), true);
    }
    Detail::TaskAwaiter<T> operator co_await() & noexcept { return Detail::TaskAwaiter<T>(core_, false); }

    // A task over a core completed or completed later by its maker (completion sources).
    explicit Task(std::shared_ptr<Detail::TaskState<T>> core) : core_(std::move(core)) {}

private:
    friend struct Detail::TaskAccess;

    void Release() {
        if (auto core = std::move(core_)) {
            if (!core->IsCompleted() && core->HasFrame()) {
                core->Abandon();
            }
        }
    }

    std::shared_ptr<Detail::TaskState<T>> core_;
};

template <typename T>
Task<T> Detail::TaskPromise<T>::get_return_object() {
    return Task<T>(std::static_pointer_cast<TaskState<T>>(core_));
}

inline Task<void> Detail::TaskPromise<void>::get_return_object() {
    return Task<void>(std::static_pointer_cast<TaskState<void>>(core_));
}

// Tasks that have already completed.
template <typename T>
Task<T> FromResult(T value) {
    auto core = std::make_shared<Detail::TaskState<T>>();
    core->SetValue(std::move(value));
    core->Complete();
    return Task<T>(std::move(core));
}

inline Task<> CompletedTask() {
    auto core = std::make_shared<Detail::TaskState<void>>();
    core->Complete();
    return Task<>(std::move(core));
}

template <typename T = void>
Task<T> FromException(std::exception_ptr error) {
    auto core = std::make_shared<Detail::TaskState<T>>();
    core->SetError(std::move(error));
    core->Complete();
    return Task<T>(std::move(core));
}

template <typename T = void>
Task<T> FromCanceled() {
    return FromException<T>(std::make_exception_ptr(OperationCanceledException()));
}

}  // namespace Tovak::Tasks
