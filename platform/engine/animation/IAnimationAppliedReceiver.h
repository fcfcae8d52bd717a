#pragma once

namespace Tovak::Engine {

// A component that re-reads what animation moved: each time an animator or animation component on its object
// has written the values of its clips for a frame (or a forced update or sample), it calls OnAnimationApplied
// on the components of that object that implement this and are active and enabled. A selectable whose
// animated colour lives on a sprite renderer takes that colour up here.
class IAnimationAppliedReceiver {
public:
    virtual ~IAnimationAppliedReceiver() = default;

    virtual void OnAnimationApplied() = 0;
};

}  // namespace Tovak::Engine
