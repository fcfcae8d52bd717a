/*
 * Collects the children that take part in a layout and gives subclasses the arithmetic to place
 * them. The horizontal calculation refills the child list and clears the tracker; the steps after
 * it read that list and register with the tracker what they drive. Enabling, disabling and changed
 * settings go to the rebuilder as requests, so nothing is placed at once.
 */
#include "platform/engine/ui/layout/LayoutGroup.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

namespace Tovak::Engine {

namespace {

bool IgnoresLayout(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(&component);
        // A disabled ignorer has no say; among several, one active ignorer is enough.
        if (ignorer != nullptr && component.IsActiveAndEnabled() && ignorer->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Refilled in the horizontal calculation only; the vertical one and both placements work from
    // the same list.
    rectChildren_->clear();
    for (SceneObject* child : Object().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(&child->Transform());
        if (rect != nullptr && child->ActiveInHierarchy() && !IgnoresLayout(*child)) {
            rectChildren_->emplace_back(rect);
        }
    }
    // Placement adds the children anew, so one that has left the group is no longer tracked.
    tracker_->Clear();
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (const Ref<RectTransform>& child : *rectChildren_) {
        // A child destroyed since it was collected reads as null and is left out.
        if (RectTransform* rect = child.Get()) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::OnEnable() {
    if (World* world = Object().World()) {
        world->Layout().Watch(*this);
    }
    SetDirty();
}

void LayoutGroup::OnDisable() {
    tracker_->Clear();
    // Marks directly, since SetDirty would drop the request once the group counts as disabled.
    LayoutRebuilder::MarkLayoutForRebuildOf(*this);
}

RectTransform& LayoutGroup::Rect() const {
    // Casting to a reference throws std::bad_cast when the object has no rect transform.
    return dynamic_cast<RectTransform&>(GetTransform());
}

void LayoutGroup::SetDirty() {
    if (IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuildOf(*this);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    (axis == 0 ? totalMin_->x : totalMin_->y) = totalMin;
    (axis == 0 ? totalPreferred_->x : totalPreferred_->y) = totalPreferred;
    (axis == 0 ? totalFlexible_->x : totalFlexible_->y) = totalFlexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding +
                                static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const Vector2 size = Rect().Size();
    // Negative when the block is too large: 140 in a size of 100 without padding, centred, starts
    // at -20 and overhangs both sides equally.
    const float surplusSpace = (axis == 0 ? size.x : size.y) - requiredSpace;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
           surplusSpace * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Relies on the alignments being numbered row by row, three to a row: value 5 gives 1 across
    // (5 % 3 = 2) and 0.5 down (5 / 3 = 1).
    const int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
    tracker_->Add(
        *this, child,
        DrivenTransformProperties::Anchors | (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                                        : DrivenTransformProperties::AnchoredPositionY));
    const float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    // Both anchors on one point, so the size delta is the child's whole size and does not stretch
    // with the parent.
    child.SetAnchors(Vector2::Up(), Vector2::Up());
    const Vector2 pivot = child.Pivot();
    if (axis == 0) {
        child.SetAnchoredPositionX(pos + size * pivot.x * scaleFactor);
    } else {
        // Positions grow upwards while pos counts down from the top, hence the minus signs. The
        // pivot is placed, not the edge: pos 10, size 40 and pivot 0.5 give -10 - 20 = -30.
        child.SetAnchoredPositionY(-pos - size * (1 - pivot.y) * scaleFactor);
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) {
    tracker_->Add(
        *this, child,
        DrivenTransformProperties::Anchors |
            (axis == 0
                 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                 : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
    child.SetAnchors(Vector2::Up(), Vector2::Up());
    const Vector2 pivot = child.Pivot();
    if (axis == 0) {
        child.SetSizeDeltaX(size);
        child.SetAnchoredPositionX(pos + size * pivot.x * scaleFactor);
    } else {
        child.SetSizeDeltaY(size);
        child.SetAnchoredPositionY(-pos - size * (1 - pivot.y) * scaleFactor);
    }
}

}  // namespace Tovak::Engine
