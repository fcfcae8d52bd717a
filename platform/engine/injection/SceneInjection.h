#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/di/Container.h"
#include "platform/di/ContainerException.h"
#include "platform/di/InjectContext.h"
#include "platform/di/Injectable.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Di {
class Context;
}  // namespace Tovak::Di

// What binds the container to scene objects. Copies of templates made through the container
// (InstantiateTemplate, InstantiateComponent, FromComponentInNewTemplate, pools, FromSubContextTemplate) need
// nothing from here: SceneObject and SceneTemplate are the container's scene objects and templates.
//
//   container.Bind<IAudioService>().FromMethod(Engine::ComponentOn<AudioService>(audioObject)).AsSingle();
//   container.Bind<ILoadingScreen>().FromMethod(Engine::NewComponentOn<LoadingScreen>(overlay)).AsSingle();
//   container.Bind<Camera>().FromMethod([](const Di::InjectContext& request) {
//       return Engine::Shared(Engine::RequesterObject(request)->GetComponentInParent<Camera>(true));
//   });
namespace Tovak::Engine {

class Scene;

// The scene object of the component a request comes from (InjectContext::sceneObject); null for anything
// else.
inline SceneObject* RequesterObject(const Di::InjectContext& request) {
    return SceneObject::From(request.sceneObject);
}

// The shared pointer the component's object owns it by; null for null.
template <class T>
std::shared_ptr<T> Shared(T* component) {
    return component != nullptr ? component->Object().SharedComponent(*component) : nullptr;
}

// A lasting handle on the object for the container (Context::InjectOnStart, binding parents).
std::shared_ptr<Di::ISceneObject> HandleOf(SceneObject& object);

// The objects of a loaded scene, injected when the context starts (before anything it builds and before
// their starts; hold the scene's creation to inject before their creation too).
void InjectOnStart(Di::Context& context, Scene& scene);

// Adds a component injected from the container before any of its steps, with the object as the place
// contextual bindings answer from.
template <class T, class... Args>
T& AddInjectedComponent(SceneObject& object, Di::Container& container, Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    return object.AdoptComponent<T>(component, [&object, &container, &component](T&) {
        Di::Injectable::Of<T>(component, &object).InjectFrom(container);
    });
}

// For FromMethod: the first component of class T on the object when the binding is first resolved. A
// missing object or component is a ContainerException.
template <class T>
auto ComponentOn(SceneObject& object) {
    return [target = Ref<SceneObject>(object), path = object.Path()]() -> std::shared_ptr<T> {
        SceneObject* found = target.Get();
        if (found == nullptr) {
            throw Di::ContainerException("The object \"" + path + "\" of a binding has been destroyed");
        }
        T* component = found->GetComponent<T>();
        if (component == nullptr) {
            throw Di::ContainerException("The object \"" + path + "\" has no component " + Di::TypeName<T>());
        }
        return found->SharedComponent(*component);
    };
}

// For FromMethod: a new component of class T added to the object, injected from the binding's container.
template <class T>
auto NewComponentOn(SceneObject& object) {
    return [target = Ref<SceneObject>(object),
            path = object.Path()](const Di::InjectContext& request) -> std::shared_ptr<T> {
        SceneObject* found = target.Get();
        if (found == nullptr) {
            throw Di::ContainerException("The object \"" + path + "\" of a binding has been destroyed");
        }
        T& added = AddInjectedComponent<T>(*found, *request.container);
        return found->SharedComponent(added);
    };
}

}  // namespace Tovak::Engine
