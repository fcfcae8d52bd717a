#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/DrivenRectTransformTracker.h"
#include "platform/engine/ui/layout/ILayoutController.h"
#include "platform/engine/ui/layout/ILayoutElement.h"
#include "platform/engine/ui/layout/IRectTransformDimensionsReceiver.h"

namespace Tovak::Application {

// Makes its element as tall as another element's content, up to a maximum: at each vertical layout step
// its height becomes the smaller of the followed element's minimum height and _maxHeight. The horizontal
// steps leave it alone. As a layout element it reports the sizes set on it.
class DependentSizer : public Engine::Component,
                       public Engine::ILayoutElement,
                       public Engine::ILayoutSelfController,
                       public Engine::IRectTransformDimensionsReceiver {
public:
    float _maxHeight = 0;
    Engine::Ref<Engine::RectTransform> _transformToDepend;
    float minWidth = -1;
    float preferredWidth = -1;
    float flexibleWidth = -1;
    float minHeight = -1;
    float preferredHeight = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;
    using Level = Di::Level<DependentSizer>;
    using References = Engine::References<&DependentSizer::_transformToDepend>;

    DependentSizer() = default;
    DependentSizer(const DependentSizer& other);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    // Sets the own rect's size along the axis with its current anchors.
    virtual void OnSizeChanged(Engine::RectAxis axis, float size);
    // Asks for a rebuild of the own rect's layout while active.
    virtual void SetDirty();

    void OnRectTransformDimensionsChange() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Engine::RectTransform& OwnRect() const;

private:
    void FollowHeight();

    Engine::NotCopied<Engine::DrivenRectTransformTracker> m_Tracker;
};

}  // namespace Tovak::Application
