/*
 * Forwards the container's calls to a scene object for as long as it exists. Each method looks the
 * target up afresh through the Ref, so a missing object gives empty lists, reads as destroyed, or
 * makes the call do nothing.
 */
#include "platform/engine/scene/SceneObjectHandle.h"

#include "platform/di/Injectable.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Engine {

SceneObjectHandle::SceneObjectHandle(SceneObject& target) : target_(target) {}

SceneObject* SceneObjectHandle::Target() const {
    return target_.Get();
}

// The cast to the interface is needed because SceneObject overrides this method privately.
std::vector<Di::Injectable> SceneObjectHandle::Components() {
    SceneObject* target = target_.Get();
    return target != nullptr ? static_cast<Di::ISceneObject&>(*target).Components()
                             : std::vector<Di::Injectable>();
}

std::vector<Di::IInstaller*> SceneObjectHandle::Installers() {
    SceneObject* target = target_.Get();
    return target != nullptr ? static_cast<Di::ISceneObject&>(*target).Installers()
                             : std::vector<Di::IInstaller*>();
}

void SceneObjectHandle::SetActive(bool active) {
    if (SceneObject* target = target_.Get()) {
        target->SetActive(active);
    }
}

// Can be true while Target() still returns the object, between Destroy() and the deferred phase.
bool SceneObjectHandle::IsDestroyed() const {
    const SceneObject* target = target_.Get();
    return target == nullptr || target->IsDestroyed();
}

void SceneObjectHandle::Destroy() {
    if (SceneObject* target = target_.Get()) {
        target->Destroy();
    }
}

}  // namespace Tovak::Engine
