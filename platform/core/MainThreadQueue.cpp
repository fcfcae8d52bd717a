/*
 * Collects work under one mutex and runs it in batches on the thread that drains. A post notifies
 * only when a waiter has registered, while Wake sets a flag that ends a wait without any work.
 */
#include "platform/core/MainThreadQueue.h"

#include <exception>

#include "platform/core/Console.h"

namespace Tovak::Core {

void MainThreadQueue::Post(std::function<void()> work) {
    Push({std::nullopt, std::move(work)});
}

void MainThreadQueue::Post(LivenessToken owner, std::function<void()> work) {
    Push({std::move(owner), std::move(work)});
}

void MainThreadQueue::Push(Item item) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
        wake = waiters_ > 0;
    }
    // Only the test driver's I/O wait ever sleeps on the queue; posts skip the notification otherwise.
    if (wake) {
        posted_.notify_all();
    }
}

std::size_t MainThreadQueue::Drain() {
    std::vector<Item> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list lets the lock go before any work runs, so work may post again
        // without deadlock.
        batch.swap(items_);
    }
    std::size_t ran = 0;
    for (auto& item : batch) {
        if (item.owner.has_value() && !item.owner->IsAlive()) {
            continue;
        }
        try {
            item.work();
        } catch (...) {
            Console::Exception(std::current_exception());
        }
        ++ran;
    }
    return ran;
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

bool MainThreadQueue::WaitForPost(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    ++waiters_;
    // The flag makes an earlier Wake count: the wait then returns at once.
    posted_.wait_for(lock, limit, [this] { return !items_.empty() || woken_; });
    --waiters_;
    // Used up here, so that the same Wake does not cut the next wait short too.
    woken_ = false;
    return !items_.empty();
}

void MainThreadQueue::Wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    posted_.notify_all();
}

}  // namespace Tovak::Core
