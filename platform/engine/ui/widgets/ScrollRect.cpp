/*
 * Moves a content rectangle inside a view by drag, wheel, scrollbar and leftover velocity, and
 * tells scrollbars and listeners where it is. Input handlers and scrollbar callbacks set the
 * content's anchored position and some run-time state; OnLateUpdate then springs or coasts the
 * content and reports a change at most once per call. The bounds of view and content are cached in
 * that state, in the view's space, so UpdateBounds has to run before CalculateOffset or other code
 * that reads them.
 */
#include "platform/engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/FrameLoop.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/engine/ui/widgets/Scrollbar.h"

namespace Tovak::Engine {

namespace {

// Returns a reference, so callers can assign to one axis of a position or velocity; the Vector3
// overload only reads.
float& Along(Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

float Along(Vector3 vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

// How far a drag past the edge shows: less and less of the distance pulled, up to the viewport's size.
float RubberDelta(float overStretching, float viewSize) {
    // With a view of 100, a pull of 100 shows as about 35 and a pull of 1000 as about 85. The sign
    // of the pull is kept.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

// A critically damped spring towards the target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below from blowing up when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of e to the power -x, which stays stable for long frames.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target. Landing exactly on it with no velocity
    // keeps the spring from swinging back. The division needs a deltaTime above 0, which
    // OnLateUpdate checks before calling.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a.center == b.center) || !(a.size == b.size);
}

}  // namespace

// Without a viewport the object's own rectangle is the view. The result is null when the object
// has no RectTransform either, so callers test it.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* viewport = viewport_.Get()) {
        return viewport;
    }
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // StopListening drops the listeners of both bars, so Listen has to add both again. While the
    // component is inactive nothing is added; OnEnable does it later.
    StopListening();
    horizontalScrollbar_ = scrollbar;
    if (IsActiveAndEnabled()) {
        Listen();
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    StopListening();
    verticalScrollbar_ = scrollbar;
    if (IsActiveAndEnabled()) {
        Listen();
    }
}

void ScrollRect::Listen() {
    State& state = *state_;
    if (Scrollbar* scrollbar = horizontalScrollbar_.Get()) {
        // The bar listened to is remembered apart from the configured one, so StopListening
        // removes the listener from the right bar even after the setting has changed. Calling
        // Listen twice without StopListening between would lose the first listener's handle.
        state.listenedHorizontal = scrollbar;
        state.horizontalListener =
            scrollbar->OnValueChanged().Add([this](float value) { SetNormalizedPosition(value, 0); });
    }
    if (Scrollbar* scrollbar = verticalScrollbar_.Get()) {
        state.listenedVertical = scrollbar;
        state.verticalListener =
            scrollbar->OnValueChanged().Add([this](float value) { SetNormalizedPosition(value, 1); });
    }
}

void ScrollRect::StopListening() {
    State& state = *state_;
    if (Scrollbar* scrollbar = state.listenedHorizontal.Get()) {
        scrollbar->OnValueChanged().Remove(state.horizontalListener);
    }
    if (Scrollbar* scrollbar = state.listenedVertical.Get()) {
        scrollbar->OnValueChanged().Remove(state.verticalListener);
    }
    state.listenedHorizontal.Reset();
    state.listenedVertical.Reset();
}

Bounds ScrollRect::ContentBoundsInView(const RectTransform& view, const RectTransform& content) {
    const Matrix4x4 toView = view.WorldToLocalMatrix();
    constexpr float big = std::numeric_limits<float>::max();
    // Starting inside out makes the first corner replace both limits. Taking all corners gives an
    // upright box in the view's space even when the content is rotated or scaled.
    Vector3 min(big, big, big);
    Vector3 max(-big, -big, -big);
    for (const Vector3& corner : content.WorldCorners()) {
        const Vector3 local = toView.MultiplyPoint3x4(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y), std::min(min.z, local.z)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y), std::max(max.z, local.z)};
    }
    return Bounds::MinMax(min, max);
}

// Refreshes the cached bounds although it is const, since they live in the run-time state. With no
// view or no content both are reset, so no old values linger.
void ScrollRect::UpdateBounds() const {
    State& state = *state_;
    const RectTransform* viewRect = ViewRect();
    const RectTransform* content = content_.Get();
    if (viewRect == nullptr || content == nullptr) {
        state.viewBounds = {};
        state.contentBounds = {};
        return;
    }
    const Engine::Rect view = viewRect->Rect();
    state.viewBounds = Bounds({view.Center().x, view.Center().y, 0}, {view.width, view.height, 0});
    state.contentBounds = ContentBoundsInView(*viewRect, *content);
    // A content smaller than the view counts as the view's size, grown about its pivot.
    Vector3 size = state.contentBounds.size;
    Vector3 center = state.contentBounds.center;
    const Vector2 pivot = content->Pivot();
    const Vector3 excess = state.viewBounds.size - size;
    if (excess.x > 0) {
        // The shift keeps the pivot's side in place. With a view of 100, a content from 0 to 60
        // and pivot x 0, the excess is 40, the center goes from 30 to 50 and the bounds become 0
        // to 100.
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = state.viewBounds.size.x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = state.viewBounds.size.y;
    }
    state.contentBounds = Bounds(center, size);
}

