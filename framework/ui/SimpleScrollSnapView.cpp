/*
 * Runs a paged view over the ScrollRect on its own object, leaving the geometry and the easing to
 * ScrollSnapLayout. OnStart finds the rect and its content; each late update then refreshes the
 * layout and steps the running lerp. The end of a drag starts a lerp to a page. PageChanged
 * announces a page at once for the screen commands, but for a plain snap only when Step returns
 * true.
 */
#include "framework/ui/SimpleScrollSnapView.h"

#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Framework {

void SimpleScrollSnapView::OnStart() {
    State& state = *state_;
    state.layout.lerp = false;
    Engine::ScrollRect* scroll = Object().GetComponent<Engine::ScrollRect>();
    state.scrollRect = scroll;
    // Without a ScrollRect both references stay empty, so Ready() is false and the later updates
    // do nothing.
    state.listContainer = scroll != nullptr ? scroll->Content() : nullptr;
    if (!Ready()) {
        return;
    }
    UpdateListItemPositions();
    PageChanged(CurrentPage());
}

void SimpleScrollSnapView::OnLateUpdate() {
    State& state = *state_;
    if (!Ready()) {
        return;
    }
    // The layout is refreshed before the step, so the lerp moves the container by the present
    // layout.
    UpdateListItemPositions();
    bool arrived = false;
    if (state.layout.Step(*state.listContainer, static_cast<float>(Object().World()->Loop().DeltaTime()),
                          arrived)) {
        PageChanged(CurrentPage());
    }
}

void SimpleScrollSnapView::UpdateListItemPositions() {
    State& state = *state_;
    if (!Ready()) {
        return;
    }
    state.layout.direction = _direction;
    if (state.layout.Update(*state.scrollRect, *state.listContainer, 1, true)) {
        if (Engine::Scrollbar* scrollbar = state.layout.DirectionScrollbar(*state.scrollRect)) {
            scrollbar->SetNumberOfSteps(0);
        }
        ResetPage();
        PageChanged(CurrentPage());
    }
}

void SimpleScrollSnapView::ResetPage() {
    if (Ready()) {
        state_->layout.ResetPage(*state_->scrollRect);
    }
}

int SimpleScrollSnapView::CurrentPage() const {
    return Ready() ? state_->layout.CurrentPage(*state_->listContainer) : 0;
}

void SimpleScrollSnapView::PageChanged(int page) {
    // Stored before the event goes out, so a handler that calls back into the view finds it
    // already set.
    state_->layout.startingPage = page;
    _pageChangeEvent->RaiseSafe(page);
}

void SimpleScrollSnapView::NextScreenCommand() {
    ScrollSnapLayout& layout = state_->layout;
    // Counts from the page where the drag began, since the drag itself may already have changed
    // the current page. With 5 pages, a start on 3 goes to 4, while a start on 4 stops here (4 >=
    // 4).
    if (layout.pageOnDragStart >= layout.pages - 1) {
        return;
    }
    layout.StartLerp(layout.Anchor(layout.pageOnDragStart + 1));
    PageChanged(layout.pageOnDragStart + 1);
}

void SimpleScrollSnapView::PrevScreenCommand() {
    ScrollSnapLayout& layout = state_->layout;
    if (layout.pageOnDragStart <= 0) {
        return;
    }
    layout.StartLerp(layout.Anchor(layout.pageOnDragStart - 1));
    PageChanged(layout.pageOnDragStart - 1);
}

void SimpleScrollSnapView::OnBeginDrag(Engine::PointerEventData& eventData) {
    state_->layout.BeginDrag(eventData.position, CurrentPage());
}

void SimpleScrollSnapView::OnDrag(Engine::PointerEventData& eventData) {
    // When the layout asks for it, the drag begins anew from this event's position and the current
    // page.
    if (state_->layout.Drag()) {
        OnBeginDrag(eventData);
    }
}

void SimpleScrollSnapView::OnEndDrag(Engine::PointerEventData& eventData) {
    ScrollSnapLayout& layout = state_->layout;
    const float delta = layout.EndDrag(eventData.position, true, _fastSwipeThreshold);
    if (layout.fastSwipe) {
        if (delta > 0) {
            NextScreenCommand();
        } else {
            PrevScreenCommand();
        }
        return;
    }
    layout.StartLerp(layout.Anchor(CurrentPage()));
}

}  // namespace Tovak::Framework
