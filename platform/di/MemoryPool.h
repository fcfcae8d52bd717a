#pragma once

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/di/ContainerException.h"
#include "platform/di/ISceneObject.h"
#include "platform/di/Lifetime.h"
#include "platform/di/TypeId.h"

namespace Tovak::Di {

namespace Detail {
struct PoolAccess;
}  // namespace Detail

enum class PoolExpansion {
    OneAtATime,  // one new item when none is idle
    Doubling,    // as many new items as the pool holds
    Fixed,       // none: spawning from an empty pool fails
};

struct PoolSettings {
    int initialSize = 0;
    // The most idle items kept: an item given back beyond it is destroyed.
    int maxSize = INT_MAX;
    PoolExpansion expansion = PoolExpansion::OneAtATime;
};

// One item and, for a copy of a template, the scene object it sits on.
template <class TItem>
struct PoolEntry {
    std::shared_ptr<TItem> item;
    std::shared_ptr<ISceneObject> object;
};

template <class Signature>
class MemoryPool;

// Reuses items: Spawn hands out an idle item, last given back first, and makes new ones as the settings
// allow when none is idle; Despawn takes it back. An item made from a template is a scene object: it is
// inactive while idle and activated when spawned, and once destroyed it is dropped, its hooks skipped.
// Subclasses set up and reset their items in the hooks; a class names its pool as a nested type:
//
//   class Ball {
//   public:
//       class Pool : public Di::MemoryPool<Ball(Vector3)> {
//           void OnSpawned(Ball& ball, Vector3 position) override { ball.PlaceAt(position); }
//       };
//   };
template <class TItem, class... TArgs>
class MemoryPool<TItem(TArgs...)> : public IDisposable {
public:
    using Item = TItem;

    std::shared_ptr<TItem> Spawn(TArgs... args) {
        if (disposed_) {
            throw ContainerException("Spawn from the disposed pool of " + TypeName<TItem>());
        }
        DropDestroyed();
        if (idle_.empty()) {
            Expand();
        }
        Entry entry = std::move(idle_.back());
        idle_.pop_back();
        std::shared_ptr<TItem> item = entry.item;
        if (entry.object) {
            entry.object->SetActive(true);
        }
        active_.emplace(item.get(), std::move(entry));
        OnSpawned(*item, std::forward<TArgs>(args)...);
        return item;
    }

    void Despawn(const std::shared_ptr<TItem>& item) {
        if (!item) {
            Core::Console::Error("Trying to despawn null item");
            return;
        }
        auto found = active_.find(item.get());
        if (found == active_.end()) {
            Core::Console::Error("Despawn of a " + TypeName<TItem>() + " that is not out of its pool");
            return;
        }
        Entry entry = std::move(found->second);
        active_.erase(found);
        if (IsGone(entry)) {
            return;
        }
        OnDespawned(*entry.item);
        if (entry.object) {
            entry.object->SetActive(false);
        }
        if (disposed_ || NumInactive() >= settings_.maxSize) {
            Destroy(entry);
            return;
        }
        idle_.push_back(std::move(entry));
    }

    // Makes or destroys idle items until count are idle.
    void Resize(int count) {
        DropDestroyed();
        count = std::max(count, 0);
        while (NumInactive() > count) {
            Destroy(idle_.back());
            idle_.pop_back();
        }
        while (NumInactive() < count) {
            Add();
        }
    }
    void Clear() { Resize(0); }

    int NumActive() const { return static_cast<int>(active_.size()); }
    int NumInactive() const { return static_cast<int>(idle_.size()); }
    int NumTotal() const { return NumActive() + NumInactive(); }
    const PoolSettings& Settings() const { return settings_; }

    // Destroys the idle items; an item still out is destroyed when it comes back.
    void Dispose() override {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        for (Entry& entry : idle_) {
            if (!IsGone(entry)) {
                Destroy(entry);
            }
        }
        idle_.clear();
    }

protected:
    using PoolBase = MemoryPool;

    virtual void OnCreated(TItem& /*item*/) {}
    virtual void OnSpawned(TItem& /*item*/, TArgs... /*args*/) {}
    virtual void OnDespawned(TItem& /*item*/) {}
    virtual void OnDestroyed(TItem& /*item*/) {}

private:
    friend struct Detail::PoolAccess;
    using Entry = PoolEntry<TItem>;

    static bool IsGone(const Entry& entry) { return entry.object && entry.object->IsDestroyed(); }

    void Setup(PoolSettings settings, std::function<Entry()> make) {
        settings_ = settings;
        make_ = std::move(make);
        Resize(settings_.initialSize);
    }

    void DropDestroyed() {
        std::erase_if(idle_, [](const Entry& entry) { return IsGone(entry); });
    }

    void Expand() {
        switch (settings_.expansion) {
            case PoolExpansion::Fixed:
                throw ContainerException("The pool of " + TypeName<TItem>() +
                                         " is empty and has a fixed size of " + std::to_string(NumTotal()));
            case PoolExpansion::OneAtATime:
                Add();
                return;
            case PoolExpansion::Doubling: {
                const int count = std::max(1, NumTotal());
                for (int i = 0; i < count; ++i) {
                    Add();
                }
                return;
            }
        }
    }

    void Add() {
        if (!make_) {
            throw ContainerException("The pool of " + TypeName<TItem>() + " was not made by a container");
        }
        Entry entry = make_();
        if (!entry.item) {
            throw ContainerException("The pool of " + TypeName<TItem>() + " made no item");
        }
        if (entry.object) {
            entry.object->SetActive(false);
        }
        OnCreated(*entry.item);
        idle_.push_back(std::move(entry));
    }

    void Destroy(Entry& entry) {
        OnDestroyed(*entry.item);
        if (entry.object && !entry.object->IsDestroyed()) {
            entry.object->Destroy();
        }
    }

    PoolSettings settings_;
    std::function<Entry()> make_;
    std::vector<Entry> idle_;
    std::unordered_map<const TItem*, Entry> active_;
    bool disposed_ = false;
};

}  // namespace Tovak::Di
