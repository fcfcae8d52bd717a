/*
 * Resizes the component's own rectangle to the size LayoutUtility reports, one axis at a time, and
 * records the driven size in the tracker. Setters and enabling only mark the layout for a rebuild;
 * the sizing itself happens in the two layout methods, horizontal before vertical.
 */
#include "platform/engine/ui/layout/ContentSizeFitter.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SetProperty.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/engine/ui/layout/LayoutUtility.h"

namespace Tovak::Engine {

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    if (SetProperty(horizontalFit_, fit)) {
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    if (SetProperty(verticalFit_, fit)) {
        SetDirty();
    }
}

void ContentSizeFitter::SetLayoutHorizontal() {
    // Cleared only in the horizontal pass: the vertical one adds to the same record, and clearing
    // there would lose the width's entry.
    tracker_->Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    HandleSelfFittingAlongAxis(1);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    // An unconstrained axis is neither resized nor recorded, so it stays free for others to set.
    if (rect == nullptr || fit == FitMode::Unconstrained) {
        return;
    }
    tracker_->Add(*this, *rect,
                  axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

void ContentSizeFitter::OnEnable() {
    if (World* world = Object().World()) {
        world->Layout().Watch(*this);
    }
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    tracker_->Clear();
    // Marks directly, so the request does not depend on the active check in SetDirty.
    LayoutRebuilder::MarkLayoutForRebuildOf(*this);
}

void ContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuildOf(*this);
    }
}

}  // namespace Tovak::Engine
