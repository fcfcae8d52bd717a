#pragma once

namespace Tovak::Engine {

// What a UI object asks of the layout: its minimum, preferred and flexible sizes. A layout group sizes its
// children from these: each gets at least its minimum, then up to its preferred size as room allows, and
// the room left over is shared in proportion to the flexible sizes. A value below 0 says nothing; among the
// elements of one object, the highest priority that says something wins, and among those the largest value
// (see LayoutUtility). The inputs are worked out for all widths, then for all heights, children first.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;

    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

// Leaves the object out of its parent's layout group when IgnoreLayout() is true.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace Tovak::Engine
