/*
 * Carries a task from pending to its outcome and passes control to whoever awaits it. Complete
 * takes the stored continuation and resumes it; before resuming a coroutine, Resume looks along
 * the chain of awaiting tasks for a gone owner. If it finds one, Abandon destroys that task's
 * frame and completes it as cancelled, which in turn runs that task's own continuation.
 */
#include "platform/tasks/Detail/TaskState.h"

#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Tasks::Detail {

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void Continuation::Resume() const {
    if (callback_ != nullptr) {
        callback_(context_);
        return;
    }
    if (chain_ != nullptr) {
        if (TaskStateBase* gone = chain_->FindGoneOwner()) {
            gone->Abandon();
            return;
        }
    }
    handle_.resume();
}

void TaskStateBase::SetError(std::exception_ptr error) {
    error_ = std::move(error);
    canceled_ = IsCancellation(error_);
}

void TaskStateBase::Complete() {
    completed_ = true;
    parent_ = nullptr;
    // Taken out before the call, so the state no longer holds it while the resumed code runs.
    Continuation continuation = std::exchange(continuation_, {});
    if (continuation) {
        continuation.Resume();
    } else if (detached_ && IsFaulted()) {
        Core::Console::Exception(error_);
    }
}

void TaskStateBase::Abandon() {
    if (completed_) {
        return;
    }
    // The frame may hold the last reference to this task.
    auto self = shared_from_this();
    // Cleared before the destroy, so HasFrame is already false for destructors that run with the
    // frame.
    if (auto frame = std::exchange(frame_, {})) {
        frame.destroy();
    }
    SetError(std::make_exception_ptr(OperationCanceledException()));
    Complete();
}

void TaskStateBase::SetContinuation(Continuation continuation) {
    if (continuation_) {
        throw std::logic_error("A task is awaited by one awaiter at a time");
    }
    continuation_ = continuation;
    parent_ = continuation.Chain();
}

void TaskStateBase::ClearContinuation() {
    continuation_ = {};
    parent_ = nullptr;
}

void TaskStateBase::Detach() {
    detached_ = true;
    // Complete reports only when already detached, so an earlier failure is reported here.
    if (completed_ && IsFaulted()) {
        Core::Console::Exception(error_);
    }
}

TaskStateBase* TaskStateBase::FindGoneOwner() {
    // Starts at this task and goes outward, so when both the direct awaiter and its own awaiter
    // have gone owners, the direct one is returned.
    for (TaskStateBase* core = this; core != nullptr; core = core->parent_) {
        if (core->owner_.has_value() && !core->owner_->IsAlive()) {
            return core;
        }
    }
    return nullptr;
}

}  // namespace Tovak::Tasks::Detail
