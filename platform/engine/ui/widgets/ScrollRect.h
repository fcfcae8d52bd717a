#pragma once

#include "platform/core/Event.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Scrollbar.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {

// Scrolls a content rectangle inside a viewport (its own rectangle unless set) by drags and the scroll
// wheel, horizontally, vertically or both. Positions are the content's anchored position; the normalised
// position of an axis runs from 0 with the content's left (bottom) edge at the viewport's left (bottom) to 1
// with its right (top) edge at the viewport's right (top), so vertically 1 is the top; a content no larger
// than the viewport reads 0 (1 when it sits past the viewport's low edge). Setting a normalised position
// moves the content there and stops the motion along that axis.
// Past an edge, the movement type decides: unrestricted lets it go, clamped stops it at the edge, elastic
// lets a drag pull it out with a rubber band that stiffens with the distance and springs it back once
// released (over about Elasticity() seconds). Released after a drag, with inertia on, it goes on at the
// drag's velocity (units per second, a smoothed estimate over the last frames), which decays by
// DecelerationRate() per second and stops below 1 unit per second. Motion runs in the late update on unscaled
// time; it raises OnValueChanged with the normalised position whenever the content, the viewport or the
// content's size moved, and keeps its scrollbars' sizes and values, and follows them when they are moved. A
// drag begins once the pointer has passed the event system's drag threshold, so a tap on a button in the list
// clicks it and a drag that begins on it scrolls instead.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    // The viewport, else the scroll rect's own rect transform; null when it has neither (it then scrolls
    // nothing).
    RectTransform* ViewRect() const;
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float elasticity) { elasticity_ = elasticity; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // The fraction of the velocity left after a second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Units the content moves per unit of the scroll wheel (a notch): by default a fixed step of about a
    // list's row, so that every list the wheel reaches moves visibly with each notch.
    static constexpr float DefaultScrollSensitivity = 120;
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }
    Scrollbar* HorizontalScrollbar() const { return horizontalScrollbar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const { return verticalScrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 Velocity() const { return state_->velocity; }
    void SetVelocity(Vector2 velocity) { state_->velocity = velocity; }
    // Stops the inertia.
    void StopMovement() { state_->velocity = Vector2::Zero(); }
    bool IsDragging() const { return state_->dragging; }

    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPositionAlong(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(position, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPositionAlong(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(position, 1); }

    Core::Event<Vector2>& OnValueChanged() { return *onValueChanged_; }
    // The value changes as a stream, bound to the widget's life: it completes when the widget is destroyed.
    Rx::Observable<Vector2> OnValueChangedAsObservable() {
        return Rx::Observable<>::FromEvent(*onValueChanged_, Token());
    }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    // Moves the content (along the axes it scrolls) and updates the bounds.
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);

private:
    struct State {
        Vector2 pointerStartLocalCursor;
        Vector2 contentStartPosition;
        Bounds viewBounds;
        Bounds contentBounds;
        Bounds prevViewBounds;
        Bounds prevContentBounds;
        Vector2 prevPosition;
        Vector2 velocity;
        bool dragging = false;
        bool scrolling = false;
        Ref<Scrollbar> listenedHorizontal;
        Ref<Scrollbar> listenedVertical;
        Core::EventHandlerId horizontalListener = 0;
        Core::EventHandlerId verticalListener = 0;
    };

    // Axis 0 is x, 1 is y.
    float NormalizedPositionAlong(int axis) const;
    void UpdateBounds() const;
    static Bounds ContentBoundsInView(const RectTransform& view, const RectTransform& content);
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    void EnsureLayoutHasRebuilt();
    void Listen();
    void StopListening();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = DefaultScrollSensitivity;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    mutable NotCopied<State> state_;
    NotCopied<Core::Event<Vector2>> onValueChanged_;

public:
    using Level = Di::Level<ScrollRect>;
    using References = Engine::References<&ScrollRect::content_, &ScrollRect::viewport_,
                                          &ScrollRect::horizontalScrollbar_, &ScrollRect::verticalScrollbar_>;
};

}  // namespace Tovak::Engine
