#pragma once

#include <memory>
#include <vector>

#include "framework/images/IImageViewModel.h"
#include "framework/list/ListAdapter.h"
#include "room/views/leagues/LeaderboardPlaceItemView.h"

namespace Tovak::Api {
class LeaderboardItem;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// One entry of a league's list: a player's row, or a spacer for places left out.
struct LeaderboardEntry {
    // Null for a spacer.
    std::shared_ptr<const Api::LeaderboardItem> item;

    bool IsSpacer() const { return item == nullptr; }
};

// A slot of the list in sight, holding the row or spacer its entry needs, taken from the overlay's pools;
// a slot that changes kind gives its row back first.
class LeaderboardSlotHolder : public Framework::ItemViewsHolder {
public:
    std::shared_ptr<LeaderboardPlaceItemView> row;
    std::shared_ptr<LeaderboardEmptyPlaceItemView> spacer;
};

// The league's list on the framework's recycling list: only the entries in sight have rows, place rows
// and spacers from the overlay's pools, given back when their slot goes or turns to the other kind.
class LeaderboardListView : public Framework::ListAdapter<Framework::ListParams, LeaderboardSlotHolder> {
public:
    using ListAdapter::ListAdapter;
    LeaderboardListView(const LeaderboardListView& other) : ListAdapter(other), _slot(other._slot) {}

    // The slot template, kept as a reference so that a copy of the pop-up's template points at its own.
    Engine::Ref<Engine::RectTransform> _slot;
    using Level = Di::Level<LeaderboardListView>;
    using References = Engine::References<&LeaderboardListView::_slot>;

    void SetPools(std::shared_ptr<LeaderboardPlaceItemView::Pool> rows,
                  std::shared_ptr<LeaderboardEmptyPlaceItemView::Pool> spacers,
                  std::shared_ptr<Framework::IImageViewModel> images,
                  std::shared_ptr<IPlayerViewModel> player);
    // Shows the entries from the top.
    void SetEntries(std::vector<LeaderboardEntry> entries);
    const std::vector<LeaderboardEntry>& Entries() const { return entries_; }
    // The row shown for the entry, while it is in sight.
    LeaderboardPlaceItemView* RowIfVisible(int index) const;
    bool IsSpacerVisible(int index) const;

protected:
    void OnStart() override;
    std::unique_ptr<LeaderboardSlotHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(LeaderboardSlotHolder& holder) override;
    void OnBeforeDestroyViewsHolder(LeaderboardSlotHolder& holder) override;

private:
    void GiveBackRow(LeaderboardSlotHolder& holder);
    void GiveBackSpacer(LeaderboardSlotHolder& holder);

    std::shared_ptr<LeaderboardPlaceItemView::Pool> rows_;
    std::shared_ptr<LeaderboardEmptyPlaceItemView::Pool> spacers_;
    std::shared_ptr<Framework::IImageViewModel> images_;
    std::shared_ptr<IPlayerViewModel> player_;
    std::vector<LeaderboardEntry> entries_;
};

}  // namespace Tovak::Application::Views
