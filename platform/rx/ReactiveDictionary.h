#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "platform/core/FreshCopy.h"
#include "platform/rx/Detail/CountAndReset.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Rx {

template <typename K, typename V>
struct DictionaryAddEvent {
    K key;
    V value;
    bool operator==(const DictionaryAddEvent&) const = default;
};

template <typename K, typename V>
struct DictionaryRemoveEvent {
    K key;
    V value;
    bool operator==(const DictionaryRemoveEvent&) const = default;
};

template <typename K, typename V>
struct DictionaryReplaceEvent {
    K key;
    V oldValue;
    V newValue;
    bool operator==(const DictionaryReplaceEvent&) const = default;
};

// A map (ordered by key) whose changes are streams: each change is made first, then told (the change's
// event, then the new count when it changed). Clear tells a reset. Dispose completes every stream. A
// handle: copies share one dictionary, except inside a Core::FreshCopyScope (a component's copy), where a
// copy is a new dictionary with the same items.
template <typename K, typename V>
class ReactiveDictionary {
public:
    ReactiveDictionary() : state_(std::make_shared<State>()) {}
    ReactiveDictionary(const ReactiveDictionary& other)
        : state_(Core::SharedOrFresh(other.state_, [&other] {
              auto renewed = std::make_shared<State>();
              renewed->items = other.state_->items;
              return renewed;
          })) {}
    ReactiveDictionary(ReactiveDictionary&&) noexcept = default;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = default;
    ReactiveDictionary& operator=(ReactiveDictionary&&) noexcept = default;
    ~ReactiveDictionary() = default;

    int Count() const { return static_cast<int>(state_->items.size()); }
    const std::map<K, V>& Items() const { return state_->items; }
    auto begin() const { return state_->items.begin(); }
    auto end() const { return state_->items.end(); }
    bool ContainsKey(const K& key) const { return state_->items.count(key) != 0; }
    // The value under the key, or null.
    const V* Find(const K& key) const {
        auto it = state_->items.find(key);
        return it == state_->items.end() ? nullptr : &it->second;
    }
    // The value under the key; std::out_of_range when there is none.
    const V& At(const K& key) const { return state_->items.at(key); }

    // Adds a new key; std::invalid_argument when the key is there already.
    void Add(const K& key, V value) {
        if (ContainsKey(key)) {
            throw std::invalid_argument("ReactiveDictionary already holds the key");
        }
        Set(key, std::move(value));
    }

    // Adds the key or replaces its value (a replace is told even when the value is equal).
    void Set(const K& key, V value) {
        auto it = state_->items.find(key);
        if (it == state_->items.end()) {
            state_->items.emplace(key, value);
            state_->add.OnNext(DictionaryAddEvent<K, V>{key, std::move(value)});
            state_->counts.count.OnNext(Count());
            return;
        }
        V old = std::move(it->second);
        it->second = value;
        state_->replace.OnNext(DictionaryReplaceEvent<K, V>{key, std::move(old), std::move(value)});
    }

    bool Remove(const K& key) {
        auto it = state_->items.find(key);
        if (it == state_->items.end()) {
            return false;
        }
        V removed = std::move(it->second);
        state_->items.erase(it);
        state_->remove.OnNext(DictionaryRemoveEvent<K, V>{key, std::move(removed)});
        state_->counts.count.OnNext(Count());
        return true;
    }

    void Clear() {
        const bool hadItems = !state_->items.empty();
        state_->items.clear();
        state_->counts.Cleared(hadItems);
    }

    Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return state_->add; }
    Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const { return state_->remove; }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return state_->replace; }
    Observable<Unit> ObserveReset() const { return state_->counts.reset; }
    Observable<int> ObserveCountChanged() const { return state_->counts.count; }

    void Dispose() { Complete(*state_); }
    // A handle that disposes the dictionary (for a dispose list); it does not keep it alive.
    Disposable AsDisposable() const {
        return Disposable::Create([state = std::weak_ptr<State>(state_)] {
            if (auto alive = state.lock()) {
                Complete(*alive);
            }
        });
    }

private:
    struct State {
        std::map<K, V> items;
        Subject<DictionaryAddEvent<K, V>> add;
        Subject<DictionaryRemoveEvent<K, V>> remove;
        Subject<DictionaryReplaceEvent<K, V>> replace;
        Detail::CountAndReset counts;
    };

    static void Complete(const State& state) {
        state.add.OnCompleted();
        state.remove.OnCompleted();
        state.replace.OnCompleted();
        state.counts.Complete();
    }

    std::shared_ptr<State> state_;
};

}  // namespace Tovak::Rx
