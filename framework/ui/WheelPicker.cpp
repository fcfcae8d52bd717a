/*
 * Turns drags, scroll notches and Select calls into one fractional position, and lays a few reused
 * slots around it. MoveTo clamps that position, rounds it to the selected index, redraws and
 * raises the event when the index changes. While no drag holds the wheel, OnUpdate eases the
 * position towards the selected index, so settling raises no event. SetItemCount clamps for
 * itself, because there the range moves rather than the wheel.
 */
#include "framework/ui/WheelPicker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {

namespace {

// How fast a released wheel settles on its entry: the share of the way left that it covers per second.
constexpr float SettleRate = 14;

}  // namespace

void WheelPicker::OnCreate() {
    Layout();
}

void WheelPicker::SetItemCount(int count) {
    State& state = *state_;
    state.count = std::max(count, 0);
    state.dragging = false;
    // An empty wheel keeps index 0, so going from one entry to none raises nothing.
    const int last = std::max(state.count - 1, 0);
    if (state.selected > last) {
        state.selected = last;
        state.position = static_cast<float>(last);
        selectedIndexChanged_->Raise(last);
    }
    state.position = std::clamp(state.position, 0.0f, static_cast<float>(last));
    Layout();
}

void WheelPicker::Select(int index) {
    State& state = *state_;
    const int last = std::max(state.count - 1, 0);
    state.dragging = false;
    MoveTo(static_cast<float>(std::clamp(index, 0, last)));
}

void WheelPicker::SetInteractable(bool interactable) {
    state_->interactable = interactable;
    if (!interactable) {
        state_->dragging = false;
    }
}

void WheelPicker::OnBeginDrag(Engine::PointerEventData&) {
    // A drag refused here stays refused: OnDrag ignores its moves until another drag begins.
    state_->dragging = state_->interactable && state_->count > 0;
}

void WheelPicker::OnDrag(Engine::PointerEventData& eventData) {
    if (!state_->dragging) {
        return;
    }
    // Dragging up brings the later entries to the centre.
    MoveTo(state_->position + eventData.delta.y / PixelsPerEntry());
}

void WheelPicker::OnEndDrag(Engine::PointerEventData&) {
    state_->dragging = false;
}

void WheelPicker::OnScroll(Engine::PointerEventData& eventData) {
    if (!state_->interactable || state_->count == 0 || eventData.scrollDelta.y == 0) {
        return;
    }
    state_->dragging = false;
    // Rounding first makes a notch during settling land on a whole entry: from 2.3, a notch up
    // goes to 1.
    MoveTo(std::round(state_->position) + (eventData.scrollDelta.y > 0 ? -1.0f : 1.0f));
}

void WheelPicker::OnUpdate() {
    State& state = *state_;
    const float target = static_cast<float>(state.selected);
    if (state.dragging || state.position == target) {
        return;
    }
    const float delta = static_cast<float>(Object().World()->Loop().UnscaledDeltaTime());
    // The cap stops a long frame from overshooting: 0.1 s would otherwise give a step of 1.4.
    const float step = std::min(1.0f, SettleRate * delta);
    float next = state.position + (target - state.position) * step;
    // Each step covers only a share of the way left, so this snap is what brings the position
    // exactly to the target and lets the early return above stop the layouts.
    if (std::abs(target - next) < 0.002f) {
        next = target;
    }
    state.position = next;
    Layout();
}

void WheelPicker::MoveTo(float position) {
    State& state = *state_;
    const float last = static_cast<float>(std::max(state.count - 1, 0));
    state.position = std::clamp(position, 0.0f, last);
    const int selected = static_cast<int>(std::lround(state.position));
    Layout();
    if (selected != state.selected) {
        state.selected = selected;
        // Raised last, so a handler sees the new index and the slots already laid out.
        selectedIndexChanged_->Raise(selected);
    }
}

float WheelPicker::PixelsPerEntry() const {
    const float scale = GetTransform().LossyScale().y;
    // A scale of zero or less counts as 1, and the floor of 1 keeps the division in OnDrag finite.
    return std::max(_itemHeight * (scale > 0 ? scale : 1.0f), 1.0f);
}

void WheelPicker::Layout() {
    const State& state = *state_;
    const int slots = static_cast<int>(_items.size());
    const int middle = slots / 2;
    const int centre = static_cast<int>(std::lround(state.position));
    for (int slot = 0; slot < slots; ++slot) {
        WheelPickerItem* item = _items[static_cast<std::size_t>(slot)].Get();
        if (item == nullptr) {
            continue;
        }
        // With 5 slots and position 7.3, the slots show 5 to 9; entry 7 has offset -0.3 and sits
        // 30 above the middle at height 100.
        const int index = centre + slot - middle;
        const bool shown = index >= 0 && index < state.count;
        item->Object().SetActive(shown);
        if (!shown) {
            continue;
        }
        item->Fill(index);
        const float offset = static_cast<float>(index) - state.position;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&item->GetTransform())) {
            rect->SetAnchoredPosition({0, -offset * _itemHeight});
        }
        const float scale = 1 - (1 - _sideScale) * std::min(std::abs(offset), 2.0f);
        item->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

}  // namespace Tovak::Framework
