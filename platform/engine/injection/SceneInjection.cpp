/*
 * Wraps scene objects in shared handles the container can hold, and hands a scene's root objects
 * to a context for injection at its start.
 */
#include "platform/engine/injection/SceneInjection.h"

#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObjectHandle.h"

namespace Tovak::Engine {

std::shared_ptr<Di::ISceneObject> HandleOf(SceneObject& object) {
    return std::make_shared<SceneObjectHandle>(object);
}

void InjectOnStart(Di::Context& context, Scene& scene) {
    for (SceneObject* root : scene.Roots()) {
        context.InjectOnStart(HandleOf(*root));
    }
}

}  // namespace Tovak::Engine
