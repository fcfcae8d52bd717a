/*
 * Registers a factory that answers each camera request with a search from the requester's own
 * place in the hierarchy.
 */
#include "framework/cameras/CameraLocatorInstaller.h"

#include <stdexcept>

#include "framework/cameras/CameraLocator.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"

namespace Tovak::Framework {

void CameraLocatorInstaller::InstallBindings(Di::Container& container) {
    // Transient because two requesters may sit under different cameras; a kept result would give
    // the second one the first one's camera.
    container.Bind<Engine::Camera>()
        .FromMethod([](const Di::InjectContext& request) -> std::shared_ptr<Engine::Camera> {
            Engine::SceneObject* requester = Engine::RequesterObject(request);
            if (requester == nullptr) {
                throw std::logic_error("A camera is given only to components of scene objects");
            }
            return Engine::Shared(GetCameraForTransform(requester->Transform()));
        })
        .AsTransient();
}

}  // namespace Tovak::Framework
