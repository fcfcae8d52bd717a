#pragma once

#include "platform/engine/ui/layout/LayoutGroup.h"

namespace Tovak::Engine {

// Lays the children out in a row or a column, in child order (or reversed), with spacing between them.
// Along the line each child gets its minimum size, then up to its preferred size as the room allows, and the
// room left over in proportion to its flexible size; when no child is flexible, the block is placed by the
// alignment. Across the line each child gets the room less the padding, between its minimum size and its
// preferred size (the whole room when flexible), placed by the alignment. With control of the child size
// off on an axis, a child keeps its own size there and counts it as its minimum and preferred size; force
// expand makes every child's flexible size at least 1; using the child scale counts a child's size times
// its local scale.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetLayoutProperty(spacing_, spacing); }
    bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool expand) { SetLayoutProperty(childForceExpandWidth_, expand); }
    bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool expand) { SetLayoutProperty(childForceExpandHeight_, expand); }
    bool ChildControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool control) { SetLayoutProperty(childControlWidth_, control); }
    bool ChildControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool control) { SetLayoutProperty(childControlHeight_, control); }
    bool ChildScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool scale) { SetLayoutProperty(childScaleWidth_, scale); }
    bool ChildScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool scale) { SetLayoutProperty(childScaleHeight_, scale); }
    bool ReverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool reverse) { SetLayoutProperty(reverseArrangement_, reverse); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    // The totals along one axis for a row (isVertical false) or a column.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

}  // namespace Tovak::Engine
