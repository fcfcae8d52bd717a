#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/DrivenRectTransformTracker.h"
#include "platform/engine/ui/widgets/Selectable.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {

class Camera;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A handle that moves along its parent's rectangle: its length is Size() of the rectangle, its place the
// value from 0 to 1 along the direction. With more than one step the value reads rounded to the nearest
// step. Dragging the handle moves it with the pointer; a press of the primary button beside the handle moves
// it a page (its size) towards the pointer at once and then every frame while held, until it reaches the
// pointer. A scroll rect keeps its scrollbars' sizes and values and follows their values. A change of the
// (stepped) value raises OnValueChanged (not the form without notification).
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);
    ScrollbarDirection Direction() const { return direction_; }
    void SetDirection(ScrollbarDirection direction);

    // The value, stepped.
    float Value() const;
    // Clamped to [0, 1].
    void SetValue(float value) { Set(Clamp(value), true); }
    void SetValueWithoutNotify(float value) { Set(Clamp(value), false); }
    float Size() const { return size_; }
    // Clamped to [0, 1].
    void SetSize(float size);
    // 0 (or 1) for a continuous value; values below 0 are taken as 0.
    int NumberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);

    Core::Event<float>& OnValueChanged() { return *onValueChanged_; }
    // The value changes as a stream, bound to the widget's life: it completes when the widget is destroyed.
    Rx::Observable<float> OnValueChangedAsObservable() {
        return Rx::Observable<>::FromEvent(*onValueChanged_, Token());
    }
    const DrivenRectTransformTracker& Tracker() const { return *tracker_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    friend class ScrollRect;

    struct Press {
        bool downAndNotDragging = false;
        Vector2 screenPosition;
        Ref<Camera> camera;
        std::int64_t frame = 0;
    };

    static float Clamp(float value);
    // Unclamped: a scroll rect past its ends reads past 0 or 1; the handle is drawn clamped.
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    void StepTowardsPress();
    bool MayDrag(const PointerEventData& eventData) const;
    bool Reversed() const;
    int AxisIndex() const;
    RectTransform* ContainerRect() const;

    Ref<RectTransform> handleRect_;
    ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    NotCopied<Vector2> offset_;
    NotCopied<Press> press_;
    NotCopied<DrivenRectTransformTracker> tracker_;
    NotCopied<Core::Event<float>> onValueChanged_;

public:
    using Level = Di::Level<Scrollbar, Selectable>;
    using References = Engine::References<&Scrollbar::handleRect_>;
};

}  // namespace Tovak::Engine
