#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Console.h"

namespace Tovak::Core {

using EventHandlerId = std::uint64_t;

// A multicast event: handlers run in the order they were added. A raise walks a snapshot of
// the handler list, so handlers may add, remove or raise again while it runs: a handler added
// during a raise first runs at the next raise, and a handler removed during a raise is not
// called afterwards, even by the raise in progress. Adding and removing are safe from any thread.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventHandlerId Add(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        std::lock_guard lock(mutex_);
        entry->id = ++lastId_;
        auto next = std::make_shared<List>(*list_);
        next->push_back(entry);
        list_ = std::move(next);
        return entry->id;
    }

    bool Remove(EventHandlerId id) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>();
        bool found = false;
        for (const auto& entry : *list_) {
            if (entry->id == id && !found) {
                entry->removed.store(true, std::memory_order_release);
                found = true;
            } else {
                next->push_back(entry);
            }
        }
        list_ = std::move(next);
        return found;
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        for (const auto& entry : *list_) {
            entry->removed.store(true, std::memory_order_release);
        }
        list_ = std::make_shared<List>();
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return list_->size();
    }
    bool Empty() const { return Count() == 0; }

    // Runs every handler; a throwing handler stops the raise and the exception propagates.
    void Raise(Args... args) const {
        // The snapshot is held in a named local: a range-for over *Snapshot() would drop the temporary
        // before the loop, and a handler that changes the list would free what the loop walks.
        const auto snapshot = Snapshot();
        for (const auto& entry : *snapshot) {
            if (!entry->removed.load(std::memory_order_acquire)) {
                entry->handler(args...);
            }
        }
    }

    // Runs every handler; a throwing handler is reported on the console and the rest still run.
    void RaiseSafe(Args... args) const {
        const auto snapshot = Snapshot();
        for (const auto& entry : *snapshot) {
            if (entry->removed.load(std::memory_order_acquire)) {
                continue;
            }
            try {
                entry->handler(args...);
            } catch (...) {
                Console::Exception(std::current_exception());
            }
        }
    }

private:
    struct Entry {
        EventHandlerId id = 0;
        Handler handler;
        std::atomic<bool> removed{false};
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return list_;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_ = std::make_shared<List>();
    EventHandlerId lastId_ = 0;
};

}  // namespace Tovak::Core