// Gives the correction that closes a gap between content and view edge if the content were moved
// by delta; an axis that does not scroll gets none. It reads the cached bounds, so delta must be
// relative to the position they were measured at.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    const State& state = *state_;
    Vector3 min = state.contentBounds.Min();
    Vector3 max = state.contentBounds.Max();
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = state.viewBounds.Max().x - max.x;
        const float minOffset = state.viewBounds.Min().x - min.x;
        // A negative value is a gap at the left. With a view from 0 to 100 and a content from 0 to
        // 300, a delta of 20 leaves a gap of 20 and gives -20. The small tolerance keeps rounding
        // errors from counting as a gap.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = state.viewBounds.Max().y - max.y;
        const float minOffset = state.viewBounds.Min().y - min.y;
        // The top edge is tested first here, as the left is across, so it wins if both edges show
        // a gap.
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

float ScrollRect::NormalizedPositionAlong(int axis) const {
    UpdateBounds();
    const State& state = *state_;
    const float content = Along(state.contentBounds.size, axis);
    const float view = Along(state.viewBounds.size, axis);
    const float hidden = Along(state.viewBounds.Min(), axis) - Along(state.contentBounds.Min(), axis);
    // Nothing is hidden when the content fits, and dividing by the difference would fail, so the
    // answer is one end or the other.
    if (content <= view || Mathf::Approximately(content, view)) {
        return hidden > 0 ? 1.0f : 0.0f;
    }
    // A view from 0 to 100 over a content from -50 to 250 has 50 of 200 hidden before it, giving
    // 0.25. Content pulled past an edge gives values outside 0 to 1.
    return hidden / (content - view);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    // Pending layout may still change the content's size, so it has to finish before the bounds
    // are measured.
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    State& state = *state_;
    const float hiddenLength = Along(state.contentBounds.size, axis) - Along(state.viewBounds.size, axis);
    // The inverse of NormalizedPositionAlong: with 200 hidden in all and a view starting at 0, the
    // value 0.25 puts the content's lower edge at -50. The anchored position then moves by the
    // same distance as that edge.
    const float contentBoundsMin = Along(state.viewBounds.Min(), axis) - value * hiddenLength;
    Vector2 position = content->AnchoredPosition();
    const float newPosition =
        Along(position, axis) + contentBoundsMin - Along(state.contentBounds.Min(), axis);
    // Tiny moves are skipped together with the velocity reset, so a scrollbar repeating the
    // present position does not stop the content.
    if (std::fabs(Along(position, axis) - newPosition) > 0.01f) {
        Along(position, axis) = newPosition;
        content->SetAnchoredPosition(position);
        Along(state.velocity, axis) = 0;
        UpdateBounds();
    }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    // An axis that does not scroll keeps its present place, so callers can pass a full position
    // without checking the axes.
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (!(position == current)) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        // Stops content that is still coasting before a drag begins.
        state_->velocity = Vector2::Zero();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    const RectTransform* view = ViewRect();
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || content == nullptr ||
        view == nullptr) {
        return;
    }
    UpdateBounds();
    State& state = *state_;
    // Cursor and content start are stored as a pair, and OnDrag works from them rather than adding
    // up steps, so the content stays with the pointer after being held back at an edge.
    state.pointerStartLocalCursor = RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                        *view, eventData.position, eventData.PressEventCamera())
                                        .value_or(Vector2::Zero());
    state.contentStartPosition = content->AnchoredPosition();
    state.dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    State& state = *state_;
    RectTransform* content = content_.Get();
    const RectTransform* view = ViewRect();
    if (!state.dragging || eventData.button != PointerButton::Left || !IsActiveAndEnabled() ||
        content == nullptr || view == nullptr) {
        return;
    }
    const auto cursor = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.position, eventData.PressEventCamera());
    if (!cursor) {
        return;
    }
    UpdateBounds();
    Vector2 position = state.contentStartPosition + (*cursor - state.pointerStartLocalCursor);
    // The bounds belong to the present position, so the delta is measured from there and not from
    // the start of the drag.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) {
            // Adding the offset has put the content exactly at the edge; this lets it out again by
            // the damped distance. Pulled 100 past the left of a view of 100, the offset is -100
            // and the content shows about 35 past the edge.
            position.x -= RubberDelta(offset.x, state.viewBounds.size.x);
        }
        if (offset.y != 0) {
            position.y -= RubberDelta(offset.y, state.viewBounds.size.y);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        state_->dragging = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (!IsActiveAndEnabled() || content == nullptr) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned away from the user shows what is above: the content moves down.
    delta.y *= -1;
    if (vertical_ && !horizontal_) {
        // With one scrolling axis, the stronger wheel direction drives it, so a sideways wheel
        // also scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    if (eventData.IsScrolling()) {
        // Makes the elastic return in the next OnLateUpdate softer.
        state_->scrolling = true;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
    if (movementType_ == MovementType::Clamped) {
        // Elastic content may leave the edge here, and OnLateUpdate brings it back.
        position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnEnable() {
    Listen();
}

void ScrollRect::OnDisable() {
    StopListening();
    State& state = *state_;
    // With dragging cleared, a drag cut short by disabling does not resume on enabling; OnDrag
    // ignores events until a new OnBeginDrag.
    state.dragging = false;
    state.scrolling = false;
    state.velocity = Vector2::Zero();
}

void ScrollRect::OnLateUpdate() {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    UpdateBounds();
    State& state = *state_;
    const auto deltaTime = static_cast<float>(Object().World()->Loop().UnscaledDeltaTime());
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    // Both the spring and the drag velocity divide by the frame time, so a frame of zero length
    // skips the motion but still reports changes.
    if (deltaTime > 0) {
        if (!state.dragging && (!(offset == Vector2::Zero()) || !(state.velocity == Vector2::Zero()))) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& velocity = Along(state.velocity, axis);
                const float away = axis == 0 ? offset.x : offset.y;
                if (movementType_ == MovementType::Elastic && away != 0) {
                    // After a wheel event the spring takes three times as long, so it pulls less
                    // hard against the wheel.
                    const float smoothTime = state.scrolling ? elasticity_ * 3 : elasticity_;
                    const float current = Along(position, axis);
                    Along(position, axis) =
                        SmoothDamp(current, current + away, velocity, smoothTime, deltaTime);
                    if (std::fabs(velocity) < 1) {
                        velocity = 0;
                    }
                } else if (inertia_) {
                    // The rate is the share of speed kept after one second, whatever the frame
                    // rate: at 0.25, a speed of 100 falls to 50 in half a second. Speeds below 1
                    // are cut to 0, or the decay would go on for very long.
                    velocity *= std::pow(decelerationRate_, deltaTime);
                    if (std::fabs(velocity) < 1) {
                        velocity = 0;
                    }
                    Along(position, axis) += velocity * deltaTime;
                } else {
                    velocity = 0;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                position += CalculateOffset(position - content->AnchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
        if (state.dragging && inertia_) {
            // Blends the drag's speed into the velocity, so that on release the content coasts at
            // a smoothed recent speed. A frame of 0.02 seconds takes in a fifth of the difference.
            const Vector2 newVelocity = (content->AnchoredPosition() - state.prevPosition) / deltaTime;
            state.velocity = Vector2::Lerp(state.velocity, newVelocity, deltaTime * 10);
        }
    }
    if (state.viewBounds != state.prevViewBounds || state.contentBounds != state.prevContentBounds ||
        !(content->AnchoredPosition() == state.prevPosition)) {
        UpdateScrollbars(offset);
        onValueChanged_->RaiseSafe(NormalizedPosition());
        // Recorded after the notifications, so a move a listener makes through
        // SetNormalizedPosition counts as seen and does not raise the event again next frame.
        UpdatePrevData();
    }
    state.scrolling = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const State& state = *state_;
    if (Scrollbar* scrollbar = horizontalScrollbar_.Get()) {
        const float content = state.contentBounds.size.x;
        scrollbar->SetSize(
            content > 0 ? Mathf::Clamp01((state.viewBounds.size.x - std::fabs(offset.x)) / content) : 1);
        scrollbar->Set(HorizontalNormalizedPosition(), true);
    }
    if (Scrollbar* scrollbar = verticalScrollbar_.Get()) {
        const float content = state.contentBounds.size.y;
        scrollbar->SetSize(
            content > 0 ? Mathf::Clamp01((state.viewBounds.size.y - std::fabs(offset.y)) / content) : 1);
        scrollbar->Set(VerticalNormalizedPosition(), true);
    }
}

void ScrollRect::UpdatePrevData() {
    State& state = *state_;
    const RectTransform* content = content_.Get();
    state.prevPosition = content != nullptr ? content->AnchoredPosition() : Vector2::Zero();
    state.prevViewBounds = state.viewBounds;
    state.prevContentBounds = state.contentBounds;
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    World* world = Object().World();
    // A call made from within a layout rebuild must not start another one, so it goes on with the
    // layout as it stands.
    if (world != nullptr && !world->Layout().IsRebuildingLayout()) {
        world->Layout().RebuildPending();
    }
}

}  // namespace Tovak::Engine
