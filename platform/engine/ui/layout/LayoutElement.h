#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/layout/ILayoutElement.h"

namespace Tovak::Engine {

// Sets an object's layout sizes by hand, at priority 1 (above the built-in inputs of images and texts and
// the groups' totals): each value below 0 (the default) leaves that size to the others. With ignore layout
// on, the object's parent group leaves it where it is. Changing a value asks for a rebuild.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    static constexpr bool runsEachFrame = false;

    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float width) { Set(minWidth_, width); }
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float height) { Set(minHeight_, height); }
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float width) { Set(preferredWidth_, width); }
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float height) { Set(preferredHeight_, height); }
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float width) { Set(flexibleWidth_, width); }
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float height) { Set(flexibleHeight_, height); }
    int LayoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int priority);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace Tovak::Engine
