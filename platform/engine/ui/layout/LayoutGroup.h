#pragma once

#include <utility>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/SetProperty.h"
#include "platform/engine/ui/layout/DrivenRectTransformTracker.h"
#include "platform/engine/ui/layout/ILayoutController.h"
#include "platform/engine/ui/layout/ILayoutElement.h"
#include "platform/engine/ui/layout/RectOffset.h"
#include "platform/engine/ui/layout/TextAnchor.h"

namespace Tovak::Engine {

class RectTransform;

// The base of the layout groups: places the object's children that take part in the layout (active in the
// hierarchy, with a rect transform, not ignoring layout) inside its rectangle less the padding, and reports
// the sizes they need as its own layout input (priority 0). The children it places get their anchors at the
// rectangle's upper-left corner; what it drives of them is in Tracker(). Changing a setting asks for a
// rebuild; the rebuilder also watches the children (see LayoutRebuilder). Needs a rect transform.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    static constexpr bool runsEachFrame = false;

    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { SetLayoutProperty(padding_, padding); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { SetLayoutProperty(childAlignment_, alignment); }

    // Collects the children it lays out; a subclass then works out its inputs.
    void CalculateLayoutInputHorizontal() override;

    float MinWidth() const override { return totalMin_->x; }
    float PreferredWidth() const override { return totalPreferred_->x; }
    float FlexibleWidth() const override { return totalFlexible_->x; }
    float MinHeight() const override { return totalMin_->y; }
    float PreferredHeight() const override { return totalPreferred_->y; }
    float FlexibleHeight() const override { return totalFlexible_->y; }
    int LayoutPriority() const override { return 0; }

    // The children of the last layout pass.
    std::vector<RectTransform*> RectChildren() const;
    const DrivenRectTransformTracker& Tracker() const { return *tracker_; }

protected:
    LayoutGroup() = default;

    void OnEnable() override;
    void OnDisable() override;

    RectTransform& Rect() const;
    // Marks the layout for a rebuild while the group is active and enabled.
    void SetDirty();
    // A setting's setter: a change marks the layout.
    template <class T>
    void SetLayoutProperty(T& field, T value) {
        if (SetProperty(field, std::move(value))) {
            SetDirty();
        }
    }

    float GetTotalMinSize(int axis) const { return axis == 0 ? totalMin_->x : totalMin_->y; }
    float GetTotalPreferredSize(int axis) const {
        return axis == 0 ? totalPreferred_->x : totalPreferred_->y;
    }
    float GetTotalFlexibleSize(int axis) const { return axis == 0 ? totalFlexible_->x : totalFlexible_->y; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where a block of the size starts along the axis: after the padding, moved by the alignment into the
    // room the block leaves.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 along the axis (0 is the left, or the top).
    float GetAlignmentOnAxis(int axis) const;
    // Places a child at pos from the rectangle's left (axis 0) or top (axis 1) edge, keeping its size, or
    // with the size; its size counts scaleFactor times in where it is placed.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1);
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor);
    DrivenRectTransformTracker& MutableTracker() { return *tracker_; }
    const std::vector<Ref<RectTransform>>& Children() const { return *rectChildren_; }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    NotCopied<DrivenRectTransformTracker> tracker_;
    NotCopied<std::vector<Ref<RectTransform>>> rectChildren_;
    NotCopied<Vector2> totalMin_;
    NotCopied<Vector2> totalPreferred_;
    NotCopied<Vector2> totalFlexible_;
};

}  // namespace Tovak::Engine
