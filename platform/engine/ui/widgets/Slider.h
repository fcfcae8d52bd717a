#pragma once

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

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum (whole numbers when asked), shown by a fill rect and a handle
// rect, each moving inside its parent's rectangle along the direction: the fill stretches from the start
// to the value (or, for a filled image, fills that fraction), the handle sits at the value. A press of the
// primary button on the slider sets the value under the pointer (keeping where the handle was grabbed when
// pressed on the handle), and a drag follows the pointer, at once, without a drag threshold; only while
// active and interactable. A change of the value raises OnValueChanged (not the form without notification).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    float MinValue() const { return minValue_; }
    // Keeps the value inside the new range.
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    // Rounded to the nearest whole number (halves to even) with whole numbers.
    float Value() const;
    // Clamped to the range, and rounded with whole numbers.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    Core::Event<float>& OnValueChanged() { return *onValueChanged_; }
    // The value changes as a stream, bound to the widget's life: it completes when the widget is destroyed.
    Rx::Observable<float> OnValueChangedAsObservable() {
        return Rx::Observable<>::FromEvent(*onValueChanged_, Token());
    }
    const DrivenRectTransformTracker& Tracker() const { return *tracker_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    bool MayDrag(const PointerEventData& eventData) const;
    bool Reversed() const;
    int AxisIndex() const;
    // The parent of the handle, else of the fill: the rectangle the value runs along.
    RectTransform* ClickRect() const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    NotCopied<Vector2> offset_;
    NotCopied<DrivenRectTransformTracker> tracker_;
    NotCopied<Core::Event<float>> onValueChanged_;

public:
    using Level = Di::Level<Slider, Selectable>;
    using References = Engine::References<&Slider::fillRect_, &Slider::handleRect_>;
};

}  // namespace Tovak::Engine
