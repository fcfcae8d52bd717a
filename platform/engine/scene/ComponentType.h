#pragma once

#include <memory>
#include <type_traits>

// The container brings the definitions of the injection helpers that Injectable::Of instantiates.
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
    // A copy made with the class's copy constructor; null for a class that cannot be copied.
    std::shared_ptr<Component> (*clone)(const Component& original) = nullptr;
    // Points the copy's declared references into the copied hierarchy.
    void (*remap)(Component& copy, const ReferenceMap& map) = nullptr;
    // The component as the container injects it, with its concrete class and its scene object.
    Di::Injectable (*injectable)(const std::shared_ptr<Component>& component,
                                 Di::ISceneObject* owner) = nullptr;
    // Whether it takes part in the per-frame steps (start, update, late update): the class's runsEachFrame.
    bool runsEachFrame = true;
};

namespace Detail {

template <class T>
std::shared_ptr<Component> Clone(const Component& original) {
    return std::make_shared<T>(static_cast<const T&>(original));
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
        if constexpr (std::is_copy_constructible_v<T>) {
            made.clone = &Detail::Clone<T>;
        }
        made.remap = &Detail::Remap<T>;
        made.injectable = &Detail::InjectableOf<T>;
        made.runsEachFrame = T::runsEachFrame;
        return made;
    }();
    return type;
}

}  // namespace Tovak::Engine
