/*
 * Scrolls a horizontal row of evenly spaced items so that one of them comes to rest at the centre.
 * Item i sits at i times the spacing, and the content moves to minus that to centre it. Drags move
 * the content directly; a release or an animated scroll only sets a target, which the late update
 * then eases towards. Scroll listeners hear of the moves, and selection listeners hear of a target
 * as soon as it is chosen, not on landing.
 */
#include "framework/ui/PickerScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Framework {
namespace {

// A drag may pull the content this share of a spacing past either end.
constexpr float Overscroll = 0.3f;
// The share of the way left that a second of snapping covers, as ScrollSnapView's.
constexpr float SnapPace = 7.5f;
// A snap within this much of its item (a fraction of a pixel) lands on it and ends.
constexpr float SnapLanding = 0.05f;

}  // namespace

void PickerScrollList::OnStart() {
    Relayout();
}

void PickerScrollList::OnLateUpdate() {
    State& state = *state_;
    Engine::RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    // Only a changed number of active items is noticed here; after a reorder or a new spacing,
    // Relayout has to be called.
    if (ItemCount() != state.placedCount) {
        Relayout();
    }
    const float deltaTime = static_cast<float>(Object().World()->Loop().UnscaledDeltaTime());
    // Counts the frames of a drag for the fast swipe; the snapping below is the list's own, on the
    // content's anchored position.
    bool arrived = false;
    state.layout.Step(*content, deltaTime, arrived);
    if (state.snapping) {
        const float goal = -static_cast<float>(state.target) * _itemSpacing;
        // A frame of 0.02 s covers 0.15 of the way left; the clamp makes a very long frame land on
        // the goal instead of passing it.
        float x = ContentX() + (goal - ContentX()) * std::clamp(deltaTime * SnapPace, 0.0f, 1.0f);
        if (std::fabs(goal - x) < SnapLanding) {
            x = goal;
            state.snapping = false;
        }
        MoveContent(x);
    }
}

void PickerScrollList::ScrollTo(int index, bool animated) {
    if (ItemCount() == 0 || _content.Get() == nullptr) {
        return;
    }
    State& state = *state_;
    index = Clamp(index);
    if (animated) {
        SnapTo(index);
        return;
    }
    // A snap still running would pull the content away again in the next late update.
    state.snapping = false;
    state.target = index;
    MoveContent(-static_cast<float>(index) * _itemSpacing);
    itemSelected_->RaiseSafe(index);
}

void PickerScrollList::Relayout() {
    State& state = *state_;
    Engine::RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const std::vector<Engine::RectTransform*> items = ScrollSnapLayout::ActiveItems(*content);
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]->SetAnchoredPositionX(static_cast<float>(index) * _itemSpacing);
    }
    state.placedCount = static_cast<int>(items.size());
    // During a drag the pointer decides the position, so the items are placed but the content is
    // left alone.
    if (items.empty() || state.dragging) {
        scrollChanged_->RaiseSafe(content->AnchoredPosition());
        return;
    }
    if (state.snapping) {
        // The target may be past the new end: 4 becomes 2 when three items remain, and the
        // selection is raised again for it.
        SnapTo(Clamp(state.target));
        scrollChanged_->RaiseSafe(content->AnchoredPosition());
        return;
    }
    // At rest the content jumps to the nearest item without raising a selection.
    MoveContent(-static_cast<float>(Clamp(CenteredIndex())) * _itemSpacing);
}

// Inactive items are not counted, so indices shift when an item is switched on or off.
int PickerScrollList::ItemCount() const {
    const Engine::RectTransform* content = _content.Get();
    return content != nullptr ? static_cast<int>(ScrollSnapLayout::ActiveItems(*content).size()) : 0;
}

