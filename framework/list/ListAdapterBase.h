#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/list/ItemCountChangeMode.h"
#include "framework/list/ItemViewsHolder.h"
#include "framework/list/ListParams.h"
#include "platform/core/Event.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Framework {

// A row in sight: its holder and where it sits, from the content's start edge along the axis.
struct VisibleItem {
    ItemViewsHolder* holder = nullptr;
    int itemIndex = -1;
    float start = 0;
    float size = 0;
};

// A recycling list over the engine's ScrollRect on the same object: the content holds views only for the
// rows in sight, made from the row template and reused as the list scrolls; a few holders wait aside for
// reuse (ListParams::recycleBinCapacity). The content's size is the sum of the rows' sizes, spacing and
// padding; a row not measured yet counts with the default size.
//
// Rows of different sizes are measured in a second pass: a fill that changes a row's content asks for it
// (ScheduleMeasure); the pass then measures the visible rows so marked from their content (the holder's size
// fitter on only while measuring) and lays the rows out again, keeping the first visible row where it was
// on screen, or the end in sight when the list stood at its end. Changes of the item count keep the rows in
// sight in place too, unless the end edge is held (the content's end then stays where it is in the viewport);
// during a drag as well: the list follows the drags on its object and moves the drag's start with the rows,
// so the rows under the finger stay under it while rows come and go before them, and a release does not fling
// them by the rows that moved (the list's late update runs after its scroll rect's).
//
// The hooks are the virtual operations below; a typed list derives from ListAdapter<TParams, THolder>.
// Scrolling, measuring and binding run on the main thread, in the list's late update and in the calls.
class ListAdapterBase : public Engine::Component,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    ListAdapterBase() = default;
    ListAdapterBase(const ListAdapterBase& other) : Engine::Component(other) {}
    ~ListAdapterBase() override;

    virtual const ListParams& BaseParameters() const = 0;

    // Finds the scroll rect, lays the content out and shows the first rows; the start step runs it when no
    // call has. Again does nothing.
    void Init();
    bool IsInitialized() const { return state_->initialized; }

    int GetItemsCount() const { return static_cast<int>(state_->sizes.size()); }
    // The count changed: the data's operations call it. The base shifts, rebinds and lays out the rows;
    // an override runs its own step and then the base.
    virtual void ChangeItemsCount(ItemCountChangeMode mode, int count, int index = 0,
                                  bool freezeEndEdge = false, bool keepVelocity = false);
    void ResetItems(int count, bool freezeEndEdge = false, bool keepVelocity = false) {
        ChangeItemsCount(ItemCountChangeMode::Reset, count, 0, freezeEndEdge, keepVelocity);
    }
    void InsertItems(int index, int count, bool freezeEndEdge = false, bool keepVelocity = false) {
        ChangeItemsCount(ItemCountChangeMode::Insert, count, index, freezeEndEdge, keepVelocity);
    }
    void RemoveItems(int index, int count, bool freezeEndEdge = false, bool keepVelocity = false) {
        ChangeItemsCount(ItemCountChangeMode::Remove, count, index, freezeEndEdge, keepVelocity);
    }

    // Moves the list at once so that the point at itemPivot (0 its start edge, 1 its end) of the row sits
    // at viewportOffset (0 the viewport's start edge, 1 its end); clamped to the content. False out of range.
    bool ScrollTo(int itemIndex, float viewportOffset = 0, float itemPivot = 0);
    // The same over `duration` seconds, replacing a scroll in progress (whose done is not called); done runs
    // once when it arrives. False out of range (nothing starts, done not called).
    bool SmoothScrollTo(int itemIndex, float duration, float viewportOffset = 0, float itemPivot = 0,
                        std::function<void()> done = {});
    bool IsSmoothScrolling() const { return state_->smoothScroll.IsActive(); }
    void CancelSmoothScroll();

    // Fills every visible row again from its item.
    void ForceRefresh();
    // Measures the row again in the next pass (in the call that made the request, at the latest in the
    // list's late update); the other form measures every visible row.
    void ScheduleMeasure(ItemViewsHolder& holder) {
        holder.MeasurePending = true;
        state_->measurePending = true;
    }
    void ScheduleMeasureVisibleItems();

    std::vector<VisibleItem> VisibleItems() const;
    int VisibleItemsCount() const { return static_cast<int>(state_->visible.size()); }
    // -1 when no row is in sight.
    int LastVisibleItemIndex() const;
    ItemViewsHolder* GetBaseItemViewsHolderIfVisible(int itemIndex) const;
    // Holders alive now: in sight and waiting for reuse.
    int HoldersCount() const { return static_cast<int>(state_->visible.size() + state_->bin.size()); }

    // The scrolled distance from the content's start, in layout units, and the most it can be.
    float ContentOffset() const;
    float MaxContentOffset() const;
    float ContentSize() const;
    float ViewportSize() const;
    float ItemStart(int itemIndex) const;
    float ItemSize(int itemIndex) const { return state_->sizes.at(static_cast<std::size_t>(itemIndex)); }

    Engine::ScrollRect* GetScrollRect() const { return scrollRect_.Get(); }
    // Raised with the scrolled distance whenever the rows moved.
    Core::Event<float>& ScrollPositionChanged() { return *scrollPositionChanged_; }

    // The drags the scroll rect on the same object takes; an override calls the base.
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    // The viewport's size changed: the rows are measured anew, the first visible row kept in place.
    virtual void RebuildForViewportSize();

    // The typed hooks of ListAdapter.
    virtual std::unique_ptr<ItemViewsHolder> CreateHolder(int itemIndex) = 0;
    virtual void UpdateHolder(ItemViewsHolder& holder) = 0;
    virtual void HolderIndexShifted(ItemViewsHolder& holder, int previousIndex, int newIndex,
                                    bool wasInsert) = 0;
    virtual void BeforeHolderDestroyed(ItemViewsHolder& holder) = 0;
    virtual void HolderSizeChangedBeforeTwinPass(ItemViewsHolder& holder) = 0;

