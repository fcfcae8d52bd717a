/*
 * Drives a scroll rect page by page from buttons, swipes and its scrollbar, with ScrollSnapLayout
 * keeping the measurements and the snap. Each late update sizes the items, lays the pages out
 * again if the container's size changed, and then takes one snapping step. Whatever asks for a
 * page ends in StartLerp with that page's anchor, and PageChanged stores the page, sets the
 * buttons and tells the listeners. A drag passes through OnBeginDrag, OnDrag and OnEndDrag, where
 * the speed and direction of the swipe choose the target.
 */
#include "framework/ui/ScrollSnapView.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/ScrollSnapScrollbarHelper.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/layout/LayoutElement.h"

namespace Tovak::Framework {

void ScrollSnapView::OnStart() {
    State& state = *state_;
    state.layout.lerp = false;
    state.layout.direction = direction;
    Engine::ScrollRect* scroll = Object().GetComponent<Engine::ScrollRect>();
    state.scrollRect = scroll;
    state.listContainer = scroll != nullptr ? scroll->Content() : nullptr;
    if (!Ready()) {
        return;
    }
    UpdateListItemsSize();
    UpdateListItemPositions();
    // Reports the first page even when the layout step above found nothing to lay out and so
    // raised no event.
    PageChanged(CurrentPage());
    if (Engine::Button* next = NextButton.Get()) {
        state.nextListener = next->OnClick().Add([this] { NextScreen(); });
    }
    if (Engine::Button* previous = PrevButton.Get()) {
        state.prevListener = previous->OnClick().Add([this] { PreviousScreen(); });
    }
    // Only a bar whose axis scrolls gets a helper, which then calls back into this view.
    const auto help = [this](Engine::Scrollbar* scrollbar, bool scrolls) {
        if (scrollbar != nullptr && scrolls) {
            auto& helper = scrollbar->Object().GetOrAddComponent<ScrollSnapScrollbarHelper>();
            helper.ss = this;
        }
    };
    help(scroll->HorizontalScrollbar(), scroll->Horizontal());
    help(scroll->VerticalScrollbar(), scroll->Vertical());
}

void ScrollSnapView::OnDestroy() {
    State& state = *state_;
    // The listeners capture this view, so they have to go before it does.
    if (Engine::Button* next = NextButton.Get()) {
        next->OnClick().Remove(state.nextListener);
    }
    if (Engine::Button* previous = PrevButton.Get()) {
        previous->OnClick().Remove(state.prevListener);
    }
    for (Engine::Scrollbar* scrollbar :
         {state.scrollRect.Get() != nullptr ? state.scrollRect->HorizontalScrollbar() : nullptr,
          state.scrollRect.Get() != nullptr ? state.scrollRect->VerticalScrollbar() : nullptr}) {
        if (scrollbar != nullptr) {
            // Cleared only while it still points here, so a helper since given to another view
            // keeps its link.
            if (auto* helper = scrollbar->Object().GetComponent<ScrollSnapScrollbarHelper>();
                helper != nullptr && helper->ss == this) {
                helper->ss = nullptr;
            }
        }
    }
}

void ScrollSnapView::OnLateUpdate() {
    State& state = *state_;
    if (!Ready()) {
        return;
    }
    UpdateListItemsSize();
    UpdateListItemPositions();
    // The bar has no steps while the list snaps; they come back in the frame of arrival if
    // LinkScrolbarSteps asks for them.
    if (state.layout.lerp) {
        UpdateScrollbar(false);
    }
    bool arrived = false;
    const bool near = state.layout.Step(*state.listContainer,
                                        static_cast<float>(Object().World()->Loop().DeltaTime()), arrived);
    if (arrived) {
        UpdateScrollbar(LinkScrolbarSteps);
    }
    // The list can stay within 10 units for several frames, so listeners may hear the same page
    // more than once during one snap.
    if (near) {
        PageChanged(CurrentPage());
    }
}

void ScrollSnapView::UpdateListItemsSize() {
    State& state = *state_;
    if (!Ready()) {
        return;
    }
    const bool vertical = direction == ScrollDirection::Vertical;
    const auto& view = static_cast<const Engine::RectTransform&>(GetTransform());
    // A view 900 wide showing 3 items gives each 300. A visible count below 1 is taken as 1, which
    // keeps the division valid.
    state.itemSize =
        (vertical ? view.Height() : view.Width()) / static_cast<float>(std::max(ItemsVisibleAtOnce, 1));
    if (LinkScrolrectScrollSensitivity) {
        state.scrollRect->SetScrollSensitivity(state.itemSize);
    }
    const int count = state.layout.itemsCount;
    const Engine::RectTransform& container = *state.listContainer;
    // The count comes from the last layout, so it is 0 before the first one and no item is sized
    // then. A container 1500 wide with 5 items already matches a size of 300 and is left alone.
    if (AutoLayoutItems && count > 0 &&
        (vertical ? container.Height() : container.Width()) / static_cast<float>(count) != state.itemSize) {
        for (Engine::RectTransform* item : ScrollSnapLayout::ActiveItems(container)) {
            auto& element = item->Object().GetOrAddComponent<Engine::LayoutElement>();
            if (vertical) {
                element.SetMinHeight(state.itemSize);
            } else {
                element.SetMinWidth(state.itemSize);
            }
        }
    }
}

void ScrollSnapView::UpdateListItemPositions() {
    State& state = *state_;
    if (!Ready()) {
        return;
    }
    state.layout.direction = direction;
    const bool changed =
        state.layout.Update(*state.scrollRect, *state.listContainer, ItemsVisibleAtOnce, false);
    if (changed) {
        UpdateScrollbar(LinkScrolbarSteps);
        // Has to come before PageChanged, which overwrites startingPage. Measuring left the
        // container at its last page, so reporting first would lose the page the user was on.
        ResetPage();
        PageChanged(CurrentPage());
    }
}

void ScrollSnapView::UpdateScrollbar(bool linkSteps) {
    State& state = *state_;
    if (state.scrollRect.Get() == nullptr) {
        return;
    }
    if (Engine::Scrollbar* scrollbar = state.layout.DirectionScrollbar(*state.scrollRect)) {
        scrollbar->SetNumberOfSteps(linkSteps ? state.layout.pages : 0);
    }
}

void ScrollSnapView::ResetPage() {
    if (Ready()) {
        state_->layout.ResetPage(*state_->scrollRect);
    }
}

int ScrollSnapView::CurrentPage() {
    return Ready() ? state_->layout.CurrentPage(*state_->listContainer) : 0;
}

void ScrollSnapView::PageChanged(int page) {
    State& state = *state_;
    // Remembered so that the next layout returns to this page.
    state.layout.startingPage = page;
    if (Engine::Button* next = NextButton.Get()) {
        next->SetInteractable(page < state.layout.pages - 1);
    }
    if (Engine::Button* previous = PrevButton.Get()) {
        previous->SetInteractable(page > 0);
    }
    _pageChangeEvent->RaiseSafe(page);
}

void ScrollSnapView::ChangePage(int page) {
    if (page < 0 || page >= state_->layout.pages) {
        return;
    }
    // The page is announced as the snap sets off, and again by OnLateUpdate when the list comes
    // near it. A page out of range changes nothing.
    StartLerp(state_->layout.Anchor(page));
    PageChanged(page);
}

void ScrollSnapView::NextScreen() {
    // Brings the anchors up to date before one is used as a target.
    UpdateListItemPositions();
    const int page = CurrentPage();
    if (page < state_->layout.pages - 1) {
        StartLerp(state_->layout.Anchor(page + 1));
        PageChanged(page + 1);
    }
}

void ScrollSnapView::PreviousScreen() {
    UpdateListItemPositions();
    const int page = CurrentPage();
    if (page > 0) {
        StartLerp(state_->layout.Anchor(page - 1));
        PageChanged(page - 1);
    }
}

void ScrollSnapView::NextScreenCommand() {
    State& state = *state_;
    if (state.layout.pageOnDragStart >= state.layout.pages - 1) {
        return;
    }
    // Counts from the page where the drag began, because the drag has already moved the list. With
    // 10 pages and 3 visible, a swipe begun on page 4 goes to 7, and one begun on 8 stops at 9.
    const int target = std::min(state.layout.pages - 1, state.layout.pageOnDragStart + ItemsVisibleAtOnce);
    StartLerp(state.layout.Anchor(target) +
              _lerpTargetOffset * static_cast<float>(state.layout.pageOnDragStart + 1));
    PageChanged(target);
}

void ScrollSnapView::PrevScreenCommand() {
    State& state = *state_;
    if (state.layout.pageOnDragStart <= 0) {
        return;
    }
    // Mirrors the forward swipe: with 3 visible, page 4 goes to 1 and page 2 stops at 0.
    const int target = std::max(0, state.layout.pageOnDragStart - ItemsVisibleAtOnce);
    StartLerp(state.layout.Anchor(target) +
              _lerpTargetOffset * static_cast<float>(state.layout.pageOnDragStart - 1));
    PageChanged(target);
}

void ScrollSnapView::OnBeginDrag(Engine::PointerEventData& eventData) {
    UpdateScrollbar(false);
    state_->layout.BeginDrag(eventData.position, CurrentPage());
}

void ScrollSnapView::OnDrag(Engine::PointerEventData& eventData) {
    // The first step of a drag starts the record afresh, so distance and frames count from this
    // pointer position.
    if (state_->layout.Drag()) {
        OnBeginDrag(eventData);
    }
}

void ScrollSnapView::OnEndDrag(Engine::PointerEventData& eventData) {
    ScrollSnapLayout& layout = state_->layout;
    // Has to run before fastSwipe is read, as it decides that flag for this drag.
    const float delta = layout.EndDrag(eventData.position, UseFastSwipe, FastSwipeThreshold);
    if (UseFastSwipe && layout.fastSwipe) {
        if (delta > 0) {
            NextScreenCommand();
        } else {
            PrevScreenCommand();
        }
        return;
    }
    // A slow drag settles on the page nearest to where it was let go. No page is announced here;
    // OnLateUpdate does so once the list is near its target.
    StartLerp(layout.Anchor(CurrentPage()) + _lerpTargetOffset * static_cast<float>(layout.pageOnDragStart));
}

}  // namespace Tovak::Framework
