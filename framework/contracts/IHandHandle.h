#pragma once

#include "platform/engine/math/Vector3.h"

namespace Tovak::Framework {

// A pointing hand as its caller holds it.
class IHandHandle {
public:
    virtual ~IHandHandle() = default;

    // Destroys the hand at once.
    virtual void Destroy() = 0;
    // Stores the offset and moves the hand by it.
    virtual void SetOffset(Engine::Vector3 offset) = 0;
    virtual void SetActive(bool active) = 0;
    // Stops following the target; the hand stays where it is.
    virtual void Unfollow() = 0;
};

}  // namespace Tovak::Framework
