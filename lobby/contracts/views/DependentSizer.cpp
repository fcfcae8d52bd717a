/*
 * Height flows from the followed element to this one. Both vertical layout steps run FollowHeight,
 * which claims the own height and sets it. OnEnable also registers the own rect with the followed
 * element's DependentLayoutItem, if it has one, so that a fit there marks this rect for rebuild.
 */
#include "lobby/contracts/views/DependentSizer.h"

#include <algorithm>

#include "lobby/contracts/views/DependentLayoutItem.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/engine/ui/layout/LayoutUtility.h"

namespace Tovak::Application {

// The tracker is left out, so a copy does not take over the claim on the original's rect.
DependentSizer::DependentSizer(const DependentSizer& other)
    : Engine::Component(other),
      _maxHeight(other._maxHeight),
      _transformToDepend(other._transformToDepend),
      minWidth(other.minWidth),
      preferredWidth(other.preferredWidth),
      flexibleWidth(other.flexibleWidth),
      minHeight(other.minHeight),
      preferredHeight(other.preferredHeight),
      flexibleHeight(other.flexibleHeight),
      layoutPriority(other.layoutPriority) {}

Engine::RectTransform& DependentSizer::OwnRect() const {
    return Object().TransformAs<Engine::RectTransform>();
}

void DependentSizer::SetLayoutVertical() {
    FollowHeight();
}

void DependentSizer::CalculateLayoutInputVertical() {
    FollowHeight();
}

void DependentSizer::FollowHeight() {
    // Clearing first keeps a single claim however often the layout runs.
    m_Tracker->Clear();
    m_Tracker->Add(*this, OwnRect(), Engine::DrivenTransformProperties::SizeDeltaY);
    if (!_transformToDepend) {
        return;
    }
    const float contentHeight = Engine::LayoutUtility::GetMinHeight(*_transformToDepend);
    // With _maxHeight 300, content of 180 gives 180 and content of 420 gives 300.
    OnSizeChanged(Engine::RectAxis::Vertical, std::min(contentHeight, _maxHeight));
}

void DependentSizer::OnSizeChanged(Engine::RectAxis axis, float size) {
    OwnRect().SetSizeWithCurrentAnchors(axis, size);
}

void DependentSizer::SetDirty() {
    if (IsActiveAndEnabled()) {
        Engine::LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
    }
}

void DependentSizer::OnEnable() {
    SetDirty();
    if (_transformToDepend) {
        if (auto* item = _transformToDepend->Object().GetComponent<DependentLayoutItem>()) {
            item->layoutListener = &OwnRect();
        }
    }
}

void DependentSizer::OnDisable() {
    m_Tracker->Clear();
    // Marked directly, because SetDirty does nothing unless the component is active and enabled.
    Engine::LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
}

void DependentSizer::OnRectTransformDimensionsChange() {
    SetDirty();
}

}  // namespace Tovak::Application
