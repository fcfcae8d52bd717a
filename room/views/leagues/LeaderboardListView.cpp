/*
 * Fills the slots of a recycling list with pooled league rows or spacers. SetPools must come
 * before SetEntries, which stores the entries and resets the list; the base adapter then asks for
 * holders and has UpdateViewsHolder fill them by index. A holder keeps at most one row or spacer,
 * which goes back to its pool when the entry's kind changes or the holder is destroyed.
 */
#include "room/views/leagues/LeaderboardListView.h"

#include <utility>

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/LeaderboardItem.pb.h"

namespace Tovak::Application::Views {
namespace {

// Puts the pooled row into the slot, filling it.
void PlaceIn(Engine::SceneObject& row, Engine::RectTransform& slot) {
    // A pooled object still carries the layout of its last slot, so all of it is set again.
    // Anchors at opposite corners with no size delta make it match its parent: in a 600 by 120
    // slot the row is 600 by 120.
    row.SetParent(&slot.Object(), false);
    auto& rect = static_cast<Engine::RectTransform&>(row.Transform());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    rect.SetLocalScale({1, 1, 1});
}

}  // namespace

void LeaderboardListView::SetPools(std::shared_ptr<LeaderboardPlaceItemView::Pool> rows,
                                   std::shared_ptr<LeaderboardEmptyPlaceItemView::Pool> spacers,
                                   std::shared_ptr<Framework::IImageViewModel> images,
                                   std::shared_ptr<IPlayerViewModel> player) {
    rows_ = std::move(rows);
    spacers_ = std::move(spacers);
    images_ = std::move(images);
    player_ = std::move(player);
}

void LeaderboardListView::OnStart() {
    Parameters().itemPrefab = _slot;
    ListAdapter::OnStart();
}

void LeaderboardListView::SetEntries(std::vector<LeaderboardEntry> entries) {
    // Stored before the reset, because UpdateViewsHolder reads the entries by index.
    entries_ = std::move(entries);
    // Set here as well as in OnStart, so entries can be given before the view has started.
    Parameters().itemPrefab = _slot;
    Init();
    ScrollTo(0);
    ResetItems(static_cast<int>(entries_.size()));
}

// Null for a spacer as well as for an entry out of sight. The row goes back to the pool when its
// slot does, so callers should not hold on to the pointer.
LeaderboardPlaceItemView* LeaderboardListView::RowIfVisible(int index) const {
    LeaderboardSlotHolder* holder = GetItemViewsHolderIfVisible(index);
    return holder != nullptr ? holder->row.get() : nullptr;
}

bool LeaderboardListView::IsSpacerVisible(int index) const {
    LeaderboardSlotHolder* holder = GetItemViewsHolderIfVisible(index);
    return holder != nullptr && holder->spacer != nullptr;
}

std::unique_ptr<LeaderboardSlotHolder> LeaderboardListView::CreateViewsHolder(int itemIndex) {
    // The holder starts with neither row nor spacer; UpdateViewsHolder takes the one its entry
    // needs.
    return MakeHolderFromPrefab(itemIndex, std::make_unique<LeaderboardSlotHolder>());
}

void LeaderboardListView::UpdateViewsHolder(LeaderboardSlotHolder& holder) {
    Engine::RectTransform* slot = holder.Root();
    // With 5 entries, indices 0 to 4 pass and 5 is left alone.
    if (slot == nullptr || holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(entries_.size())) {
        return;
    }
    const LeaderboardEntry& entry = entries_[static_cast<std::size_t>(holder.ItemIndex)];
    if (entry.IsSpacer()) {
        GiveBackRow(holder);
        if (holder.spacer == nullptr && spacers_ != nullptr) {
            holder.spacer = spacers_->Spawn();
            PlaceIn(holder.spacer->Object(), *slot);
        }
        return;
    }
    GiveBackSpacer(holder);
    // A slot that already has a row keeps it and just gets the new entry's data, which saves a
    // trip through the pool while scrolling.
    if (holder.row == nullptr) {
        if (rows_ == nullptr) {
            Framework::Log::Error("The league list has no pool of rows");
            return;
        }
        holder.row = rows_->Spawn();
        PlaceIn(holder.row->Object(), *slot);
    }
    holder.row->SetData(*entry.item);
    holder.row->ShowFaceOf(*entry.item, images_.get(), player_.get());
}

void LeaderboardListView::OnBeforeDestroyViewsHolder(LeaderboardSlotHolder& holder) {
    // Both calls are harmless on an empty holder, so the kind need not be checked.
    GiveBackRow(holder);
    GiveBackSpacer(holder);
}

void LeaderboardListView::GiveBackRow(LeaderboardSlotHolder& holder) {
    if (holder.row != nullptr && rows_ != nullptr) {
        rows_->Despawn(holder.row);
    }
    // The reference is dropped even without a pool, so the holder never keeps a row it has given
    // back.
    holder.row.reset();
}

void LeaderboardListView::GiveBackSpacer(LeaderboardSlotHolder& holder) {
    if (holder.spacer != nullptr && spacers_ != nullptr) {
        spacers_->Despawn(holder.spacer);
    }
    holder.spacer.reset();
}

}  // namespace Tovak::Application::Views
