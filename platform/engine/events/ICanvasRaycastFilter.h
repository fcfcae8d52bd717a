#pragma once

#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {

class Camera;

// A component that lets pointer raycasts through to the UI graphics at and below its object only where it
// says (a mask lets them through inside its rectangle). Consulted while it is active and enabled.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // The camera is the one the canvas is seen through; null for an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace Tovak::Engine
