/*
 * Works out which canvas governs an object and where a screen-space root canvas sits in the world.
 * Mode, camera, pixel area and scale are read from the root canvas, so a nested canvas's own
 * values for them have no effect while an enabled canvas is above it. DrivenPlacement combines
 * these into a size, position and scale, and setters that alter its inputs announce the change
 * through Engine::Placement.
 */
#include "platform/engine/ui/Canvas.h"

#include <cmath>

#include "platform/core/Console.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/KeptPerObject.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/CanvasScaler.h"

namespace Tovak::Engine {

namespace {

const CanvasScaler* EnabledScaler(const SceneObject& object) {
    const CanvasScaler* scaler = object.GetComponent<CanvasScaler>();
    return scaler != nullptr && scaler->Enabled() ? scaler : nullptr;
}

}  // namespace

Canvas* Canvas::Of(const SceneObject& object) {
    // Kept until what the world holds changes: each cast of the pointer and each mesh built asks.
    static KeptPerObject<Canvas*> kept;
    // The lambda captures nothing, so the kept answer depends on the object alone. Disabled
    // canvases are passed over and the search goes on above them.
    return kept.Get(object, [](const SceneObject& from) -> Canvas* {
        for (const SceneObject* at = &from; at != nullptr; at = at->Parent()) {
            if (Canvas* canvas = at->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) {
                return canvas;
            }
        }
        return nullptr;
    });
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    // The Engine:: is needed: inside Canvas, plain Placement names the nested struct.
    Engine::Placement::Changed();
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Object().Parent();
    return parent == nullptr || Of(*parent) == nullptr;
}

// Unlike Of, this does not stop at the first canvas but keeps the last enabled one on the way up.
// With none above, the result is this canvas, even if it is disabled.
const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const SceneObject* at = Object().Parent(); at != nullptr; at = at->Parent()) {
        if (const Canvas* canvas = at->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) {
            root = canvas;
        }
    }
    return *root;
}

CanvasRenderMode Canvas::EffectiveRenderMode() const {
    return RootCanvas().renderMode_;
}

Camera* Canvas::RenderingCamera() const {
    const Canvas& root = RootCanvas();
    return root.renderMode_ == CanvasRenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera_.Get();
}

Rect Canvas::PixelRect() const {
    const Canvas& root = RootCanvas();
    // A camera canvas without a camera falls through to the screen's size, as an overlay does.
    if (root.renderMode_ == CanvasRenderMode::ScreenSpaceCamera && root.worldCamera_) {
        return root.worldCamera_->PixelRect();
    }
    const World* world = root.Object().World();
    return {0, 0, world != nullptr ? static_cast<float>(world->ScreenWidth()) : 1080.0f,
            world != nullptr ? static_cast<float>(world->ScreenHeight()) : 1920.0f};
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode_ == CanvasRenderMode::WorldSpace) {
        return 1;
    }
    if (const CanvasScaler* scaler = EnabledScaler(root.Object())) {
        return scaler->ScaleFactorFor(root.PixelRect().Size());
    }
    return root.scaleFactor_;
}

void Canvas::SetScaleFactor(float scale) {
    // The negated test refuses NaN as well as zero and negatives, and the old factor stays.
    // DrivenPlacement divides by this value.
    if (!(scale > 0)) {
        Core::Console::Error("A canvas's scale factor must be positive; " + std::to_string(scale) +
                             " was refused");
        return;
    }
    scaleFactor_ = scale;
    Engine::Placement::Changed();
}

float Canvas::ReferencePixelsPerUnit() const {
    const CanvasScaler* scaler = EnabledScaler(RootCanvas().Object());
    return scaler != nullptr ? scaler->ReferencePixelsPerUnit() : 100.0f;
}

std::optional<Canvas::Placement> Canvas::DrivenPlacement() const {
    // Past this check the canvas is its own root, so its own mode, camera and distance can be read
    // directly below.
    if (!Enabled() || renderMode_ == CanvasRenderMode::WorldSpace || !IsRootCanvas()) {
        return std::nullopt;
    }
    const float scale = ScaleFactor();
    const Rect pixels = PixelRect();
    Placement placement;
    // For example, 1080 x 1920 pixels at scale 2 give a size of 540 x 960; an overlay is then
    // centred at (540, 960) and scaled by 2, which covers the screen.
    placement.size = pixels.Size() / scale;
    const Camera* camera = renderMode_ == CanvasRenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    if (camera == nullptr) {
        const Vector2 center = pixels.Center();
        placement.position = {center.x, center.y, 0};
        placement.scale = scale;
        return placement;
    }
    const Transform& view = camera->GetTransform();
    placement.position = view.Position() + view.Forward() * planeDistance_;
    placement.rotation = view.Rotation();
    // The height the camera sees at the plane: an orthographic size of 5 gives 10, and a 60 degree
    // field of view at distance 100 gives about 115.5.
    const float viewHeight = camera->Orthographic()
                                 ? 2 * camera->OrthographicSize()
                                 : 2 * planeDistance_ * std::tan(camera->FieldOfView() * Mathf::Deg2Rad / 2);
    // Layout height times scale equals the view height: 10 over 960 units is about 0.0104. A
    // viewport of no height would divide by zero, so it gets 1.
    placement.scale = pixels.height > 0 ? viewHeight / placement.size.y : 1;
    return placement;
}

}  // namespace Tovak::Engine
