/*
 * Keeps a vector in a shared state beside one subject per kind of change, so that subscribers can
 * follow the list from small events instead of comparing whole lists. A changing method checks its
 * index, edits the vector and then sends an event with its own value of the item, so a subscriber
 * that reads the collection back finds the edit done. Handles reach the same state through a
 * shared pointer, while the disposable and the count stream hold it weakly and do not prolong its
 * life.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/FreshCopy.h"
#include "platform/rx/Detail/CountAndReset.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Rx {

template <typename T>
struct CollectionAddEvent {
    int index;
    T value;
    bool operator==(const CollectionAddEvent&) const = default;
};

template <typename T>
struct CollectionRemoveEvent {
    // Where the item stood before the removal; by the time the event is told, later items have
    // moved down by one.
    int index;
    T value;
    bool operator==(const CollectionRemoveEvent&) const = default;
};

template <typename T>
struct CollectionReplaceEvent {
    int index;
    T oldValue;
    T newValue;
    bool operator==(const CollectionReplaceEvent&) const = default;
};

template <typename T>
struct CollectionMoveEvent {
    int oldIndex;
    int newIndex;
    T value;
    bool operator==(const CollectionMoveEvent&) const = default;
};

// A list whose changes are streams: each change is made first, then told (the change's event, then the
// new count when it changed). Clear tells a reset. Dispose completes every stream. A handle: copies
// share one collection, except inside a Core::FreshCopyScope (a component's copy), where a copy is a new
// collection with the same items. Indices out of range throw std::out_of_range.
template <typename T>
class ReactiveCollection {
public:
    ReactiveCollection() : state_(std::make_shared<State>()) {}
    // Fills the list directly without telling events, since nobody can have subscribed yet.
    explicit ReactiveCollection(std::vector<T> items) : ReactiveCollection() {
        state_->items = std::move(items);
    }
    ReactiveCollection(const ReactiveCollection& other)
        : state_(Core::SharedOrFresh(other.state_, [&other] { return Renewed(*other.state_); })) {}
    ReactiveCollection(ReactiveCollection&&) noexcept = default;
    // Assignment shares the other's state; only the copy constructor above goes through
    // SharedOrFresh.
    ReactiveCollection& operator=(const ReactiveCollection&) = default;
    ReactiveCollection& operator=(ReactiveCollection&&) noexcept = default;
    ~ReactiveCollection() = default;

    int Count() const { return static_cast<int>(state_->items.size()); }
    // The reference points into the vector, so adding or removing items can invalidate it.
    const T& operator[](int index) const { return state_->items[Checked(index, Count())]; }
    const std::vector<T>& Items() const { return state_->items; }
    auto begin() const { return state_->items.begin(); }
    auto end() const { return state_->items.end(); }

    // Gives the first equal item's index, or -1. T needs == only if this, Contains or Remove is
    // used.
    int IndexOf(const T& item) const {
        auto it = std::find(state_->items.begin(), state_->items.end(), item);
        return it == state_->items.end() ? -1 : static_cast<int>(it - state_->items.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item) {
        auto& items = state_->items;
        // The limit is Count() + 1 because inserting at the end is allowed: with 3 items, 0 to 3
        // pass. The item is copied here so that the original can be moved into the event.
        items.insert(items.begin() + Checked(index, Count() + 1), item);
        state_->add.OnNext(CollectionAddEvent<T>{index, std::move(item)});
        state_->counts.count.OnNext(Count());
    }

    // Removes only the first equal item: [5, 7, 5] without 5 becomes [7, 5]. The argument is not
    // read after the search, so it may refer to an item of this list.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        auto& items = state_->items;
        const auto at = Checked(index, Count());
        T removed = std::move(items[at]);
        items.erase(items.begin() + at);
        state_->remove.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        state_->counts.count.OnNext(Count());
    }

    // Replaces the item at the index (and tells it even when equal).
    void SetItem(int index, T item) {
        auto& slot = state_->items[Checked(index, Count())];
        T old = std::move(slot);
        // The slot is last used before the event is told, as a subscriber that adds items could
        // move the vector's storage.
        slot = item;
        state_->replace.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(item)});
    }

    void Move(int oldIndex, int newIndex) {
        auto& items = state_->items;
        const auto from = Checked(oldIndex, Count());
        const auto to = Checked(newIndex, Count());
        T item = std::move(items[from]);
        items.erase(items.begin() + from);
        // The new index counts after the erase, so it is the item's final place: moving 0 to 2 in
        // [a, b, c, d] gives [b, c, a, d]. Equal indices still tell a move.
        items.insert(items.begin() + to, item);
        state_->move.OnNext(CollectionMoveEvent<T>{oldIndex, newIndex, std::move(item)});
    }

    void Clear() {
        // Must be read before clearing, after which the list is empty either way.
        const bool hadItems = !state_->items.empty();
        state_->items.clear();
        state_->counts.Cleared(hadItems);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return state_->add; }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return state_->remove; }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return state_->replace; }
    Observable<CollectionMoveEvent<T>> ObserveMove() const { return state_->move; }
    Observable<Unit> ObserveReset() const { return state_->counts.reset; }
    // The count after each change that changed it; with notifyCurrentCount, the count now first.
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (!notifyCurrentCount) {
            return state_->counts.count;
        }
        return Detail::MakeObservable<int>([state = std::weak_ptr<State>(state_),
                                            count = state_->counts.count](const Observer<int>& observer) {
            // Subscribes before giving the current count, so a change the observer makes in
            // response is not missed.
            Disposable subscription = count.Subscribe(observer);
            if (auto alive = state.lock()) {
                observer.OnNext(static_cast<int>(alive->items.size()));
            }
            return subscription;
        });
    }

    void Dispose() { Complete(*state_); }
    // A handle that disposes the collection (for a dispose list); it does not keep it alive.
    Disposable AsDisposable() const {
        return Disposable::Create([state = std::weak_ptr<State>(state_)] {
            if (auto alive = state.lock()) {
                Complete(*alive);
            }
        });
    }

private:
    struct State {
        std::vector<T> items;
        Subject<CollectionAddEvent<T>> add;
        Subject<CollectionRemoveEvent<T>> remove;
        Subject<CollectionReplaceEvent<T>> replace;
        Subject<CollectionMoveEvent<T>> move;
        Detail::CountAndReset counts;
    };

    // Copies the items only; subscribers stay with the source state.
    static std::shared_ptr<State> Renewed(const State& state) {
        auto renewed = std::make_shared<State>();
        renewed->items = state.items;
        return renewed;
    }

    static std::size_t Checked(int index, int limit) {
        // The limit itself is excluded, and negatives are refused before the cast, which would
        // turn -1 into a huge index.
        if (index < 0 || index >= limit) {
            throw std::out_of_range("ReactiveCollection index " + std::to_string(index) + " out of range");
        }
        return static_cast<std::size_t>(index);
    }

    // Leaves the items in place, so they can still be read after Dispose.
    static void Complete(const State& state) {
        state.add.OnCompleted();
        state.remove.OnCompleted();
        state.replace.OnCompleted();
        state.move.OnCompleted();
        state.counts.Complete();
    }

    std::shared_ptr<State> state_;
};

}  // namespace Tovak::Rx
