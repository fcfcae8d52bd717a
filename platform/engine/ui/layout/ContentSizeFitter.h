#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/layout/DrivenRectTransformTracker.h"
#include "platform/engine/ui/layout/ILayoutController.h"

namespace Tovak::Engine {

class RectTransform;

// Sizes its own rectangle, axis by axis, to the object's minimum or preferred layout size (see
// LayoutUtility): a list's content to its group's total, a label to its text. What it drives is in
// Tracker(). Changing a setting asks for a rebuild; the rebuilder also watches what it depends on. Needs a
// rect transform.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    static constexpr bool runsEachFrame = false;

    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode fit);
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode fit);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    const DrivenRectTransformTracker& Tracker() const { return *tracker_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Sizes the rectangle along the axis (0 the width, 1 the height) as the fit mode says.
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    NotCopied<DrivenRectTransformTracker> tracker_;
};

}  // namespace Tovak::Engine
