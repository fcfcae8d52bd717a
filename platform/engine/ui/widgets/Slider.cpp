/*
 * Keeps a number within a range, shows it through the anchors of a fill and a handle, and turns
 * pointer positions back into that number. Pointer input passes MayDrag and UpdateDrag to become a
 * fraction, then goes through SetNormalizedValue to Set, which clamps, stores, updates the visuals
 * and raises the event in that order. The range setters also use Set, then update the visuals
 * themselves, because Set stops early when the stored number stays the same. A press leaves its
 * grab offset for the drags that follow it.
 */
#include "platform/engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Tovak::Engine {

namespace {

// Null for a null rect, for one without a parent, and for one whose parent is not a RectTransform;
// callers then leave that rect alone.
RectTransform* ParentRect(const RectTransform* rect) {
    return rect != nullptr ? dynamic_cast<RectTransform*>(rect->Parent()) : nullptr;
}

void SetAxis(Vector2& vector, int axis, float value) {
    (axis == 0 ? vector.x : vector.y) = value;
}

float GetAxis(Vector2 vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

}  // namespace

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Clamps the stored value again, raising the event if it moves. The visuals need their own
    // update: with 5 in 0 to 10, a new minimum of 4 leaves the value at 5, yet its fraction drops
    // from 0.5 to about 0.17.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::Value() const {
    return wholeNumbers_ ? static_cast<float>(Mathf::RoundToInt(value_)) : value_;
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) {
        return 0;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, Value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

float Slider::ClampValue(float value) const {
    // The ends may be given in reverse, such as a minimum of 10 and a maximum of 0, so they are
    // sorted before clamping.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float clamped = Mathf::Clamp(value, low, high);
    if (wholeNumbers_) {
        clamped = static_cast<float>(Mathf::RoundToInt(clamped));
    }
    return clamped;
}

void Slider::Set(float value, bool sendCallback) {
    // Not a number has no place in the range: it would spread to the handle and the listeners.
    if (std::isnan(value)) {
        return;
    }
    const float clamped = ClampValue(value);
    if (value_ == clamped) {
        return;
    }
    // Stored and shown before the event is raised, so a listener that reads the slider finds the
    // new value.
    value_ = clamped;
    UpdateVisuals();
    if (sendCallback) {
        onValueChanged_->RaiseSafe(clamped);
    }
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

int Slider::AxisIndex() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

RectTransform* Slider::ClickRect() const {
    RectTransform* handleContainer = ParentRect(handleRect_.Get());
    return handleContainer != nullptr ? handleContainer : ParentRect(fillRect_.Get());
}

void Slider::UpdateVisuals() {
    // Starts the record afresh, so a rect that was replaced since the last call is no longer
    // listed as driven by this slider.
    tracker_->Clear();
    const int axis = AxisIndex();
    const float normalized = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get(); fill != nullptr && ParentRect(fill) != nullptr) {
        tracker_->Add(*this, *fill, DrivenTransformProperties::Anchors);
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        Engine::Image* image = fill->Object().GetComponent<Engine::Image>();
        // A filled image keeps anchors over its whole parent and shows the value by its fill
        // amount. Any other fill is stretched: at 0.25 its anchors run from 0 to 0.25 along the
        // axis, or from 0.75 to 1 when reversed.
        if (image != nullptr && image->Type() == ImageType::Filled) {
            image->SetFillAmount(normalized);
        } else if (Reversed()) {
            SetAxis(anchorMin, axis, 1 - normalized);
        } else {
            SetAxis(anchorMax, axis, normalized);
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get(); handle != nullptr && ParentRect(handle) != nullptr) {
        tracker_->Add(*this, *handle, DrivenTransformProperties::Anchors);
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        // Both anchors get the same number along the axis, which pins the handle to a point;
        // across the axis it still spans 0 to 1.
        const float at = Reversed() ? 1 - normalized : normalized;
        SetAxis(anchorMin, axis, at);
        SetAxis(anchorMax, axis, at);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    RectTransform* clickRect = ClickRect();
    const int axis = AxisIndex();
    // The size is a divisor below, and the negated comparison rejects a NaN size as well as zero
    // or less.
    if (clickRect == nullptr || !(GetAxis(clickRect->Rect().Size(), axis) > 0)) {
        return;
    }
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, camera);
    if (!local) {
        return;
    }
    const Engine::Rect rect = clickRect->Rect();
    // Measures from the rectangle's corner, less the grab offset. For a rectangle from -100 to
    // 100, a local x of 50 and no offset give 150 / 200 = 0.75, or 0.25 when reversed; an offset
    // of 10 gives 0.7 before reversing. Past either end the fraction stays at 0 or 1.
    const Vector2 fromCorner = *local - rect.Position() - *offset_;
    const float fraction = Mathf::Clamp01(GetAxis(fromCorner, axis) / GetAxis(rect.Size(), axis));
    SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    *offset_ = Vector2::Zero();
    RectTransform* handle = handleRect_.Get();
    const Vector2 pressed = eventData.pointerPressRaycast.screenPosition;
    // A press on the handle only records where it was grabbed and leaves the value alone, so the
    // handle does not jump under the pointer. A press elsewhere keeps the zero offset and moves
    // the value at once.
    if (handle != nullptr && ParentRect(handle) != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, pressed, eventData.PressEventCamera())) {
        if (const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *handle, pressed, eventData.PressEventCamera())) {
            *offset_ = *local;
        }
        return;
    }
    UpdateDrag(eventData, eventData.PressEventCamera());
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) {
        UpdateDrag(eventData, eventData.PressEventCamera());
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a stored value that lies outside the range back into it without telling listeners.
    // The update after it covers a value that was already valid, for which Set does nothing.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::OnDisable() {
    tracker_->Clear();
    Selectable::OnDisable();
}

}  // namespace Tovak::Engine
