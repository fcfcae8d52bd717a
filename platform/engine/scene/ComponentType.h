#pragma once

#include <memory>
#include <type_traits>

// The container brings the definitions of the injection helpers that Injectable::Of instantiates.
#include "platform/core/FreshCopy.h"
#include "platform/di/Container.h"
#include "platform/di/Injectable.h"
#include "platform/di/TypeId.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {

class Component;

// What the engine needs to know about a component class, made once per class when a component of it is
// first added: no central list of component classes exists.
struct ComponentType {
    Di::TypeId id;
    // A copy made with the class's copy constructor inside a Core::FreshCopyScope.
    std::shared_ptr<Component> (*clone)(const Component& original) = nullptr;
    // Points the copy's declared references into the copied hierarchy.
    void (*remap)(Component& copy, const ReferenceMap& map) = nullptr;
    // The component as the container injects it, with its concrete class and its scene object.
    Di::Injectable (*injectable)(const std::shared_ptr<Component>& component,
                                 Di::ISceneObject* owner) = nullptr;
    // Whether it takes part in the per-frame steps (start, update, late update): the class's runsEachFrame.
    bool runsEachFrame = true;
    // Whether the renderer looks for it across the world: the class's soughtByDrawing.
    bool soughtByDrawing = false;
};

namespace Detail {

// Any component may be copied from a template. When one cannot, the compiler's notes after this assertion
// name the member that stops it.
template <class T>
std::shared_ptr<Component> Clone(const Component& original) {
    static_assert(
        std::is_copy_constructible_v<T>,
        "A component is copied with its copy constructor: hold a member that cannot be copied (an "
        "event, a task, a cancellation source, a dispose list) in Engine::NotCopied, which gives the "
        "copy a new one, or write the copy constructor");
    const Core::FreshCopyScope fresh;
    return std::shared_ptr<Component>(new T(static_cast<const T&>(original)));
}

template <class T>
void Remap(Component& copy, const ReferenceMap& map) {
    RemapReferences(static_cast<T&>(copy), map);
}

template <class T>
Di::Injectable InjectableOf(const std::shared_ptr<Component>& component, Di::ISceneObject* owner) {
    return Di::Injectable::Of<T>(std::static_pointer_cast<T>(component), owner);
}

}  // namespace Detail

template <class T>
const ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>, "A component class derives from Engine::Component");
    static const ComponentType type = [] {
        ComponentType made;
        made.id = Di::TypeOf<T>();
        made.clone = &Detail::Clone<T>;
        made.remap = &Detail::Remap<T>;
        made.injectable = &Detail::InjectableOf<T>;
        made.runsEachFrame = T::runsEachFrame;
        made.soughtByDrawing = T::soughtByDrawing;
        return made;
    }();
    return type;
}

}  // namespace Tovak::Engine
