#pragma once

#include <string_view>

#include "platform/di/TypeId.h"

namespace Tovak::Di {

class Container;
class ISceneObject;

// One request for a dependency, as binding conditions and method bindings see it.
struct InjectContext {
    // The contract asked for.
    TypeId contract;
    // The id asked for; empty for none.
    std::string_view id;
    bool optional = false;
    // The concrete class being built or injected; none when the container itself asks (its lifetime
    // pass, Resolve called directly).
    TypeId requester;
    // The scene object the requesting component sits on; null for anything that is not a component.
    ISceneObject* sceneObject = nullptr;
    // The container whose binding answers.
    Container* container = nullptr;

    bool IsFromContainer() const { return requester.IsNone(); }
};

}  // namespace Tovak::Di
