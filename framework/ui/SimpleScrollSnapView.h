/*
 * Declares a component that turns drag events and frame updates into page moves. The drag handlers
 * and screen commands steer the layout in state_, OnLateUpdate advances it, and listeners get page
 * numbers through PageChangeEvent().
 */
#pragma once

#include "framework/ui/ScrollSnapLayout.h"
#include "platform/core/Event.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

namespace Tovak::Framework {

// A paged view of one item per page: a fast swipe moves one page, any other drag snaps to the nearest;
// no buttons, no sizing, no scrollbar steps.
class SimpleScrollSnapView : public Engine::Component,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler {
public:
    // Read at each drag end, so a change counts from the next release.
    int _fastSwipeThreshold = 100;
    // Copied into the layout by UpdateListItemPositions, so a change is taken up at the next late
    // update.
    ScrollDirection _direction = ScrollDirection::Horizontal;

    Core::Event<int>& PageChangeEvent() { return *_pageChangeEvent; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    int CurrentPage() const;
    void NextScreenCommand();
    void PrevScreenCommand();
    void UpdateListItemPositions();
    void ResetPage();
    // Records the page and raises the event; it does not move the content.
    void PageChanged(int page);

    int Pages() const { return state_->layout.pages; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    struct State {
        ScrollSnapLayout layout;
        Engine::Ref<Engine::ScrollRect> scrollRect;
        Engine::Ref<Engine::RectTransform> listContainer;
    };

    // Guards each use of the two references, which stay empty when the object has no ScrollRect.
    bool Ready() const {
        return state_->scrollRect.Get() != nullptr && state_->listContainer.Get() != nullptr;
    }

    Engine::NotCopied<State> state_;
    Engine::NotCopied<Core::Event<int>> _pageChangeEvent;
};

}  // namespace Tovak::Framework
