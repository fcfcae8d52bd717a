#pragma once

namespace Tovak::Engine {

struct AnimationEvent;

// A component that takes animation events: the animator or animation component on its object sends it each
// event of the clips it plays, as the clip time passes the event's time.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;

    // Handles an event whose function name it knows and returns true; false for any other.
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace Tovak::Engine
