#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/core/FrameLoop.h"
#include "platform/core/MainThread.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Task.h"

namespace Tovak::Tasks {

// A task completed by hand: for callbacks, events and queues that a coroutine wants to await.
// The first completion wins and later ones return false. Completing on the main thread resumes
// the awaiting task at once; from another thread the completion is posted to the main-thread
// queue. A source destroyed before it completes cancels its task, so no awaiter waits forever.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource()
        : core_(std::make_shared<Detail::TaskState<T>>()),
          claimed_(std::make_unique<std::atomic<bool>>(false)) {}
    ~TaskCompletionSource() {
        if (core_ != nullptr) {
            TrySetCanceled();
        }
    }
    TaskCompletionSource(TaskCompletionSource&&) noexcept = default;
    TaskCompletionSource& operator=(TaskCompletionSource&& other) noexcept {
        if (this != &other) {
            if (core_ != nullptr) {
                TrySetCanceled();
            }
            core_ = std::move(other.core_);
            claimed_ = std::move(other.claimed_);
            taken_ = other.taken_;
        }
        return *this;
    }

    // The one task of this source.
    Task<T> GetTask() {
        if (taken_) {
            throw std::logic_error("The task of a completion source can be taken once");
        }
        taken_ = true;
        return Task<T>(core_);
    }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return Settle([value = std::move(value)](Detail::TaskState<T>& core) mutable {
            core.SetValue(std::move(value));
        });
    }
    template <typename U = T>
    requires std::is_void_v<U>
    bool TrySetResult() {
        return Settle([](Detail::TaskState<T>&) {});
    }
    bool TrySetException(std::exception_ptr error) {
        return Settle([error = std::move(error)](Detail::TaskState<T>& core) { core.SetError(error); });
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsCompleted() const { return claimed_->load(std::memory_order_acquire); }

private:
    template <typename Apply>
    bool Settle(Apply apply) {
        if (claimed_->exchange(true, std::memory_order_acq_rel)) {
            return false;
        }
        std::shared_ptr<Detail::TaskState<T>> core = core_;
        auto complete = [core = std::move(core), apply = std::move(apply)]() mutable {
            apply(*core);
            core->Complete();
        };
        if (Core::IsMainThread()) {
            complete();
        } else {
            auto posted = std::make_shared<decltype(complete)>(std::move(complete));
            Core::PostToMainThread([posted] { (*posted)(); });
        }
        return true;
    }

    std::shared_ptr<Detail::TaskState<T>> core_;
    std::unique_ptr<std::atomic<bool>> claimed_;
    bool taken_ = false;
};

}  // namespace Tovak::Tasks