Engine::RectTransform* PickerScrollList::Item(int index) const {
    const Engine::RectTransform* content = _content.Get();
    if (content == nullptr || index < 0) {
        return nullptr;
    }
    const std::vector<Engine::RectTransform*> items = ScrollSnapLayout::ActiveItems(*content);
    return index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : nullptr;
}

int PickerScrollList::CenteredIndex() const {
    if (_itemSpacing <= 0) {
        return 0;
    }
    // Content at -260 with a spacing of 100 gives 2.6, so item 3. A value that is not finite is
    // caught before the cast to int, which would be undefined for it.
    const float position = std::nearbyint(-ContentX() / _itemSpacing);
    return std::isfinite(position) ? Clamp(static_cast<int>(position)) : 0;
}

void PickerScrollList::OnBeginDrag(Engine::PointerEventData& eventData) {
    State& state = *state_;
    const auto* view = dynamic_cast<const Engine::RectTransform*>(&GetTransform());
    if (!swipeEnabled_ || eventData.button != Engine::PointerButton::Left || _content.Get() == nullptr ||
        view == nullptr || ItemCount() == 0) {
        return;
    }
    // The later drag handlers do nothing unless this is set, so a drag refused above stays refused
    // to its end.
    state.dragging = true;
    state.snapping = false;
    // The content follows the pointer from where it was pressed: a quick drag that is well on its way when
    // it passes the drag threshold (a few large moves) moves the content as far as the pointer went.
    state.pressLocal = Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                           *view, eventData.pressPosition, eventData.PressEventCamera())
                           .value_or(Engine::Vector2::Zero());
    state.contentStartX = ContentX();
    state.layout.BeginDrag(eventData.pressPosition, CenteredIndex());
}

void PickerScrollList::OnDrag(Engine::PointerEventData& eventData) {
    State& state = *state_;
    const auto* view = dynamic_cast<const Engine::RectTransform*>(&GetTransform());
    if (!state.dragging || view == nullptr) {
        return;
    }
    const auto cursor = Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.position, eventData.PressEventCamera());
    if (!cursor) {
        return;
    }
    // Five items 100 apart give -400 here, so the content can be dragged between -430 and 30.
    const float last = -static_cast<float>(std::max(ItemCount() - 1, 0)) * _itemSpacing;
    const float x = std::clamp(state.contentStartX + cursor->x - state.pressLocal.x,
                               last - Overscroll * _itemSpacing, Overscroll * _itemSpacing);
    MoveContent(x);
}

void PickerScrollList::OnEndDrag(Engine::PointerEventData& eventData) {
    State& state = *state_;
    if (!state.dragging) {
        return;
    }
    state.dragging = false;
    const float towardsLater = state.layout.EndDrag(eventData.position, true, _fastSwipeThreshold);
    int target = CenteredIndex();
    // A fast swipe adds a step only if the drag has not already centred another item: from item 2,
    // a short flick goes to 3 or 1. The clamp below holds it at the ends.
    if (state.layout.fastSwipe && target == state.layout.pageOnDragStart) {
        target += towardsLater > 0 ? 1 : -1;
    }
    SnapTo(Clamp(target));
}

float PickerScrollList::ContentX() const {
    const Engine::RectTransform* content = _content.Get();
    return content != nullptr ? content->AnchoredPosition().x : 0;
}

void PickerScrollList::MoveContent(float x) {
    Engine::RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    content->SetAnchoredPositionX(x);
    scrollChanged_->RaiseSafe(content->AnchoredPosition());
}

void PickerScrollList::SnapTo(int index) {
    State& state = *state_;
    // Set before the event, so a handler that calls ScrollTo has the last word.
    state.target = index;
    state.snapping = true;
    itemSelected_->RaiseSafe(index);
}

int PickerScrollList::Clamp(int index) const {
    // With no items the upper bound is still 0, since std::clamp needs bounds in order; the result
    // is then 0 though no such item exists.
    return std::clamp(index, 0, std::max(ItemCount() - 1, 0));
}

}  // namespace Tovak::Framework
