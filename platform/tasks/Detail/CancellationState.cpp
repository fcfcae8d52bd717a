/*
 * Decides under a mutex whether a callback is stored or runs at once, and leaves the claimed flag
 * to settle races between cancelling and unregistering.
 */
#include "platform/tasks/Detail/CancellationState.h"

#include <algorithm>
#include <exception>

#include "platform/core/Console.h"

namespace Tovak::Tasks::Detail {

void CancellationState::Cancel() {
    std::vector<std::shared_ptr<CancellationCallback>> callbacks;
    {
        std::lock_guard lock(mutex_);
        if (cancelled_.load(std::memory_order_relaxed)) {
            return;
        }
        cancelled_.store(true, std::memory_order_release);
        // Taken out under the lock but run outside it, so a callback may register or unregister
        // here without deadlocking.
        callbacks.swap(callbacks_);
    }
    for (const auto& node : callbacks) {
        if (node->claimed.exchange(true)) {
            continue;
        }
        try {
            node->callback();
        } catch (...) {
            Core::Console::Exception(std::current_exception());
        }
    }
}

std::shared_ptr<CancellationCallback> CancellationState::Register(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        if (!cancelled_.load(std::memory_order_relaxed)) {
            auto node = std::make_shared<CancellationCallback>();
            node->callback = std::move(callback);
            callbacks_.push_back(node);
            return node;
        }
    }
    // Also outside the lock; an exception from it reaches the caller, not the console.
    callback();
    return nullptr;
}

void CancellationState::Unregister(const std::shared_ptr<CancellationCallback>& node) {
    // Already run, running or removed. This does not wait for a callback running on another
    // thread.
    if (node->claimed.exchange(true)) {
        return;
    }
    std::lock_guard lock(mutex_);
    auto it = std::find(callbacks_.begin(), callbacks_.end(), node);
    // Cancel may have swapped the list out since the claim; it then skips the node by its flag.
    if (it != callbacks_.end()) {
        callbacks_.erase(it);
    }
}

}  // namespace Tovak::Tasks::Detail
