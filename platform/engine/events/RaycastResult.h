#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

class Camera;
class SceneObject;

// One object under a screen point: a UI graphic or a world sprite, with what puts it in the drawing order.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    // The camera it was seen through; null for an overlay canvas.
    Ref<Camera> camera;
    // Along the camera's forward axis to the hit point, in world units; 0 on an overlay canvas.
    float distance = 0;
    // The point hit, in the world, and the screen point that hit it.
    Vector3 worldPosition;
    Vector2 screenPosition;
    // The sorting order of its canvas (or of its renderer or sorting group).
    int sortingOrder = 0;
    // A UI graphic's place in the drawing order (higher draws later); -1 for a world sprite.
    int depth = -1;
    // The order it was found in.
    int index = 0;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace Tovak::Engine
