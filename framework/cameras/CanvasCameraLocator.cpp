/*
 * Passes the injected camera, or null when there is none, to the canvas beside it; without a
 * canvas it does nothing.
 */
#include "framework/cameras/CanvasCameraLocator.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace Tovak::Framework {

void CanvasCameraLocator::Init(Di::Optional<Engine::Camera> camera) {
    if (auto* canvas = Object().GetComponent<Engine::Canvas>()) {
        canvas->SetWorldCamera(camera.get());
    }
}

}  // namespace Tovak::Framework
