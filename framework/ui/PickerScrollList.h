#pragma once

#include "framework/ui/ScrollSnapLayout.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {

// A horizontal carousel that centres one item at a time. Its items are the active direct children of
// _content, laid out by the list `_itemSpacing` apart (centre to centre) with item 0 centred at scroll 0;
// the content moves, the items stay where the list put them. A drag moves the content with the pointer from
// where it was pressed;
// let go, it snaps to the nearest item, or to the next one along the swipe when the swipe was fast (at most
// 10 frames and past `_fastSwipeThreshold` units, as ScrollSnapView counts them), at ScrollSnapView's
// snapping pace. Every move of the content raises ScrollChanged with its anchored position; each snap
// raises ItemSelected with the index of the item it centres as it sets off (a drag's at its release).
class PickerScrollList : public Engine::Component,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    Engine::Ref<Engine::RectTransform> _content;
    float _itemSpacing = 600;
    int _fastSwipeThreshold = 100;

    Core::Event<int>& ItemSelected() { return *itemSelected_; }
    Core::Event<Engine::Vector2>& ScrollChanged() { return *scrollChanged_; }

    // Centres the item, at once or by snapping to it; either raises ItemSelected now. An index
    // outside the items is clamped to them; with no items nothing happens.
    void ScrollTo(int index, bool animated);
    // Off, drags move nothing (a scroll in progress still ends where it was going).
    void SetSwipeEnabled(bool enabled) { swipeEnabled_ = enabled; }
    bool SwipeEnabled() const { return swipeEnabled_; }
    // Places the items again and keeps the centred one centred (clamped to the items left); the list also
    // does it by itself when the number of active items changes.
    void Relayout();

    int ItemCount() const;
    // The active item at the index, or null.
    Engine::RectTransform* Item(int index) const;
    // The item nearest the centre now; 0 with no items.
    int CenteredIndex() const;
    bool IsSnapping() const { return state_->snapping; }
    bool IsDragging() const { return state_->dragging; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    struct State {
        ScrollSnapLayout layout;
        bool dragging = false;
        bool snapping = false;
        Engine::Vector2 pressLocal;
        float contentStartX = 0;
        int placedCount = -1;
        int target = 0;
    };

    float ContentX() const;
    void MoveContent(float x);
    void SnapTo(int index);
    int Clamp(int index) const;

    Engine::NotCopied<State> state_;
    Engine::NotCopied<Core::Event<int>> itemSelected_;
    Engine::NotCopied<Core::Event<Engine::Vector2>> scrollChanged_;
    bool swipeEnabled_ = true;

public:
    using Level = Di::Level<PickerScrollList>;
    using References = Engine::References<&PickerScrollList::_content>;
};

}  // namespace Tovak::Framework
