#pragma once

#include <array>
#include <vector>

#include "platform/engine/events/ICanvasRaycastFilter.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Looks.h"

namespace Tovak::Engine {

class SceneObject;

// Clips what is drawn at and below its object to its rectangle, less the padding (x left, y bottom, z
// right, w top, in layout units), and pointer raycasts likewise; the renderer draws the clipping. No
// graphic is needed. Disabling the component turns it off.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    static constexpr bool runsEachFrame = false;

    Vector4 Padding() const { return padding_; }
    void SetPadding(Vector4 padding) { ChangeLook(padding_, padding); }

    // The clipping rectangle in the object's space, and its corners in the world (lower left, upper left,
    // upper right, lower right).
    Engine::Rect ClipRect() const;
    std::array<Vector3, 4> ClipWorldCorners() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // The rect masks that clip the object: those at and above it that are active and enabled, nearest first.
    static std::vector<RectMask2D*> ClippersOf(const SceneObject& object);

private:
    Vector4 padding_;
};

}  // namespace Tovak::Engine
