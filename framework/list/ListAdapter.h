#pragma once

#include <memory>
#include <type_traits>

#include "framework/list/ListAdapterBase.h"

namespace Tovak::Framework {

// A recycling list with its settings type and its row holder type. A list makes its holders
// (CreateViewsHolder: a holder Init-ed from the settings' row template under the content) and fills them
// (UpdateViewsHolder: from the item at the holder's ItemIndex); the other hooks are optional.
template <class TParams, class THolder>
class ListAdapter : public ListAdapterBase {
    static_assert(std::is_base_of_v<ListParams, TParams>, "the settings derive from ListParams");
    static_assert(std::is_base_of_v<ItemViewsHolder, THolder>, "the holders derive from ItemViewsHolder");

public:
    ListAdapter() = default;
    explicit ListAdapter(TParams parameters) : parameters_(std::move(parameters)) {}

    TParams& Parameters() { return parameters_; }
    const TParams& Parameters() const { return parameters_; }
    const ListParams& BaseParameters() const final { return parameters_; }

    THolder* GetItemViewsHolderIfVisible(int itemIndex) const {
        return static_cast<THolder*>(GetBaseItemViewsHolderIfVisible(itemIndex));
    }

protected:
    virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) = 0;
    virtual void UpdateViewsHolder(THolder& holder) = 0;
    // An insert or a remove moved the holder's row to another index; the list has shifted it already.
    virtual void OnItemIndexChangedDueInsertOrRemove(THolder&, int /*previousIndex*/, int /*newIndex*/,
                                                     bool /*wasInsert*/) {}
    virtual void OnBeforeDestroyViewsHolder(THolder&) {}
    // The row was measured; its new size is used right after.
    virtual void OnItemSizeChangedBeforeTwinPass(THolder&) {}

    // Makes a holder of the row template under the content, for the item.
    std::unique_ptr<THolder> MakeHolderFromPrefab(int itemIndex, std::unique_ptr<THolder> holder) {
        holder->Init(*parameters_.itemPrefab, *GetScrollRect()->Content(), itemIndex);
        return holder;
    }

private:
    std::unique_ptr<ItemViewsHolder> CreateHolder(int itemIndex) final {
        return CreateViewsHolder(itemIndex);
    }
    void UpdateHolder(ItemViewsHolder& holder) final { UpdateViewsHolder(static_cast<THolder&>(holder)); }
    void HolderIndexShifted(ItemViewsHolder& holder, int previousIndex, int newIndex, bool wasInsert) final {
        OnItemIndexChangedDueInsertOrRemove(static_cast<THolder&>(holder), previousIndex, newIndex,
                                            wasInsert);
    }
    void BeforeHolderDestroyed(ItemViewsHolder& holder) final {
        OnBeforeDestroyViewsHolder(static_cast<THolder&>(holder));
    }
    void HolderSizeChangedBeforeTwinPass(ItemViewsHolder& holder) final {
        OnItemSizeChangedBeforeTwinPass(static_cast<THolder&>(holder));
    }

    TParams parameters_;
};

}  // namespace Tovak::Framework
