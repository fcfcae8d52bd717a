/*
 * Lets one coroutine wait on several task states at once. await_ready settles the cases that need
 * no suspension, including an empty list; otherwise Suspend hooks a callback into each pending
 * task. Each completion then goes through OnCompleted and Completed, and Decide unhooks the rest
 * before resuming.
 */
#include "platform/tasks/Detail/JoinAwaiter.h"

#include <utility>

namespace Tovak::Tasks::Detail {

JoinAwaiter::JoinAwaiter(Mode mode, std::vector<TaskStateBase*> cores)
    : mode_(mode), cores_(std::move(cores)) {}

JoinAwaiter::~JoinAwaiter() {
    Unhook();
}

bool JoinAwaiter::await_ready() {
    std::size_t completed = 0;
    for (std::size_t i = 0; i < cores_.size(); ++i) {
        if (!cores_[i]->IsCompleted()) {
            continue;
        }
        if (mode_ == Mode::Any || cores_[i]->Error() != nullptr) {
            decided_ = i;
            return true;
        }
        ++completed;
    }
    return completed == cores_.size();
}

void JoinAwaiter::Suspend(Continuation continuation) {
    continuation_ = continuation;
    // Sized in full before the loop, since each callback keeps a pointer into slots_ that a later
    // reallocation would leave dangling.
    slots_.resize(cores_.size());
    for (std::size_t i = 0; i < cores_.size(); ++i) {
        if (cores_[i]->IsCompleted()) {
            continue;
        }
        slots_[i] = Slot{this, i, true};
        cores_[i]->SetContinuation(
            Continuation::Callback(&JoinAwaiter::OnCompleted, &slots_[i], continuation.Chain()));
        ++remaining_;
    }
}

void JoinAwaiter::OnCompleted(void* slot) {
    auto* completed = static_cast<Slot*>(slot);
    completed->waiting = false;
    completed->owner->Completed(completed->index);
}

void JoinAwaiter::Completed(std::size_t index) {
    --remaining_;
    if (mode_ == Mode::Any || cores_[index]->Error() != nullptr) {
        // With three pending tasks in All mode, remaining_ goes 2, 1, 0 and only the last success
        // decides; a failure decides at once.
        Decide(index);
    } else if (remaining_ == 0) {
        Decide(NoIndex);
    }
}

void JoinAwaiter::Decide(std::size_t index) {
    Unhook();
    decided_ = index;
    // Resuming may destroy this awaiter.
    Continuation continuation = std::exchange(continuation_, {});
    continuation.Resume();
}

void JoinAwaiter::Unhook() {
    for (Slot& slot : slots_) {
        if (slot.waiting) {
            slot.waiting = false;
            cores_[slot.index]->ClearContinuation();
        }
    }
}

}  // namespace Tovak::Tasks::Detail
