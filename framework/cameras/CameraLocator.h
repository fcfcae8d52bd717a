#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Framework {

// Names the camera that draws the views below it when that camera is not among their parents.
class CameraLocator : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::Camera> _camera;
    using Level = Di::Level<CameraLocator>;
    using References = Engine::References<&CameraLocator::_camera>;

    Engine::Camera* Camera() const { return _camera.Get(); }
};

// The camera for an object: the first camera among the object and its parents (inactive ones included),
// else the camera of the first camera locator among them, else none.
Engine::Camera* GetCameraForTransform(const Engine::Transform& transform);

}  // namespace Tovak::Framework
