/*
 * Keeps row objects for the items that cross the viewport and hands them from item to item as the
 * content scrolls. Known item sizes feed a table of starts that is rebuilt on demand; RangeIn
 * searches it, BindVisible gives holders to the rows in range, and MeasureVisible writes real
 * sizes back. As new sizes can change the range, Refresh repeats the two steps. The shared state
 * keeps the shown holders in ascending item order and the hidden ones in a bin. Until Init
 * succeeds, ChangeItemsCount records sizes but Refresh and the scroll calls do nothing.
 */
#include "framework/list/ListAdapterBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Framework {

namespace {

// Binding and measuring settle within a few passes; the cap keeps a row that changes its size at every
// measurement from holding the frame.
constexpr int MaxRefreshPasses = 8;

}  // namespace

ListAdapterBase::~ListAdapterBase() = default;

// Does nothing once it has succeeded. A failed check leaves the flag unset, so a later call tries
// again.
void ListAdapterBase::Init() {
    State& state = *state_;
    if (state.initialized) {
        return;
    }
    Engine::ScrollRect* scroll = Object().GetComponent<Engine::ScrollRect>();
    if (scroll == nullptr || scroll->Content() == nullptr || scroll->ViewRect() == nullptr) {
        Framework::Log::Error(
            "A recycling list needs a scroll rect with a content and a viewport on its object");
        return;
    }
    const ListParams& params = BaseParameters();
    if (params.itemPrefab.Get() == nullptr) {
        Framework::Log::Error("A recycling list needs a row template");
        return;
    }
    scrollRect_ = scroll;
    scroll->SetVertical(Vertical());
    scroll->SetHorizontal(!Vertical());
    Engine::RectTransform& content = *scroll->Content();
    if (Vertical()) {
        // Pinned to the top edge with the pivot at the top, the content's anchored y equals the
        // distance scrolled, which ContentOffset relies on. The horizontal branch does the same at
        // the left edge.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetAnchoredPosition({0, 0});
        content.SetSizeDeltaX(0);
    } else {
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
        content.SetAnchoredPosition({0, 0});
        content.SetSizeDeltaY(0);
    }
    // The template itself stays hidden; ItemViewsHolder::Init activates each copy.
    params.itemPrefab->Object().SetActive(false);
    // Must be set before the Refresh below, which returns at once while it is false.
    state.initialized = true;
    state.viewportSize = ViewportSize();
    state.listened = scroll;
    // The listener captures this, so OnDestroy has to remove it.
    state.scrollListener = scroll->OnValueChanged().Add([this](Engine::Vector2) { Refresh(); });
    InvalidateStartsFrom(0);
    UpdateContentSize();
    Refresh();
}

void ListAdapterBase::OnStart() {
    Init();
}

Engine::RectTransform* ListAdapterBase::Content() const {
    Engine::ScrollRect* scroll = scrollRect_.Get();
    return scroll != nullptr ? scroll->Content() : nullptr;
}

