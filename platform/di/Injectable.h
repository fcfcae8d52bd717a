#pragma once

#include <memory>
#include <utility>

#include "platform/di/TypeId.h"

namespace Tovak::Di {

class Container;
class ISceneObject;

namespace Detail {
// Calls the injection methods of T on the object (defined with the container's build helpers).
template <class T>
void InjectInto(void* object, Container& container, ISceneObject* owner);
}  // namespace Detail

// An object the container can inject without knowing its type: a component of a scene object, listed
// by the engine with its concrete type, or an instance given to a binding.
class Injectable {
public:
    Injectable() = default;

    // owner: the scene object a component sits on (null for plain objects), which contextual bindings
    // read through InjectContext::sceneObject.
    template <class T>
    static Injectable Of(std::shared_ptr<T> object, ISceneObject* owner = nullptr) {
        Injectable injectable;
        injectable.object_ = std::move(object);
        injectable.type_ = TypeOf<T>();
        injectable.owner_ = owner;
        injectable.inject_ = &Detail::InjectInto<T>;
        return injectable;
    }

    TypeId Type() const { return type_; }
    ISceneObject* Owner() const { return owner_; }
    const std::shared_ptr<void>& Object() const { return object_; }

    // The object when its concrete type is T; null otherwise.
    template <class T>
    std::shared_ptr<T> As() const {
        return type_ == TypeOf<T>() ? std::static_pointer_cast<T>(object_) : nullptr;
    }

    // Calls its injection methods, resolving from the container.
    void InjectFrom(Container& container) const;

private:
    std::shared_ptr<void> object_;
    TypeId type_;
    ISceneObject* owner_ = nullptr;
    void (*inject_)(void*, Container&, ISceneObject*) = nullptr;
};

}  // namespace Tovak::Di

#include "platform/di/Container.h"
