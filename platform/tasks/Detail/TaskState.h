#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/Liveness.h"

namespace Tovak::Tasks::Detail {

class TaskStateBase;
class PromiseBase;

// Whether the error is an OperationCanceledException.
bool IsCancellation(const std::exception_ptr& error);

// What runs when an awaited thing completes: the awaiting coroutine, or a combinator's callback.
// A coroutine of ours is resumed only when no owner on its chain of awaiting tasks is gone.
class Continuation {
public:
    Continuation() = default;

    template <typename Promise>
    static Continuation Of(std::coroutine_handle<Promise> handle) {
        Continuation continuation;
        continuation.handle_ = handle;
        if constexpr (std::is_base_of_v<PromiseBase, Promise>) {
            continuation.chain_ = handle.promise().StateOf();
        }
        return continuation;
    }
    // A combinator's callback; `chain` is the combinator's own task, so that the tasks it waits
    // for share its owners.
    static Continuation Callback(void (*callback)(void*), void* context, TaskStateBase* chain) {
        Continuation continuation;
        continuation.callback_ = callback;
        continuation.context_ = context;
        continuation.chain_ = chain;
        return continuation;
    }

    explicit operator bool() const { return handle_ || callback_ != nullptr; }
    // The task of the awaiting coroutine (or combinator), when it is one of ours.
    TaskStateBase* Chain() const { return chain_; }

    // Must be the caller's last use of anything the resumed code may destroy.
    void Resume() const;

private:
    std::coroutine_handle<> handle_;
    TaskStateBase* chain_ = nullptr;
    void (*callback_)(void*) = nullptr;
    void* context_ = nullptr;
};

// The state of one task, shared by the Task handle and its coroutine frame, so that the outcome
// outlives the frame (which frees itself when it ends) and the frame can be destroyed early.
// Main thread only.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    bool IsCompleted() const { return completed_; }
    bool IsCanceled() const { return canceled_; }
    bool IsFaulted() const { return error_ != nullptr && !canceled_; }
    const std::exception_ptr& Error() const { return error_; }
    void RethrowIfFailed() const {
        if (error_) {
            std::rethrow_exception(error_);
        }
    }

    void SetError(std::exception_ptr error);

    // Marks the task completed and runs its continuation; a detached task reports its failure.
    void Complete();

    // Ends a pending task as cancelled: destroys its frame (and with it whatever it awaits), then
    // completes it with OperationCanceledException.
    void Abandon();

    // One continuation at a time: a second awaiter while one waits fails with std::logic_error.
    void SetContinuation(Continuation continuation);
    void ClearContinuation();

    void SetFrame(std::coroutine_handle<> frame) { frame_ = frame; }
    void FrameGone() { frame_ = {}; }
    bool HasFrame() const { return static_cast<bool>(frame_); }

    void Detach();
    bool IsDetached() const { return detached_; }
    void BindTo(Core::LivenessToken owner) { owner_ = std::move(owner); }

    // The nearest task on the chain from this one through the tasks awaiting it whose owner is
    // gone, or null.
    TaskStateBase* FindGoneOwner();

private:
    std::coroutine_handle<> frame_;
    Continuation continuation_;
    TaskStateBase* parent_ = nullptr;
    std::optional<Core::LivenessToken> owner_;
    std::exception_ptr error_;
    bool completed_ = false;
    bool canceled_ = false;
    bool detached_ = false;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    template <typename U>
    void SetValue(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    const T& Value() const {
        RethrowIfFailed();
        return *value_;
    }
    T TakeValue() {
        RethrowIfFailed();
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    void Value() const { RethrowIfFailed(); }
    void TakeValue() const { RethrowIfFailed(); }
};

}  // namespace Tovak::Tasks::Detail
