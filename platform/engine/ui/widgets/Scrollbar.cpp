/*
 * Turns presses and drags on a bar into a value, and draws that value by moving the anchors of a
 * handle inside its parent. Pointer input ends in SetValue, which clamps and calls Set; Set stores
 * the raw value, then redraws and notifies if the stepped reading changed. A press pages the
 * handle at once and again from OnUpdate while the press flag stays up; beginning a drag lowers
 * that flag, and UpdateDrag takes over using the grab offset stored by OnBeginDrag. Handle and
 * container are looked up afresh on use, and without them drawing and dragging do nothing.
 */
#include "platform/engine/ui/widgets/Scrollbar.h"

#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Engine {

namespace {

float GetAxis(Vector2 vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

void SetAxis(Vector2& vector, int axis, float value) {
    (axis == 0 ? vector.x : vector.y) = value;
}

}  // namespace

float Scrollbar::Clamp(float value) {
    return Mathf::Clamp01(value);
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

// Steps are positions including both ends, so n steps leave n - 1 intervals: with 5 steps a stored
// 0.6 gives 0.6 * 4 = 2.4, rounds to 2 and reads 0.5. The test for more than one step also keeps
// the divisor from being 0.
float Scrollbar::Value() const {
    if (numberOfSteps_ > 1) {
        const auto steps = static_cast<float>(numberOfSteps_ - 1);
        return static_cast<float>(Mathf::RoundToInt(value_ * steps)) / steps;
    }
    return value_;
}

// Not a number leaves the old size in place. The comparison is made after clamping, so 1.5 on a
// bar already at 1 redraws nothing.
void Scrollbar::SetSize(float size) {
    if (std::isnan(size)) {
        return;
    }
    const float clamped = Mathf::Clamp01(size);
    if (size_ != clamped) {
        size_ = clamped;
        UpdateVisuals();
    }
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps = steps < 0 ? 0 : steps;
    if (numberOfSteps_ != steps) {
        numberOfSteps_ = steps;
        Set(value_, true);
        UpdateVisuals();
    }
}

void Scrollbar::Set(float value, bool sendCallback) {
    // Not a number has no place on the bar: it would spread to the handle and the listeners.
    if (std::isnan(value)) {
        return;
    }
    // Read before value_ is overwritten, since both readings must go through the same stepping to
    // be compared. With 5 steps, going from 0.5 to 0.6 is stored but reads 0.5 both times, so
    // nobody is told.
    const float before = Value();
    // The value is kept unstepped, so that a scroll rect's inertia moves it smoothly between steps.
    value_ = value;
    if (Value() == before) {
        return;
    }
    UpdateVisuals();
    if (sendCallback) {
        // Raised last, so a listener that reads the bar finds the new value and the handle already
        // in place.
        onValueChanged_->RaiseSafe(Value());
    }
}

bool Scrollbar::Reversed() const {
    return direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom;
}

int Scrollbar::AxisIndex() const {
    return direction_ == ScrollbarDirection::LeftToRight || direction_ == ScrollbarDirection::RightToLeft ? 0
                                                                                                          : 1;
}

// Null without a handle, and also when the handle's parent is not a RectTransform.
RectTransform* Scrollbar::ContainerRect() const {
    const RectTransform* handle = handleRect_.Get();
    return handle != nullptr ? dynamic_cast<RectTransform*>(handle->Parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
    // Cleared before the early return, so a handle that was replaced or lost its container is no
    // longer listed as driven.
    tracker_->Clear();
    RectTransform* handle = handleRect_.Get();
    if (handle == nullptr || ContainerRect() == nullptr) {
        return;
    }
    tracker_->Add(*this, *handle, DrivenTransformProperties::Anchors);
    const int axis = AxisIndex();
    Vector2 anchorMin = Vector2::Zero();
    Vector2 anchorMax = Vector2::One();
    // The handle can only travel the part of the bar it does not cover. With size 0.2 and value
    // 0.5 the movement is 0.5 * 0.8 = 0.4, giving anchors 0.4 to 0.6; the other axis keeps 0 to 1.
    // Reversed with value 0.25, the movement is 0.2 and the anchors are 0.6 to 0.8.
    const float movement = Mathf::Clamp01(Value()) * (1 - size_);
    if (Reversed()) {
        SetAxis(anchorMin, axis, 1 - movement - size_);
        SetAxis(anchorMax, axis, 1 - movement);
    } else {
        SetAxis(anchorMin, axis, movement);
        SetAxis(anchorMax, axis, movement + size_);
    }
    handle->SetAnchors(anchorMin, anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Lowered before the checks, so paging ends even when the drag itself is refused.
    press_->downAndNotDragging = false;
    RectTransform* handle = handleRect_.Get();
    if (!MayDrag(eventData) || handle == nullptr || ContainerRect() == nullptr) {
        return;
    }
    *offset_ = Vector2::Zero();
    // The offset is taken from where the press landed, not from where the pointer is now, so the
    // handle keeps the point it was grabbed by. A press outside the handle leaves it zero, which
    // centres the handle on the pointer.
    const Vector2 pressed = eventData.pointerPressRaycast.screenPosition;
    if (RectTransformUtility::RectangleContainsScreenPoint(*handle, pressed, eventData.PressEventCamera())) {
        if (const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *handle, pressed, eventData.PressEventCamera())) {
            *offset_ = *local - handle->Rect().Center();
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) {
        UpdateDrag(eventData);
    }
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* container = ContainerRect();
    RectTransform* handle = handleRect_.Get();
    if (container == nullptr || handle == nullptr) {
        return;
    }
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *container, eventData.position, eventData.PressEventCamera());
    if (!local) {
        return;
    }
    const int axis = AxisIndex();
    const Engine::Rect rect = container->Rect();
    const Vector2 handleCenter = *local - *offset_ - rect.Position();
    // Size less SizeDelta is the span between the anchors, so this yields the low corner of the
    // anchored area, the same quantity UpdateVisuals sets.
    const Vector2 handleCorner = handleCenter - (handle->Rect().Size() - handle->SizeDelta()) * 0.5f;
    // The free travel: a container 200 long with size 0.2 leaves 160, so a corner at 40 gives
    // 0.25, or 0.75 when reversed. A handle that fills the bar leaves 0, which must not become a
    // divisor.
    const float remaining = GetAxis(rect.Size(), axis) * (1 - size_);
    if (remaining <= 0) {
        return;
    }
    const float along = GetAxis(handleCorner, axis) / remaining;
    SetValue(Reversed() ? 1 - along : along);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    *press_ = Press{true, eventData.pointerPressRaycast.screenPosition, eventData.PressEventCamera(),
                    Object().World()->Loop().FrameCount()};
    StepTowardsPress();
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    // Not subject to MayDrag, so a bar that stopped being interactable while held still stops
    // paging.
    press_->downAndNotDragging = false;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

// Moves one page towards the stored press and does nothing once the handle covers it, which is
// what ends the paging.
void Scrollbar::StepTowardsPress() {
    RectTransform* handle = handleRect_.Get();
    const Press& press = *press_;
    if (handle == nullptr || RectTransformUtility::RectangleContainsScreenPoint(*handle, press.screenPosition,
                                                                                press.camera.Get())) {
        return;
    }
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, press.screenPosition,
                                                                                press.camera.Get());
    if (!local) {
        return;
    }
    const float change = GetAxis(*local, AxisIndex()) < 0 ? size_ : -size_;
    // Left to right with size 0.2 and value 0.5, a press to the right makes change -0.2 and moved
    // 0.7. It starts from the raw value_: with 3 steps, pages from 0 store 0.2 (reads 0), then 0.4
    // (reads 0.5), whereas starting from the stepped value would stay at 0.
    const float moved = Mathf::Clamp01(value_ + (Reversed() ? change : -change));
    // Four decimals, so that repeated pages land on round values.
    SetValue(std::round(moved * 10000.0f) / 10000.0f);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    // Drives the handle's anchors again after OnDisable cleared the tracker.
    UpdateVisuals();
}

void Scrollbar::OnUpdate() {
    Selectable::OnUpdate();
    if (press_->downAndNotDragging && Object().World()->Loop().FrameCount() != press_->frame) {
        StepTowardsPress();
    }
}

void Scrollbar::OnDisable() {
    press_->downAndNotDragging = false;
    tracker_->Clear();
    Selectable::OnDisable();
}

}  // namespace Tovak::Engine
