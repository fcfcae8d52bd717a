#pragma once

namespace Tovak::Engine {

// A component that follows the size of its object's rect transform: when a layout pass leaves that rectangle
// with another width or height than it had before the pass, the pass calls OnRectTransformDimensionsChange
// on the object's components that implement this and are active and enabled, after the whole pass.
class IRectTransformDimensionsReceiver {
public:
    virtual ~IRectTransformDimensionsReceiver() = default;

    virtual void OnRectTransformDimensionsChange() = 0;
};

}  // namespace Tovak::Engine
