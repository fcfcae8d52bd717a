#pragma once

#include <cstdint>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Looks.h"
#include "platform/engine/scene/Placement.h"

namespace Tovak::Engine {

class SceneObject;
class World;

// A camera: looks along its object's forward axis (+z) with its up axis up, orthographic or perspective,
// over a viewport of the screen, drawing the layers of its culling mask. Conversions need no renderer:
// - viewport points run from (0, 0) at the viewport's lower-left corner to (1, 1) at its upper right;
// - screen points are pixels from the screen's lower-left corner, y up;
// - the z of a viewport or screen point is the distance along the camera's forward axis in world units.
// The camera's position and rotation count, not its scale. Points on the camera's plane (z = 0) of a
// perspective camera have no viewport position.
class Camera final : public Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr const char* MainCameraTag = "MainCamera";

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) {
        orthographic_ = orthographic;
        Placement::Changed();
    }
    // Half the height of the orthographic view, in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) {
        orthographicSize_ = size;
        Placement::Changed();
    }
    // The vertical field of view of the perspective view, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) {
        fieldOfView_ = degrees;
        Placement::Changed();
    }
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) {
        nearClipPlane_ = distance;
        Placement::HitsChanged();
    }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) {
        farClipPlane_ = distance;
        Placement::HitsChanged();
    }
    // The part of the screen it draws to, in fractions of the screen: (0, 0, 1, 1) is all of it.
    Rect Viewport() const { return viewport_; }
    void SetViewport(Rect viewport) {
        viewport_ = viewport;
        Placement::Changed();
    }
    // A bit per layer: bit n set draws layer n. All layers by default.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { ChangeLook(cullingMask_, mask); }
    bool RendersLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((cullingMask_ >> layer) & 1u) != 0;
    }
    // Cameras draw in rising depth: the highest is on top.
    float Depth() const { return depth_; }
    void SetDepth(float depth) {
        depth_ = depth;
        Placement::HitsChanged();
    }
    // What the renderer clears the camera's viewport to before it draws.
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { ChangeLook(backgroundColor_, color); }

    // The viewport on the screen of its world (1080 x 1920 for a camera in no scene), in pixels.
    Rect PixelRect() const;
    // Width over height of the pixel rectangle.
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const {
        return ViewportToScreenPoint(WorldToViewportPoint(world));
    }
    Vector3 ScreenToWorldPoint(Vector3 screen) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(screen));
    }
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The first enabled camera tagged "MainCamera", in the order the cameras were enabled; null for none.
    static Camera* Main(const World& world);
    // The enabled camera that draws the layer on top: the highest depth among those whose mask has it (the
    // first enabled on a tie); null for none.
    static Camera* ForLayer(const World& world, int layer);
    // The camera that draws the object's layer in its world; null for none or a template's object.
    static Camera* ForObject(const SceneObject& object);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    Rect viewport_{0, 0, 1, 1};
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    float depth_ = 0;
    Color backgroundColor_ = Color::FromBytes(49, 77, 121);
};

}  // namespace Tovak::Engine
