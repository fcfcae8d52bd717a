#pragma once

namespace Tovak::Engine {

// Sets rect transforms from the layout's inputs: all widths, then all heights, parents first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places and sizes its object's children.
class ILayoutGroup : public virtual ILayoutController {};

// A controller that sizes its own object; on one object it runs before the groups.
class ILayoutSelfController : public virtual ILayoutController {};

}  // namespace Tovak::Engine
