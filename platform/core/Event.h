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

// A handler's place in an event, removed when the connection is destroyed (or Disconnect is called).
// It may outlive its event: then it has nothing left to remove. Move-only; a default connection holds
// nothing.
class [[nodiscard]] EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~EventConnection() { Disconnect(); }
    EventConnection(EventConnection&& other) noexcept
        : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;

    void Disconnect() {
        if (auto disconnect = std::exchange(disconnect_, nullptr)) {
            disconnect();
        }
    }
    bool IsConnected() const { return disconnect_ != nullptr; }

private:
    std::function<void()> disconnect_;
};

// A multicast event: handlers run in the order they were added. A raise walks a snapshot of
// the handler list, so handlers may add, remove or raise again while it runs: a handler added
// during a raise first runs at the next raise, and a handler removed during a raise is not
// called afterwards, even by the raise in progress. Adding and removing are safe from any thread.
//
// Add returns the handler's id for Remove; Connect returns a scoped connection that removes the
// handler when it goes, so a handler that captures its owner ends with the owner.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] EventHandlerId Add(Handler handler) { return state_->Add(std::move(handler)); }

    EventConnection Connect(Handler handler) {
        const EventHandlerId id = Add(std::move(handler));
        return EventConnection([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) {
                state->Remove(id);
            }
        });
    }

    bool Remove(EventHandlerId id) { return state_->Remove(id); }

    void Clear() {
        std::lock_guard lock(state_->mutex);
        for (const auto& entry : *state_->list) {
            entry->removed.store(true, std::memory_order_release);
        }
        state_->list = std::make_shared<List>();
    }

    std::size_t Count() const {
        std::lock_guard lock(state_->mutex);
        return state_->list->size();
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

    // Shared with the connections, which may outlive the event.
    struct State {
        EventHandlerId Add(Handler handler) {
            auto entry = std::make_shared<Entry>();
            entry->handler = std::move(handler);
            std::lock_guard lock(mutex);
            entry->id = ++lastId;
            auto next = std::make_shared<List>(*list);
            next->push_back(entry);
            list = std::move(next);
            return entry->id;
        }

        bool Remove(EventHandlerId id) {
            std::lock_guard lock(mutex);
            auto next = std::make_shared<List>();
            bool found = false;
            for (const auto& entry : *list) {
                if (entry->id == id && !found) {
                    entry->removed.store(true, std::memory_order_release);
                    found = true;
                } else {
                    next->push_back(entry);
                }
            }
            list = std::move(next);
            return found;
        }

        std::mutex mutex;
        std::shared_ptr<const List> list = std::make_shared<List>();
        EventHandlerId lastId = 0;
    };

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(state_->mutex);
        return state_->list;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Tovak::Core
