#include "platform/core/MainThreadQueue.h"

#include <exception>

#include "platform/core/Console.h"

namespace Tovak::Core {

void MainThreadQueue::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        items_.push_back({std::nullopt, std::move(work)});
    }
    posted_.notify_all();
}

void MainThreadQueue::Post(LivenessToken owner, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        items_.push_back({std::move(owner), std::move(work)});
    }
    posted_.notify_all();
}

std::size_t MainThreadQueue::Drain() {
    std::vector<Item> batch;
    {
        std::lock_guard lock(mutex_);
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
    return posted_.wait_for(lock, limit, [this] { return !items_.empty(); });
}

}  // namespace Tovak::Core