private:
    struct State {
        bool initialized = false;
        bool measurePending = false;
        bool refreshing = false;
        std::vector<float> sizes;
        // The start of each row from the content's start, valid below `validStarts`.
        mutable std::vector<double> starts;
        mutable std::size_t validStarts = 0;
        // In item order.
        std::vector<std::unique_ptr<ItemViewsHolder>> visible;
        std::vector<std::unique_ptr<ItemViewsHolder>> bin;
        float viewportSize = -1;
        float lastReportedOffset = -1;
        Tween::Tweener smoothScroll;
        Core::EventHandlerId scrollListener = 0;
        Engine::Ref<Engine::ScrollRect> listened;
        // The drag in progress, its pointer data as last seen.
        std::shared_ptr<Engine::PointerEventData> drag;
        // Where the pointer was at the drag's last step, which the scroll rect has followed.
        Engine::Vector2 dragPosition;
        // How far the rows moved the dragged content this frame, along the axis in the content's anchored
        // position; taken out of the scroll rect's velocity estimate in the late update.
        float dragShift = 0;
    };

    bool Vertical() const { return BaseParameters().axis == ListAxis::Vertical; }
    Engine::RectTransform* Content() const;
    void SetContentOffset(float offset);
    void ClampContentOffset();
    void UpdateContentSize();
    void InvalidateStartsFrom(int itemIndex);
    void EnsureStarts() const;
    // The first and last rows that reach into [from, to): first > last when none.
    std::pair<int, int> RangeIn(float from, float to) const;
    // Binds the rows in sight, measures them when asked, until nothing changes.
    void Refresh();
    bool BindVisible();
    bool MeasureVisible();
    void PlaceRow(ItemViewsHolder& holder) const;
    void Recycle(std::unique_ptr<ItemViewsHolder> holder);
    void DestroyHolder(ItemViewsHolder& holder);
    void TrimBin();
    float ComputeScrollTarget(int itemIndex, float viewportOffset, float itemPivot) const;
    void ReportScroll();
    // The content moved under a drag in progress: the drag goes on from where the content is now.
    void RebaseDrag(float offsetShift);
    void TakeDragShiftOutOfVelocity();

    Engine::Ref<Engine::ScrollRect> scrollRect_;
    mutable Engine::NotCopied<State> state_;
    Engine::NotCopied<Core::Event<float>> scrollPositionChanged_;
};

}  // namespace Tovak::Framework
