#pragma once

#include <vector>

#include "platform/engine/events/ICanvasRaycastFilter.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Looks.h"

namespace Tovak::Engine {

class Graphic;
class SceneObject;

// Clips what is drawn at and below its object to the shape of the object's graphic (the renderer cuts it
// out with the stencil), and pointer raycasts to its rectangle. The mask's own graphic is drawn only when
// ShowMaskGraphic() is on. Disabling the component turns both off.
class Mask : public Component, public ICanvasRaycastFilter {
public:
    static constexpr bool runsEachFrame = false;

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { ChangeLook(showMaskGraphic_, show); }
    // The graphic on the object, whose shape the mask takes; null when there is none.
    Graphic* GetGraphic() const;
    // Active and enabled, with a graphic.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // The masks that clip the object: those at and above it that are enabled, nearest first.
    static std::vector<Mask*> MasksOf(const SceneObject& object);

private:
    bool showMaskGraphic_ = true;
};

}  // namespace Tovak::Engine
