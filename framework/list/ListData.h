#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/list/ListAdapterBase.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Framework {

// The items behind a recycling list: every change is told to the list, which updates the rows in sight.
// keepVelocity keeps a fling going through count changes; freezeEndEdge holds the content's end edge
// where it is in the viewport (off by default: the rows in sight stay in place). Once the list is gone the
// data still changes, and nobody is told.
template <class T>
class ListData {
public:
    ListData(ListAdapterBase& adapter, bool keepVelocityOnCountChange)
        : adapter_(&adapter), keepVelocity_(keepVelocityOnCountChange) {}

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }
    T& operator[](int index) { return items_.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return items_.at(static_cast<std::size_t>(index)); }
    const std::vector<T>& List() const { return items_; }

    void InsertOne(int index, T item, bool freezeEndEdge = false) {
        std::vector<T> items;
        items.push_back(std::move(item));
        InsertItems(index, std::move(items), freezeEndEdge);
    }
    void InsertOneAtStart(T item, bool freezeEndEdge = false) {
        InsertOne(0, std::move(item), freezeEndEdge);
    }
    void InsertOneAtEnd(T item, bool freezeEndEdge = false) {
        InsertOne(Count(), std::move(item), freezeEndEdge);
    }
    void InsertItems(int index, std::vector<T> items, bool freezeEndEdge = false) {
        index = std::clamp(index, 0, Count());
        const int count = static_cast<int>(items.size());
        items_.insert(items_.begin() + index, std::make_move_iterator(items.begin()),
                      std::make_move_iterator(items.end()));
        if (ListAdapterBase* adapter = adapter_.Get(); adapter != nullptr && count > 0) {
            adapter->InsertItems(index, count, freezeEndEdge, keepVelocity_);
        }
    }
    void RemoveOne(int index, bool freezeEndEdge = false) { RemoveItems(index, 1, freezeEndEdge); }
    // Out of range: nothing.
    void RemoveItems(int index, int count, bool freezeEndEdge = false) {
        if (index < 0 || index >= Count() || count <= 0) {
            return;
        }
        count = std::min(count, Count() - index);
        items_.erase(items_.begin() + index, items_.begin() + index + count);
        if (ListAdapterBase* adapter = adapter_.Get()) {
            adapter->RemoveItems(index, count, freezeEndEdge, keepVelocity_);
        }
    }
    void ResetItems(std::vector<T> items, bool freezeEndEdge = false) {
        items_ = std::move(items);
        if (ListAdapterBase* adapter = adapter_.Get()) {
            adapter->ResetItems(Count(), freezeEndEdge, keepVelocity_);
        }
    }
    void Clear() { ResetItems({}); }

private:
    Engine::Ref<ListAdapterBase> adapter_;
    bool keepVelocity_;
    std::vector<T> items_;
};

}  // namespace Tovak::Framework
