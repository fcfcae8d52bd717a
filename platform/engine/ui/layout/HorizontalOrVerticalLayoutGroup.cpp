/*
 * Sizes a line of children in two steps per axis: CalcAlongAxis turns their sizes into totals kept
 * by the base group, and SetChildrenAlongAxis reads those totals back to share out the actual
 * rectangle. Both work out from the axis and isVertical whether they go along the line or across
 * it, and both take the child sizes from GetChildSizes, so what is counted is also what is placed.
 * An axis has to be calculated before it is placed, because the placement relies on the stored
 * totals and on the children collected beforehand.
 */
#include "platform/engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutUtility.h"

namespace Tovak::Engine {

namespace {

float Along(Vector2 value, int axis) {
    return axis == 0 ? value.x : value.y;
}

}  // namespace

// With control off, preferred equals min, so the later interpolation between them changes nothing.
// Force expand comes after both branches, so such a child can still get a share of the surplus, as
// room around it and not as size.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = Along(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True when the axis runs across the line: axis 1 of a row or axis 0 of a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::vector<RectTransform*> children = RectChildren();
    for (const RectTransform* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float scale = axis == 0 ? child->LocalScale().x : child->LocalScale().y;
            min *= scale;
            preferred *= scale;
            // The flexible size is scaled too, because the placement multiplies a child's share by
            // its scale when it moves on; only then do the shares add up to the surplus.
            flexible *= scale;
        }
        if (alongOtherAxis) {
            // Across the line the largest child decides. Starting from the padding, a group
            // without children asks for the padding alone.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after the last child too. Three children of 50 with spacing 10 and
    // padding 20 give 20 + 3 * 60 - 10 = 190. An empty group added none, so none is taken off.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may prefer less than its minimum; the total must not, as the placement divides by
    // preferred less minimum.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = Along(Rect().Size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    std::vector<RectTransform*> children = RectChildren();
    if (reverseArrangement_) {
        std::reverse(children.begin(), children.end());
    }
    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min = 0;
            float preferred = 0;
            float flexible = 0;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? (axis == 0 ? child->LocalScale().x : child->LocalScale().y) : 1.0f;
            // With size 200 and padding 20, a child of minimum 50 and preferred 100 gets 100, or
            // 180 when flexible. A minimum above the inner size wins, and the child then reaches
            // beyond it.
            const float requiredSpace = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace * scale);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, requiredSpace, scale);
            } else {
                // The child keeps its own size and is aligned in the space counted for it: 100
                // wide in a space of 180, centred, it moves by 40.
                const float offsetInCell =
                    (requiredSpace - Along(child->SizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float itemFlexibleMultiplier = 0;
    const float surplusSpace = size - GetTotalPreferredSize(axis);
    if (surplusSpace > 0) {
        // No child takes the surplus, so the block moves as a whole. The padding is taken off here
        // because GetStartOffset adds it again.
        if (GetTotalFlexibleSize(axis) == 0) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0) {
            // Room for one unit of flexible size: a surplus of 110 over a total of 2 gives 55.
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero; min and preferred are then interpolated at 0, which gives
    // the minimum.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        // With totals of 100 and 200 and a size of 150 this is 0.5, so a child between 20 and 60
        // gets 40. Below the total minimum it stays 0: children keep their minimum and run past
        // the rectangle.
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : children) {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? (axis == 0 ? child->LocalScale().x : child->LocalScale().y) : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - Along(child->SizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, scale);
        }
        pos += childSize * scale + spacing_;
    }
}

}  // namespace Tovak::Engine