float ListAdapterBase::ContentOffset() const {
    const Engine::RectTransform* content = Content();
    if (content == nullptr) {
        return 0;
    }
    // The offset grows towards the end of the list in both directions. A horizontal content moves
    // left as it scrolls, so an anchored x of -300 is an offset of 300.
    return Vertical() ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

void ListAdapterBase::SetContentOffset(float offset) {
    if (Engine::RectTransform* content = Content()) {
        if (Vertical()) {
            content->SetAnchoredPositionY(offset);
        } else {
            content->SetAnchoredPositionX(-offset);
        }
    }
}

float ListAdapterBase::ViewportSize() const {
    Engine::ScrollRect* scroll = scrollRect_.Get();
    // Covers a call made while scrollRect_ is empty, such as before Init has stored it.
    if (scroll == nullptr) {
        scroll = Object().GetComponent<Engine::ScrollRect>();
    }
    const Engine::RectTransform* view = scroll != nullptr ? scroll->ViewRect() : nullptr;
    if (view == nullptr) {
        return 0;
    }
    return Vertical() ? view->Height() : view->Width();
}

void ListAdapterBase::InvalidateStartsFrom(int itemIndex) {
    State& state = *state_;
    // validStarts counts the leading entries of the table that are still right. Taking the minimum
    // keeps an earlier, lower mark when a later row is invalidated afterwards.
    state.validStarts = std::min(state.validStarts, static_cast<std::size_t>(std::max(itemIndex, 0)));
}

// Recomputes the table from the first stale entry on, each start being the previous start plus
// that row's size and the spacing. Sizes 100, 50 and 80 with a spacing of 10 give 0, 110 and 170.
// The start padding is left out here and added by ItemStart.
void ListAdapterBase::EnsureStarts() const {
    State& state = *state_;
    const std::size_t count = state.sizes.size();
    state.starts.resize(count);
    const double spacing = BaseParameters().spacing;
    for (std::size_t i = state.validStarts; i < count; ++i) {
        state.starts[i] = i == 0 ? 0.0 : state.starts[i - 1] + state.sizes[i - 1] + spacing;
    }
    state.validStarts = count;
}

float ListAdapterBase::ItemStart(int itemIndex) const {
    EnsureStarts();
    const ListParams& params = BaseParameters();
    const float padStart = static_cast<float>(Vertical() ? params.padding.top : params.padding.left);
    // The index must belong to an existing item; at() throws for one outside the table.
    return padStart + static_cast<float>(state_->starts.at(static_cast<std::size_t>(itemIndex)));
}

float ListAdapterBase::ContentSize() const {
    const ListParams& params = BaseParameters();
    const float padding =
        static_cast<float>(Vertical() ? params.padding.Vertical() : params.padding.Horizontal());
    const int count = GetItemsCount();
    if (count == 0) {
        return padding;
    }
    // The difference of the two starts cancels the start padding inside ItemStart, so padding
    // counts once, and no spacing follows the last row. Sizes 100, 50 and 80 with a spacing of 10
    // and 20 of padding in all give 20 + 170 + 80 = 270.
    return padding + (ItemStart(count - 1) - ItemStart(0)) + ItemSize(count - 1);
}

float ListAdapterBase::MaxContentOffset() const {
    // Content shorter than the viewport gives 0, so such a list cannot be scrolled.
    return std::max(0.0f, ContentSize() - ViewportSize());
}

void ListAdapterBase::ClampContentOffset() {
    SetContentOffset(std::clamp(ContentOffset(), 0.0f, MaxContentOffset()));
}

void ListAdapterBase::UpdateContentSize() {
    if (Engine::RectTransform* content = Content()) {
        if (Vertical()) {
            content->SetSizeDeltaY(ContentSize());
        } else {
            content->SetSizeDeltaX(ContentSize());
        }
    }
}

// Returns the first and last item that overlap the window, both inclusive, by two binary searches
// that rely on starts and ends ascending. With sizes 100, 50 and 80, a spacing of 10 and no
// padding, the window 105 to 175 gives {1, 2}. The window 102 to 108 lies in a gap and gives {1,
// 0}, which callers read as empty because last is below first.
std::pair<int, int> ListAdapterBase::RangeIn(float from, float to) const {
    const int count = GetItemsCount();
    if (count == 0 || to <= from) {
        return {0, -1};
    }
    EnsureStarts();
    int low = 0;
    int high = count;
    // The first row whose end passes `from`.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        // A row that ends exactly at `from` is out, as is one that starts exactly at `to` in the
        // second search.
        if (ItemStart(middle) + ItemSize(middle) > from) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const int first = low;
    low = first;
    high = count;
    // The first row that starts at or after `to`.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (ItemStart(middle) < to) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return {first, low - 1};
}

void ListAdapterBase::PlaceRow(ItemViewsHolder& holder) const {
    Engine::RectTransform* root = holder.Root();
    if (root == nullptr) {
        return;
    }
    const ListParams& params = BaseParameters();
    const Engine::RectOffset& padding = params.padding;
    const float start = ItemStart(holder.ItemIndex);
    const float size = ItemSize(holder.ItemIndex);
    if (Vertical()) {
        root->SetAnchors({0, 1}, {1, 1});
        root->SetPivot({0.5f, 1});
        // The row stretches across the content, so the negative size delta takes both paddings off
        // its width and the shift centres it between them. Left 30 and right 10 in a content 400
        // wide give a shift of 10 and a width of 360, from 30 to 390. The start is negated because
        // y points up while rows run down.
        root->SetAnchoredPosition({static_cast<float>(padding.left - padding.right) / 2, -start});
        root->SetSizeDelta({-static_cast<float>(padding.Horizontal()), size});
    } else {
        root->SetAnchors({0, 0}, {0, 1});
        root->SetPivot({0, 0.5f});
        // Bottom minus top, as y points up: a larger top padding moves the row down.
        root->SetAnchoredPosition({start, static_cast<float>(padding.bottom - padding.top) / 2});
        root->SetSizeDelta({size, -static_cast<float>(padding.Vertical())});
    }
}

void ListAdapterBase::Refresh() {
    State& state = *state_;
    // Moving the content or filling a row can call back into Refresh through the scroll listener
    // or a hook. The nested call returns here and the running loop carries on.
    if (!state.initialized || state.refreshing) {
        return;
    }
    state.refreshing = true;
    for (int pass = 0; pass < MaxRefreshPasses; ++pass) {
        bool changed = BindVisible();
        if (state.measurePending) {
            // Cleared before measuring, so a request made by a hook during the measurement sets it
            // again and earns another pass.
            state.measurePending = false;
            // MeasureVisible stands first because || would skip it when binding has already
            // changed something.
            changed = MeasureVisible() || changed;
        }
        if (!changed && !state.measurePending) {
            break;
        }
    }
    // Drops a request left over when the cap was reached; otherwise OnLateUpdate would refresh
    // again in the next frame because of it.
    state.measurePending = false;
    // Done after the last pass, so a row binned in one pass can still be taken back in the next.
    TrimBin();
    state.refreshing = false;
    // Reported once the refreshing flag is down, so a listener that changes the list gets a
    // Refresh that runs.
    ReportScroll();
}

// Returns true when a row left the range or was bound to an item. With rows 3 to 6 shown and a new
// range of 4 to 7, the holders of 4, 5 and 6 stay and the holder of 3 is filled again for 7.
bool ListAdapterBase::BindVisible() {
    State& state = *state_;
    const float offset = ContentOffset();
    const auto [first, last] = RangeIn(offset, offset + ViewportSize());
    bool changed = false;
    std::vector<std::unique_ptr<ItemViewsHolder>> kept;
    // Rows out of sight go to the rows coming into sight first, as they are (still shown), last out first
    // in, as the bin would hand them back: a line scrolling one row out and another in shows and hides no
    // object, so the world's structure stays as it was.
    std::vector<std::unique_ptr<ItemViewsHolder>> leaving;
    for (auto& holder : state.visible) {
        if (holder->ItemIndex >= first && holder->ItemIndex <= last) {
            kept.push_back(std::move(holder));
        } else {
            leaving.push_back(std::move(holder));
            changed = true;
        }
    }
    state.visible.clear();
    std::size_t next = 0;
    for (int index = first; index <= last; ++index) {
        // The kept holders are in ascending order, as the visible list was, so one cursor walking
        // along with the index finds each of them.
        if (next < kept.size() && kept[next]->ItemIndex == index) {
            // A kept row is placed again but not filled again: an insert or a removal may have
            // moved its start while its item stayed the same.
            PlaceRow(*kept[next]);
            state.visible.push_back(std::move(kept[next]));
            ++next;
            continue;
        }
        std::unique_ptr<ItemViewsHolder> holder;
        if (!leaving.empty()) {
            holder = std::move(leaving.back());
            leaving.pop_back();
        } else if (!state.bin.empty()) {
            holder = std::move(state.bin.back());
            state.bin.pop_back();
            if (Engine::RectTransform* root = holder->Root()) {
                // Rows from the bin were hidden by Recycle; those taken from the leaving ones are
                // still active.
                root->Object().SetActive(true);
            }
        } else {
            holder = CreateHolder(index);
        }
        holder->ItemIndex = index;
        // A request made for the holder's previous item must not carry over to the new one.
        // UpdateHolder may ask again.
        holder->MeasurePending = false;
        PlaceRow(*holder);
        ItemViewsHolder& bound = *holder;
        // Joins the visible list before UpdateHolder, so that a ScheduleMeasureVisibleItems call
        // made while filling the row marks this row too. The reference taken above stays valid
        // because the holder itself does not move.
        state.visible.push_back(std::move(holder));
        UpdateHolder(bound);
        changed = true;
    }
    for (auto& holder : leaving) {
        Recycle(std::move(holder));
    }
    return changed;
}

// Measures the marked rows and returns true if a stored size changed, which makes Refresh bind
// again with the new range.
bool ListAdapterBase::MeasureVisible() {
    State& state = *state_;
    if (state.visible.empty()) {
        return false;
    }
    // The anchor and the end test are read before any size changes, since they describe where the
    // list stood on screen.
    const int anchorIndex = state.visible.front()->ItemIndex;
    const float anchorOnScreen = ItemStart(anchorIndex) - ContentOffset();
    // The first condition keeps content that fits the viewport from counting as scrolled to its
    // end: offset and maximum are both 0 there, and a list outgrowing the viewport would jump to
    // its bottom.
    const bool atEnd = MaxContentOffset() > 0 && ContentOffset() >= MaxContentOffset() - 0.01f;
    bool changed = false;
    for (auto& holder : state.visible) {
        Engine::RectTransform* root = holder->Root();
        if (root == nullptr || !holder->MeasurePending) {
            continue;
        }
        holder->MeasurePending = false;
        holder->MarkForRebuild();
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
        // Read before UnmarkForRebuild, while the size fitter still drives the row.
        const float size = Vertical() ? root->Height() : root->Width();
        HolderSizeChangedBeforeTwinPass(*holder);
        holder->UnmarkForRebuild();
        float& known = state.sizes.at(static_cast<std::size_t>(holder->ItemIndex));
        // Differences up to 0.01 are taken as rounding, so they cause no further pass.
        if (std::fabs(known - size) > 0.01f) {
            known = size;
            InvalidateStartsFrom(holder->ItemIndex);
            changed = true;
        }
    }
    if (changed) {
        UpdateContentSize();
        // A list that stood at its end stays there as its rows grow; otherwise the first visible
        // row keeps its distance from the viewport's start.
        SetContentOffset(atEnd ? MaxContentOffset() : ItemStart(anchorIndex) - anchorOnScreen);
        // Rows behind a resized one have new starts, so all of them are placed again.
        for (auto& holder : state.visible) {
            PlaceRow(*holder);
        }
    }
    return changed;
}

void ListAdapterBase::Recycle(std::unique_ptr<ItemViewsHolder> holder) {
    if (Engine::RectTransform* root = holder->Root()) {
        root->Object().SetActive(false);
    }
    // BindVisible takes holders from the back, so the row hidden last is reused first.
    state_->bin.push_back(std::move(holder));
}

// Both hooks run before the object is destroyed, so they can still reach the row's views.
void ListAdapterBase::DestroyHolder(ItemViewsHolder& holder) {
    BeforeHolderDestroyed(holder);
    holder.OnBeforeDestroy();
    if (Engine::RectTransform* root = holder.Root()) {
        root->Object().Destroy();
    }
}

void ListAdapterBase::TrimBin() {
    State& state = *state_;
    // A negative capacity counts as 0, which empties the bin after each refresh.
    const auto capacity = static_cast<std::size_t>(std::max(0, BaseParameters().recycleBinCapacity));
    while (state.bin.size() > capacity) {
        std::unique_ptr<ItemViewsHolder> holder = std::move(state.bin.back());
        state.bin.pop_back();
        DestroyHolder(*holder);
    }
}

// Changes the stored sizes first, then corrects the offset so that the shown rows stay in place,
// and last lets Refresh fill the gaps. Before Init has succeeded, only the stored sizes matter,
// and Init lays them out later.
void ListAdapterBase::ChangeItemsCount(ItemCountChangeMode mode, int count, int index, bool freezeEndEdge,
                                       bool keepVelocity) {
    State& state = *state_;
    const float defaultSize = BaseParameters().defaultItemSize;
    const int previousCount = GetItemsCount();
    // The old offset, size and anchor position are taken before the sizes change, as the
    // corrections below compare against them.
    const float previousOffset = ContentOffset();
    const float previousSize = state.initialized ? ContentSize() : 0;
    int anchorIndex = state.visible.empty() ? -1 : state.visible.front()->ItemIndex;
    const float anchorOnScreen = anchorIndex >= 0 ? ItemStart(anchorIndex) - previousOffset : 0;
    count = std::max(count, 0);
    switch (mode) {
        case ItemCountChangeMode::Reset: {
            // Measured sizes are forgotten: each item counts as the default size until it is
            // measured again.
            state.sizes.assign(static_cast<std::size_t>(count), defaultSize);
            InvalidateStartsFrom(0);
            // With all rows in the bin, the next Refresh fills each shown row anew, even for an
            // index that was visible before.
            std::vector<std::unique_ptr<ItemViewsHolder>> shown = std::move(state.visible);
            state.visible.clear();
            for (auto& holder : shown) {
                Recycle(std::move(holder));
            }
            anchorIndex = -1;
            break;
        }
        case ItemCountChangeMode::Insert: {
            // An index at or past the end appends.
            index = std::clamp(index, 0, previousCount);
            state.sizes.insert(state.sizes.begin() + index, static_cast<std::size_t>(count), defaultSize);
            InvalidateStartsFrom(index);
            // Rows inserted at or before the anchor push it back. Two rows of 50 inserted at 0
            // without spacing turn anchor 5 into 7, and the offset then grows by 100, so the
            // picture stands still.
            if (anchorIndex >= index) {
                anchorIndex += count;
            }
            for (auto& holder : state.visible) {
                if (holder->ItemIndex >= index) {
                    const int previous = holder->ItemIndex;
                    // The holder still shows the same item under a new number, so it is not filled
                    // again; the hook lets a subclass update what depends on the index.
                    holder->ItemIndex += count;
                    HolderIndexShifted(*holder, previous, holder->ItemIndex, true);
                }
            }
            break;
        }
        case ItemCountChangeMode::Remove: {
            if (index < 0 || index >= previousCount) {
                // An index that names no item leaves the list as it was.
                return;
            }
            // Cut at the end of the list: removing 5 at index 8 of 10 removes 2.
            count = std::min(count, previousCount - index);
            state.sizes.erase(state.sizes.begin() + index, state.sizes.begin() + index + count);
            InvalidateStartsFrom(index);
            if (anchorIndex >= index + count) {
                anchorIndex -= count;
            } else if (anchorIndex >= index) {
                // The anchor row is among the removed ones, so there is nothing to hold in place;
                // the offset stays and is clamped below.
                anchorIndex = -1;
            }
            std::vector<std::unique_ptr<ItemViewsHolder>> shown = std::move(state.visible);
            state.visible.clear();
            // Rows after the removed range move down by count, rows inside it go to the bin and
            // rows before it stay, which keeps the visible list ascending.
            for (auto& holder : shown) {
                if (holder->ItemIndex >= index + count) {
                    const int previous = holder->ItemIndex;
                    holder->ItemIndex -= count;
                    HolderIndexShifted(*holder, previous, holder->ItemIndex, false);
                    state.visible.push_back(std::move(holder));
                } else if (holder->ItemIndex >= index) {
                    Recycle(std::move(holder));
                } else {
                    state.visible.push_back(std::move(holder));
                }
            }
            break;
        }
    }
    if (!state.initialized) {
        return;
    }
    UpdateContentSize();
    if (freezeEndEdge) {
        // Keeps the distance to the content's end. An offset of 300 in 1000 becomes 500 when the
        // size grows to 1200, with 700 remaining both times.
        SetContentOffset(previousOffset + (ContentSize() - previousSize));
    } else if (anchorIndex >= 0) {
        SetContentOffset(ItemStart(anchorIndex) - anchorOnScreen);
    }
    // After a removal the old offset may lie past the new end.
    ClampContentOffset();
    if (std::fabs(ContentOffset() - previousOffset) > 0.001f) {
        RebaseDrag(ContentOffset() - previousOffset);
    }
    if (!keepVelocity) {
        if (Engine::ScrollRect* scroll = scrollRect_.Get()) {
            scroll->StopMovement();
        }
    }
    Refresh();
}

// Finds the offset that puts the point at itemPivot of the row onto the point at viewportOffset of
// the viewport, both as fractions. A row starting at 600 with size 100, in a viewport of 400 and
// with 0.5 for both, gives 600 + 50 - 200 = 450, which centres it. Near either end of the list the
// clamp wins over the alignment.
float ListAdapterBase::ComputeScrollTarget(int itemIndex, float viewportOffset, float itemPivot) const {
    const float target =
        ItemStart(itemIndex) + itemPivot * ItemSize(itemIndex) - viewportOffset * ViewportSize();
    return std::clamp(target, 0.0f, MaxContentOffset());
}

bool ListAdapterBase::ScrollTo(int itemIndex, float viewportOffset, float itemPivot) {
    if (!state_->initialized || itemIndex < 0 || itemIndex >= GetItemsCount()) {
        return false;
    }
    // A tween left running would move the content away again at its next step.
    CancelSmoothScroll();
    if (Engine::ScrollRect* scroll = scrollRect_.Get()) {
        scroll->StopMovement();
    }
    // Rows measured on the way move the target; a few passes settle it.
    for (int pass = 0; pass < 3; ++pass) {
        SetContentOffset(ComputeScrollTarget(itemIndex, viewportOffset, itemPivot));
        Refresh();
        if (std::fabs(ContentOffset() - ComputeScrollTarget(itemIndex, viewportOffset, itemPivot)) < 0.5f) {
            break;
        }
    }
    return true;
}

bool ListAdapterBase::SmoothScrollTo(int itemIndex, float duration, float viewportOffset, float itemPivot,
                                     std::function<void()> done) {
    if (!state_->initialized || itemIndex < 0 || itemIndex >= GetItemsCount()) {
        return false;
    }
    CancelSmoothScroll();
    // The starting offset stays fixed while the target may move, so progress 1 still lands on the
    // newest target.
    const float from = ContentOffset();
    auto step = [this, from, itemIndex, viewportOffset, itemPivot](float progress) {
        if (Engine::ScrollRect* scroll = scrollRect_.Get()) {
            // Stops the scroll rect's own motion, which would otherwise add to the tween's.
            scroll->StopMovement();
        }
        // The target is read at each step: rows measured on the way move it.
        const float target = ComputeScrollTarget(itemIndex, viewportOffset, itemPivot);
        SetContentOffset(from + (target - from) * progress);
        Refresh();
    };
    state_->smoothScroll =
        Tween::Value<float>(0, 1, duration, step)
            .SetTarget(*this)
            .OnComplete([this, itemIndex, viewportOffset, itemPivot, done = std::move(done)] {
                // The Refresh of the last step may have measured rows and moved the target, so the
                // final place is set once more before done runs.
                SetContentOffset(ComputeScrollTarget(itemIndex, viewportOffset, itemPivot));
                Refresh();
                if (done) {
                    done();
                }
            });
    return true;
}

void ListAdapterBase::CancelSmoothScroll() {
    Tween::Tweener& running = state_->smoothScroll;
    if (running.IsActive()) {
        running.Kill();
    }
    running = {};
}

// Fills the shown rows again in place, for items whose data changed while their number did not.
// Refresh then handles any measurement the rows asked for.
void ListAdapterBase::ForceRefresh() {
    for (auto& holder : state_->visible) {
        UpdateHolder(*holder);
    }
    Refresh();
}

// The holder pointers still belong to the list, and a later Refresh may give a holder to another
// item, so they should not be kept.
std::vector<VisibleItem> ListAdapterBase::VisibleItems() const {
    std::vector<VisibleItem> items;
    items.reserve(state_->visible.size());
    for (const auto& holder : state_->visible) {
        items.push_back(
            {holder.get(), holder->ItemIndex, ItemStart(holder->ItemIndex), ItemSize(holder->ItemIndex)});
    }
    return items;
}

int ListAdapterBase::LastVisibleItemIndex() const {
    return state_->visible.empty() ? -1 : state_->visible.back()->ItemIndex;
}

ItemViewsHolder* ListAdapterBase::GetBaseItemViewsHolderIfVisible(int itemIndex) const {
    for (const auto& holder : state_->visible) {
        if (holder->ItemIndex == itemIndex) {
            return holder.get();
        }
    }
    return nullptr;
}

void ListAdapterBase::ReportScroll() {
    State& state = *state_;
    const float offset = ContentOffset();
    if (offset != state.lastReportedOffset) {
        // Stored before the event is raised, so a listener that triggers another report at the
        // same offset does not raise it again.
        state.lastReportedOffset = offset;
        scrollPositionChanged_->RaiseSafe(offset);
    }
}

void ListAdapterBase::OnBeginDrag(Engine::PointerEventData& eventData) {
    // Shares the event so that RebaseDrag can reach it between drag steps. The position is copied
    // apart because the event's own may have moved on by then.
    state_->drag = eventData.Share();
    state_->dragPosition = eventData.position;
}

void ListAdapterBase::OnDrag(Engine::PointerEventData& eventData) {
    state_->drag = eventData.Share();
    state_->dragPosition = eventData.position;
}

void ListAdapterBase::OnEndDrag(Engine::PointerEventData&) {
    state_->drag.reset();
}

// Called after the offset has been corrected, because the restarted drag has to begin from the
// content's new place. Outside a drag it does nothing.
void ListAdapterBase::RebaseDrag(float offsetShift) {
    Engine::ScrollRect* scroll = scrollRect_.Get();
    const std::shared_ptr<Engine::PointerEventData>& drag = state_->drag;
    // The scroll rect places a dragged content at its start position plus the pointer's move; without a new
    // start, its next drag step would put back the rows an insert or a removal before them shifted.
    if (scroll != nullptr && drag != nullptr && scroll->IsDragging()) {
        // From the pointer's place at the last step the scroll rect followed, not a newer one.
        const Engine::Vector2 now = drag->position;
        drag->position = state_->dragPosition;
        scroll->OnBeginDrag(*drag);
        drag->position = now;
        // A vertical content's anchored y is the offset; a horizontal one's x is its negative.
        state_->dragShift += Vertical() ? offsetShift : -offsetShift;
    }
}

void ListAdapterBase::TakeDragShiftOutOfVelocity() {
    State& state = *state_;
    const float shift = state.dragShift;
    // Cleared before the checks, so a shift that cannot be applied this frame does not leak into a
    // later one.
    state.dragShift = 0;
    Engine::ScrollRect* scroll = scrollRect_.Get();
    if (shift == 0 || scroll == nullptr || !scroll->IsDragging() || !scroll->Inertia()) {
        return;
    }
    const auto deltaTime = static_cast<float>(Object().World()->Loop().UnscaledDeltaTime());
    if (deltaTime <= 0) {
        return;
    }
    // The scroll rect blends each frame's move into its estimate by deltaTime * 10: the rows' share goes.
    const float share = std::min(deltaTime * 10, 1.0f);
    Engine::Vector2 velocity = scroll->Velocity();
    (Vertical() ? velocity.y : velocity.x) -= share * shift / deltaTime;
    scroll->SetVelocity(velocity);
}

// Needs both flags: the list's makes Refresh measure at all, and the rows' pick which ones. The
// measuring happens in the next pass of a running Refresh, or in a later Refresh.
void ListAdapterBase::ScheduleMeasureVisibleItems() {
    for (auto& holder : state_->visible) {
        holder->MeasurePending = true;
    }
    state_->measurePending = true;
}

void ListAdapterBase::RebuildForViewportSize() {
    ScheduleMeasureVisibleItems();
    Refresh();
}

void ListAdapterBase::OnLateUpdate() {
    State& state = *state_;
    if (!state.initialized) {
        return;
    }
    TakeDragShiftOutOfVelocity();
    const float viewport = ViewportSize();
    if (std::fabs(viewport - state.viewportSize) > 0.01f) {
        state.viewportSize = viewport;
        RebuildForViewportSize();
    } else if (state.measurePending || ContentOffset() != state.lastReportedOffset) {
        Refresh();
    }
}

// Row cleanup runs here because the hooks are virtual: by the time the base destructor runs, the
// derived list's overrides are gone. The tween and the listener go first, so that neither calls
// into the list while its rows are being destroyed.
void ListAdapterBase::OnDestroy() {
    State& state = *state_;
    CancelSmoothScroll();
    // Empty when Init did not succeed, in which case there is no listener to remove.
    if (Engine::ScrollRect* scroll = state.listened.Get()) {
        scroll->OnValueChanged().Remove(state.scrollListener);
    }
    state.listened.Reset();
    for (auto* holders : {&state.visible, &state.bin}) {
        for (auto& holder : *holders) {
            DestroyHolder(*holder);
        }
        holders->clear();
    }
}

}  // namespace Tovak::Framework
