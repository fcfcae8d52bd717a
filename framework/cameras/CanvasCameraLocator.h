#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Framework {

// On a canvas's object: the camera the container finds for it becomes the canvas's world camera.
class CanvasCameraLocator : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    void Init(Di::Optional<Engine::Camera> camera);
    using Level = Di::Level<CanvasCameraLocator>;
    using Injection = Di::Method<&CanvasCameraLocator::Init>;
};

}  // namespace Tovak::Framework
