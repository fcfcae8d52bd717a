#pragma once

#include <optional>
#include <string>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Looks.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {

class SceneObject;

enum class CanvasRenderMode {
    // Drawn over everything, in screen pixels.
    ScreenSpaceOverlay,
    // Drawn by the world camera, on a plane at PlaneDistance in front of it; as an overlay without one.
    ScreenSpaceCamera,
    // An object of the world like any other; its rect transform is free.
    WorldSpace,
};

// The root of a UI hierarchy: its objects' rect transforms are laid out in layout units inside it. A canvas
// is a root canvas when no canvas sits above it; a nested canvas takes the root's mode and scale and may set
// a sorting order of its own.
//
// A root canvas in screen space drives its rect transform: its size is the pixel size of the screen (or of
// the world camera's viewport) divided by the scale factor, and it is placed in the world so that its
// rectangle covers the screen:
// - overlay: the world is the screen in pixels; the canvas's centre is at the screen's centre and its scale
//   is the scale factor (so a layout unit is ScaleFactor() pixels);
// - camera: the canvas faces the camera at PlaneDistance along its forward axis, scaled to fill its view.
// The scale factor comes from a CanvasScaler on the same object when one is enabled, else from
// SetScaleFactor. Everything is read on demand: the screen size of the world, the scaler's settings.
class Canvas final : public Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr bool soughtByDrawing = true;

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) {
        renderMode_ = mode;
        Engine::Placement::Changed();
    }
    // The camera of a camera canvas, and the camera events use on a world canvas.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) {
        planeDistance_ = distance;
        Engine::Placement::Changed();
    }

    // Drawing order among canvases: a root canvas, or a nested one that overrides sorting, draws in its
    // sorting layer by this order, higher on top.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        Engine::Placement::HitsChanged();
    }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) {
        overrideSorting_ = override;
        Engine::Placement::HitsChanged();
    }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { ChangeLook(sortingLayerName_, std::move(name)); }

    // Pixels per layout unit: the root canvas's scaler's, else the value set (1 by default; values that are
    // not positive are refused with a console error). A world canvas's scale factor is 1.
    float ScaleFactor() const;
    void SetScaleFactor(float scale);
    // Sprite pixels that make one layout unit at a sprite's own pixels per unit (the scaler's, else 100).
    float ReferencePixelsPerUnit() const;

    bool IsRootCanvas() const;
    // The top-most canvas at or above this one.
    const Canvas& RootCanvas() const;
    // The mode that applies: the root canvas's.
    CanvasRenderMode EffectiveRenderMode() const;
    // The camera that draws the canvas: null for an overlay (and a camera canvas without a camera).
    Camera* RenderingCamera() const;
    // The pixels the canvas covers: the screen of its world (1080 x 1920 for a template's canvas), or the
    // world camera's viewport on a camera canvas.
    Rect PixelRect() const;

    // Where a root canvas in screen space puts its rect transform, in the world; nothing for other canvases.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        float scale = 1;
        Vector2 size;
    };
    std::optional<Placement> DrivenPlacement() const;

    // The nearest canvas at or above the object (the canvas the object's UI draws on), or null: whether
    // the object sits inside a UI canvas.
    static Canvas* Of(const SceneObject& object);

private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    float scaleFactor_ = 1;

public:
    using Level = Di::Level<Canvas>;
    using References = Engine::References<&Canvas::worldCamera_>;
};

}  // namespace Tovak::Engine
